#include "gui/Look.h"

#include <cmath>
#include <map>
#include <tuple>

#include "gui/Cp1252.h"

namespace gui {

QColor toQColor(forms::Color color, const QPalette& palette) {
    if (!color.isSystem()) return QColor(color.red(), color.green(), color.blue());
    // The desktop's colour numbers, mapped to the roles of this desktop's palette.
    switch (color.systemIndex()) {
        case 0:   // scroll bars
        case 4:   // menu
        case 10:  // active border
        case 11:  // inactive border
        case 15:  // button face
            return palette.color(QPalette::Button);
        case 1:   // desktop
        case 12:  // application workspace
        case 16:  // button shadow
            return palette.color(QPalette::Dark);
        case 2:   // active caption
        case 13:  // highlight
            return palette.color(QPalette::Highlight);
        case 3:  // inactive caption
            return palette.color(QPalette::Mid);
        case 5:  // window background
            return palette.color(QPalette::Base);
        case 6:   // window frame
        case 21:  // 3D dark shadow
            return palette.color(QPalette::Shadow);
        case 7:  // menu text
        case 8:  // window text
            return palette.color(QPalette::Text);
        case 9:   // caption text
        case 14:  // highlighted text
            return palette.color(QPalette::HighlightedText);
        case 17:  // grey text
        case 19:  // inactive caption text
            return palette.color(QPalette::Disabled, QPalette::Text);
        case 18:  // button text
            return palette.color(QPalette::ButtonText);
        case 20:  // button highlight
            return palette.color(QPalette::Light);
        case 22:  // 3D light
            return palette.color(QPalette::Midlight);
        case 23:  // tooltip text
            return palette.color(QPalette::ToolTipText);
        case 24:  // tooltip background
            return palette.color(QPalette::ToolTipBase);
        default:
            return palette.color(QPalette::Button);
    }
}

void installFontSubstitutions() {
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Nimbus Sans"});
    QFont::insertSubstitutions("Arial Narrow", {"Liberation Sans Narrow", "Nimbus Sans Narrow"});
    QFont::insertSubstitutions("Courier New", {"Liberation Mono", "Nimbus Mono PS"});
    QFont::insertSubstitutions("Bookman Old Style", {"URW Bookman"});
    QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "Nimbus Sans"});
    // No metric twin exists; a plain grotesque is the nearest look.
    QFont::insertSubstitutions("Franklin Gothic Medium", {"Liberation Sans", "Nimbus Sans"});
}

const QFont& fontFor(std::string_view name, double points, bool bold) {
    using Key = std::tuple<std::string, long, bool>;
    static std::map<Key, QFont> fonts;
    const long hundredths = std::lround(points * 100);
    Key key{std::string(name), hundredths, bold};
    auto at = fonts.find(key);
    if (at != fonts.end()) return at->second;
    QFont font;
    if (!name.empty()) font.setFamily(fromCp1252(name));
    if (name == "Courier New") font.setStyleHint(QFont::TypeWriter);
    if (hundredths > 0) font.setPointSizeF(static_cast<double>(hundredths) / 100.0);
    font.setBold(bold);
    return fonts.emplace(std::move(key), font).first->second;
}

QString plainCaption(std::string_view caption) {
    QString text = fromCp1252(caption);
    text.replace(QLatin1Char('&'), QLatin1String("&&"));
    return text;
}

}  // namespace gui
