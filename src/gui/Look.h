#pragma once
// How the program's measures, colours and fonts become the screen's: twips to pixels, the
// old colour numbers (and the desktop's system colours) to QColor, the font names the program
// was written with to the fonts this desktop has, and captions to widget texts.

#include <string>
#include <string_view>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "forms/Color.h"

namespace gui {

// The program's screen had 15 twips to a pixel.
constexpr int kTwipsPerPixel = 15;

// A position in twips as pixels, to the nearest pixel.
constexpr int pixels(int twips) {
    const int half = kTwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / kTwipsPerPixel : -((-twips + half) / kTwipsPerPixel);
}

// The pixel rectangle of a box given in twips. Both edges are rounded, not the size, so that
// controls that touch in twips touch on the screen.
inline QRect pixelRect(int left, int top, int width, int height) {
    const int x0 = pixels(left);
    const int y0 = pixels(top);
    const int x1 = pixels(left + (width > 0 ? width : 0));
    const int y1 = pixels(top + (height > 0 ? height : 0));
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

// A colour as the screen shows it: red + 256 green + 65536 blue, or a system colour of the
// desktop (a button's face, a window's background, ...) taken from `palette`.
QColor toQColor(forms::Color color, const QPalette& palette);

// Maps the font names the program asks for ("Arial Narrow", "Courier New", "Bookman Old
// Style", "Arial", "MS Sans Serif", "Franklin Gothic Medium") to the metric-compatible
// Liberation and URW fonts. Call once after the application object exists.
void installFontSubstitutions();

// The font of that name, size (points) and weight; an empty name is the default font. Fonts
// are kept once made, so asking again is cheap.
const QFont& fontFor(std::string_view name, double points, bool bold);

// A caption as a button or menu text: "&" stands for itself, not for a keyboard shortcut.
QString plainCaption(std::string_view caption);

}  // namespace gui
