// Where the model learns "now": injected, so tests can fix the date and the time.
#pragma once

#include <optional>
#include <string_view>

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

// A clock that runs on from `start` as `base` runs: the program's clock when a test walk makes
// it live on another day (the TAMAREL_TODAY test hook of main.cpp).
class ShiftedClock : public Clock {
public:
    // `base` must outlive this clock.
    ShiftedClock(const Clock& base, const LocalDateTime& start);
    LocalDateTime Now() const override;

private:
    const Clock& base_;
    long long shift_;  // milliseconds added to `base`'s time
};

// The start of a ShiftedClock from a test hook's text "YYYY-MM-DD" (the time of day of `now`
// stays) or "YYYY-MM-DDThh:mm:ss"; nothing when the text is not a real date and time.
std::optional<LocalDateTime> ParseTestClockStart(std::string_view text, const LocalDateTime& now);

}  // namespace tamarel
