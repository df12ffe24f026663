// The wall clock and the local calendar: what the daily bonus, the rating prompt and the promotion
// window ask when they want "today" (day of the year, 1 to 366) or the local hour.
//
// Features hold an IClock&; the game passes SystemClock, tests a ManualClock they set and move.
#pragma once

#include <chrono>
#include <optional>

namespace platform {

using WallTime = std::chrono::system_clock::time_point;

struct LocalTime {
    int year;
    int month;      // 1 to 12
    int day;        // 1 to 31
    int dayOfYear;  // 1 to 366
    int hour;       // 0 to 23
    int minute;
    int second;
};

// The calendar of `time` in the process's time zone (TZ).
LocalTime ToLocalTime(WallTime time);

class IClock {
  public:
    virtual ~IClock() = default;
    virtual WallTime Now() const = 0;
    // The local calendar at Now().
    virtual LocalTime Local() const = 0;
    // The local calendar at `time`, in the clock's time zone.
    virtual LocalTime LocalAt(WallTime time) const { return ToLocalTime(time); }
};

// The moment at which the process's time zone (TZ) shows that local calendar time (seconds,
// day of the year ignored); none when the fields name no calendar time.
std::optional<WallTime> FromLocalTime(const LocalTime& local);

class SystemClock final : public IClock {
  public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
    LocalTime Local() const override { return ToLocalTime(Now()); }
};

// The system clock put forward or back: it reads `start` when made and runs on from there at the
// system clock's pace, in the process's time zone. A designer's or a test's "today".
class ShiftedClock final : public IClock {
  public:
    explicit ShiftedClock(WallTime start) : shift_(start - std::chrono::system_clock::now()) {}

    WallTime Now() const override { return std::chrono::system_clock::now() + shift_; }
    LocalTime Local() const override { return ToLocalTime(Now()); }

  private:
    std::chrono::system_clock::duration shift_;
};

// A clock that stands still until moved, in a fixed offset from UTC, whatever the process's time
// zone: tests get the same calendar on every machine.
class ManualClock final : public IClock {
  public:
    explicit ManualClock(WallTime now, std::chrono::minutes utcOffset = {})
        : now_(now), utcOffset_(utcOffset) {}

    WallTime Now() const override { return now_; }
    LocalTime Local() const override { return LocalAt(now_); }
    LocalTime LocalAt(WallTime time) const override;

    void Set(WallTime now) { now_ = now; }
    void Advance(std::chrono::system_clock::duration by) { now_ += by; }

  private:
    WallTime now_;
    std::chrono::minutes utcOffset_;
};

}  // namespace platform
