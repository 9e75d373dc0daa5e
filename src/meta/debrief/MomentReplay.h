#pragma once
// Showing a moment of the level just lost again: the level is played once more from its start, on a world
// of its own, fast up to a few seconds before the moment and then at the player's pace through it. The game
// it plays on is a copy: the player's save, wallet, lives and analytics never hear of it.
//
// Bound in the project container by a run that keeps its levels' starts and input; a run that does not
// (tests, the simulator) binds none, and the lose window then offers no replay.

#include "meta/debrief/LevelMoments.h"

namespace Zuzuvidi::Debrief {

class IMomentReplay {
public:
    virtual ~IMomentReplay() = default;
    // Whether the level on screen was kept from its start, so its moments can be shown.
    virtual bool CanReplay() const = 0;
    // Plays the level again up to a little before the moment; false (and nothing showing) when it cannot.
    virtual bool Show(const Moment& moment) = 0;
    // Moves a shown replay on by real seconds; false once the moment has been shown (or nothing shows).
    virtual bool Advance(double realSeconds) = 0;
    // Ends the replay; the level on screen is as it was.
    virtual void Close() = 0;
    virtual bool Showing() const = 0;
};

}  // namespace Zuzuvidi::Debrief
