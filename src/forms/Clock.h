#pragma once
// Today's date and the time of day, from the desktop's clock (fixed in tests).

namespace forms {

struct DateTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
  public:
    virtual ~Clock() = default;
    // The local date and time now.
    virtual DateTime now() const = 0;
};

}  // namespace forms
