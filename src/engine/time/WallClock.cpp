#include "engine/time/WallClock.h"

#include <chrono>
#include <ctime>

namespace Engine {

TimeSpan WallClock::UtcOffsetForLocal(DateTime localTime) const {
    // Guess the instant with the offset at the local reading taken as UTC, then correct once; this settles
    // everywhere except inside the hour a daylight-saving change skips or repeats.
    const TimeSpan guess = UtcOffsetAt(DateTime(localTime.Ticks(), DateTimeKind::Utc));
    return UtcOffsetAt(DateTime(localTime.Ticks() - guess.Ticks(), DateTimeKind::Utc));
}

DateTime WallClock::Now() const {
    const DateTime utc = UtcNow();
    return DateTime(utc.Ticks() + UtcOffsetAt(utc).Ticks(), DateTimeKind::Local);
}

DateTime WallClock::ToLocalTime(DateTime value) const {
    if (value.Kind() == DateTimeKind::Local) {
        return value;
    }
    const DateTime utc = value.SpecifyKind(DateTimeKind::Utc);
    return DateTime(utc.Ticks() + UtcOffsetAt(utc).Ticks(), DateTimeKind::Local);
}

DateTime WallClock::ToUniversalTime(DateTime value) const {
    if (value.Kind() == DateTimeKind::Utc) {
        return value;
    }
    return DateTime(value.Ticks() - UtcOffsetForLocal(value).Ticks(), DateTimeKind::Utc);
}

DateTime SystemWallClock::UtcNow() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch)
            .count();
    return DateTime(DateTime::UnixEpochTicks + ticks, DateTimeKind::Utc);
}

TimeSpan SystemWallClock::UtcOffsetAt(DateTime utcInstant) const {
    const std::time_t seconds =
        static_cast<std::time_t>((utcInstant.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan();
    }
    // Offsets are whole minutes; historic zones with second offsets are rounded down to the minute.
    return TimeSpan(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

FakeWallClock::FakeWallClock()
    : FakeWallClock(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan()) {}

FakeWallClock::FakeWallClock(DateTime utcNow, TimeSpan utcOffset)
    : _utcNow(utcNow.SpecifyKind(DateTimeKind::Utc)), _offset(utcOffset) {}

void FakeWallClock::SetLocalNow(DateTime localNow) {
    _utcNow = DateTime(localNow.Ticks() - _offset.Ticks(), DateTimeKind::Utc);
}

}  // namespace Engine
