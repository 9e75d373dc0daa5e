#pragma once
// The moments that cost a lost level, picked from what happened in it: the bonus goal breaking, clients
// leaving without their order, long stretches without a tap while clients waited, dishes burnt or thrown
// away. Each kind gives at most one moment (its worst), the heaviest few are kept and shown in the order they
// happened, so the player reads the level's story, not a list of every slip.

#include <cstddef>
#include <vector>

#include "common/Enums.h"

namespace Zuzuvidi::Debrief {

// One thing the level's events told, at the level's own second.
enum class FactKind {
    OrderShown,  // a client arrived and shows its order
    ClientPaid,  // a client was served and paid
    ClientLeft,  // a client ran out of patience
    KitchenTap,  // a food source was tapped
    DishServed,  // a dish reached a client
    Burnt,       // a dish burnt
    Trashed,     // a dish was thrown away
    ClockOver,   // the level clock ran out
};

struct LevelFact {
    float time = 0.0f;
    FactKind kind = FactKind::OrderShown;
};

enum class MomentKind {
    BonusBroken,  // `bonusGoal` says which
    ClientsLeft,  // `count` clients
    Idle,         // `count` seconds
    Burnt,        // `count` dishes
    Trashed,      // `count` dishes
};

struct Moment {
    MomentKind kind = MomentKind::ClientsLeft;
    float time = 0.0f;  // when it began, in level seconds
    int count = 0;
    LevelBonusGoals bonusGoal = LevelBonusGoals::None;
    float weight = 0.0f;  // how much it cost, to rank moments against each other
};

// Slips closer than this in time are one moment ("3 clients left" rather than three single leaves).
inline constexpr float MomentGapSeconds = 10.0f;
// A stretch without a tap shorter than this is thinking time, not a moment.
inline constexpr float IdleMinimumSeconds = 5.0f;

// Facts in the order they happened; `end` is the level second the level was judged at.
std::vector<Moment> PickMoments(const std::vector<LevelFact>& facts, LevelBonusGoals bonusGoal, float end,
                                std::size_t most = 3);

}  // namespace Zuzuvidi::Debrief
