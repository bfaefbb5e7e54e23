#pragma once
// Today's date and the time of day from the desktop's clock.

#include <QDateTime>

#include "forms/Clock.h"

namespace gui {

class QtClock : public forms::Clock {
  public:
    forms::DateTime now() const override {
        const QDateTime t = QDateTime::currentDateTime();
        const QDate d = t.date();
        const QTime h = t.time();
        return forms::DateTime{d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second()};
    }
};

}  // namespace gui
