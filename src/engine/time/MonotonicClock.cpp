/*
 * Reads elapsed seconds from Time, which the header only forward-declares.
 */
#include "engine/time/MonotonicClock.h"

#include "engine/Time.h"

namespace Engine {

double FrameRealTimeClock::Seconds() const {
    return _time.RealtimeSinceStartup();
}

}  // namespace Engine
