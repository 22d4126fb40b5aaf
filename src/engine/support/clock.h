// Local date and time from a clock the tests can set.
#pragma once
#include <string>

namespace quintela {

struct TLocalDateTime {
    int Year = 1899;
    int Month = 12;
    int Day = 30;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    bool operator==(const TLocalDateTime&) const = default;
};

class IClock {
  public:
    virtual ~IClock() = default;
    virtual TLocalDateTime Now() const = 0;
};

// The system's local time.
IClock& SystemClock();

// A clock that shows the time it was given.
class TFixedClock : public IClock {
  public:
    explicit TFixedClock(TLocalDateTime now) : FNow(now) {}
    TLocalDateTime Now() const override { return FNow; }
    void Set(TLocalDateTime now) { FNow = now; }

  private:
    TLocalDateTime FNow;
};

// "yyyy-mm-dd-hh-nn-ss": for file names.
std::string DateTimeFileStamp(const TLocalDateTime& time);
// "yyyy-mm-dd hh:nn:ss".
std::string DateTimeText(const TLocalDateTime& time);

}  // namespace quintela
