#pragma once
// A clock that shows the time a test sets.

#include "forms/Clock.h"

namespace testsupport {

class FixedClock : public forms::Clock {
  public:
    FixedClock() = default;
    explicit FixedClock(forms::DateTime at) : at_(at) {}

    void set(forms::DateTime at) { at_ = at; }
    forms::DateTime now() const override { return at_; }

  private:
    forms::DateTime at_{2019, 10, 20, 12, 0, 0};
};

}  // namespace testsupport
