#include "support/clock.h"

#include <cstdio>
#include <ctime>

namespace quintela {

namespace {

class TSystemClock : public IClock {
  public:
    TLocalDateTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour,        local.tm_min,     local.tm_sec};
    }
};

std::string FormatDateTime(const TLocalDateTime& t, const char* format) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return buf;
}

}  // namespace

IClock& SystemClock() {
    static TSystemClock clock;
    return clock;
}

std::string DateTimeFileStamp(const TLocalDateTime& time) {
    return FormatDateTime(time, "%04d-%02d-%02d-%02d-%02d-%02d");
}

std::string DateTimeText(const TLocalDateTime& time) {
    return FormatDateTime(time, "%04d-%02d-%02d %02d:%02d:%02d");
}

}  // namespace quintela
