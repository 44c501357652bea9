// Where the model learns "now": injected, so tests can fix the date and the time.
#pragma once

#include "model/database/dates.h"

namespace tamarel {

struct LocalDateTime {
    CivilDate date;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() const = 0;
    CivilDate Today() const { return Now().date; }
};

// The computer's local time.
class SystemClock : public Clock {
public:
    LocalDateTime Now() const override;
};

// A clock that stands still at the time it is given; for tests and benchmarks.
class FixedClock : public Clock {
public:
    explicit FixedClock(LocalDateTime now) : now_(now) {}
    explicit FixedClock(CivilDate today) : now_{today} {}
    LocalDateTime Now() const override { return now_; }
    void Set(LocalDateTime now) { now_ = now; }

private:
    LocalDateTime now_;
};

}  // namespace tamarel
