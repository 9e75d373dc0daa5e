#pragma once
// The device's wall clock: UTC now and the local offset from UTC. Game code reads local time only through an
// injected WallClock, never from the machine, so tests fix both the instant and the offset (e.g. UTC+2).

#include "engine/time/DateTime.h"

namespace Engine {

class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    // The local offset from UTC in effect at a UTC instant (whole minutes).
    virtual TimeSpan UtcOffsetAt(DateTime utcInstant) const = 0;
    // The offset in effect at a local wall-clock time. The default finds it from UtcOffsetAt.
    virtual TimeSpan UtcOffsetForLocal(DateTime localTime) const;

    // Local now, of kind Local.
    DateTime Now() const;
    // The offset in effect now.
    TimeSpan LocalUtcOffset() const { return UtcOffsetAt(UtcNow()); }

    // Local values stay as they are; UTC and unspecified values are taken as UTC.
    DateTime ToLocalTime(DateTime value) const;
    // UTC values stay as they are; local and unspecified values are taken as local.
    DateTime ToUniversalTime(DateTime value) const;
};

// The machine's clock and time zone.
class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(DateTime utcInstant) const override;
};

// A clock for tests: the instant and the offset are set, and time moves only when told to.
class FakeWallClock final : public WallClock {
public:
    // 2024-01-01 12:00 UTC at offset zero, unless told otherwise.
    FakeWallClock();
    FakeWallClock(DateTime utcNow, TimeSpan utcOffset);

    DateTime UtcNow() const override { return _utcNow; }
    TimeSpan UtcOffsetAt(DateTime) const override { return _offset; }
    TimeSpan UtcOffsetForLocal(DateTime) const override { return _offset; }

    void SetUtcNow(DateTime utcNow) { _utcNow = utcNow.SpecifyKind(DateTimeKind::Utc); }
    // Sets now so that the local clock reads the given time at the current offset.
    void SetLocalNow(DateTime localNow);
    void SetUtcOffset(TimeSpan offset) { _offset = offset; }
    void Advance(TimeSpan span) { _utcNow = _utcNow + span; }

private:
    DateTime _utcNow;
    TimeSpan _offset;
};

}  // namespace Engine
