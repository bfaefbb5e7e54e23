#pragma once
// Pictures of the window for the front end's tests: a screenshot saved under the build
// folder's screenshots/ (to be looked at), the ink drawn in a part of it, and whether a widget is
// seen whole in the window or lies, in part, under another widget.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "QtEnvironment.h"
#include "WindowTestSupport.h"

#ifndef TROTWISE_SCREENSHOT_DIR
#error "the build passes the folder of the screenshots in TROTWISE_SCREENSHOT_DIR"
#endif

namespace guitest {

// The window as the user sees it now, also saved as screenshots/<name>.png; a null picture
// when it could not be saved.
inline QImage windowPicture(ShownWindow& shown, const std::string& name) {
    settle();
    const QImage image = shown.desktop().grab().toImage();
    const std::filesystem::path folder(TROTWISE_SCREENSHOT_DIR);
    std::filesystem::create_directories(folder);
    if (!image.save(QString::fromStdString((folder / (name + ".png")).string()), "PNG")) return {};
    return image;
}

// The window as the user sees it now, saved as screenshots/<name>.png; a picture that could
// not be saved fails the test.
inline QImage screenshot(ShownWindow& shown, const std::string& name) {
    QImage image = windowPicture(shown, name);
    EXPECT_FALSE(image.isNull()) << "screenshots/" << name << ".png was not saved";
    return image;
}

// How many pixels of `rect` (in the picture) differ from the colour of its top-left pixel:
// text, lines.
inline int inkIn(const QImage& image, const QRect& rect) {
    const QRect area = rect.intersected(image.rect());
    if (area.isEmpty()) return 0;
    const QRgb ground = image.pixel(area.topLeft());
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) ink += image.pixel(x, y) != ground;
    return ink;
}

// A widget as the window shows it, against the widget as it draws itself, both taken when made:
// coveredPixels(area) counts the pixels of `area` (in the widget's coordinates) that the
// window shows otherwise, 0 when nothing lies over that part of the widget.
class WidgetInWindow {
  public:
    WidgetInWindow(ShownWindow& shown, QWidget* widget)
        : window_((settle(), shown.desktop().grab().toImage())),
          own_(widget->grab().toImage()),
          rect_(widget->rect()),
          offset_(widget->mapTo(&shown.desktop(), QPoint(0, 0))) {}

    int coveredPixels(const QRect& area) const {
        const QRect part = area.intersected(rect_);
        int covered = 0;
        for (int y = part.top(); y <= part.bottom(); ++y)
            for (int x = part.left(); x <= part.right(); ++x)
                covered += window_.pixel(offset_ + QPoint(x, y)) != own_.pixel(x, y);
        return covered;
    }

  private:
    QImage window_;
    QImage own_;
    QRect rect_;
    QPoint offset_;
};

// Whether a click at `at` (in the canvas's coordinates) reaches `widget` or one of its parts,
// and no widget in front of it.
inline bool reaches(ShownWindow& shown, QWidget* widget, QPoint at) {
    QWidget* seen = shown.desktop().canvas()->childAt(at);
    return seen == widget || widget->isAncestorOf(seen);
}

}  // namespace guitest
