#include "meta/debrief/LevelMoments.h"

#include <algorithm>
#include <optional>

namespace Zuzuvidi::Debrief {
namespace {

// What each kind costs, so a broken bonus goal (the loss itself) always leads and a client gone outweighs
// a dish in the bin. Twelve idle seconds cost about what one client gone does.
constexpr float BonusWeight = 100.0f;
constexpr float ClientWeight = 3.0f;
constexpr float BurntWeight = 2.0f;
constexpr float TrashWeight = 1.5f;
constexpr float IdleWeightPerSecond = 0.25f;

bool BreaksBonus(FactKind kind, LevelBonusGoals goal) {
    switch (goal) {
        case LevelBonusGoals::NoBurntFood:
            return kind == FactKind::Burnt;
        case LevelBonusGoals::NoTrash:
            return kind == FactKind::Trashed;
        case LevelBonusGoals::NoUnservicedClient:
            return kind == FactKind::ClientLeft;
        case LevelBonusGoals::None:
            break;
    }
    return false;
}

struct Run {
    float start = 0.0f;
    int count = 0;
};

// The longest run of facts of one kind with no gap over MomentGapSeconds; the earliest on a tie.
std::optional<Run> BiggestRun(const std::vector<LevelFact>& facts, FactKind kind) {
    std::optional<Run> best;
    std::optional<Run> current;
    float last = 0.0f;
    for (const auto& fact : facts) {
        if (fact.kind != kind) {
            continue;
        }
        if (current && fact.time - last <= MomentGapSeconds) {
            ++current->count;
        } else {
            current = Run{fact.time, 1};
        }
        last = fact.time;
        if (!best || current->count > best->count) {
            best = current;
        }
    }
    return best;
}

// The longest stretch while a client waited with no tap in the kitchen and no dish served.
std::optional<Run> LongestIdle(const std::vector<LevelFact>& facts, float end) {
    std::optional<Run> best;
    int waiting = 0;
    bool idle = false;
    float idleFrom = 0.0f;
    auto close = [&](float time) {
        const float length = time - idleFrom;
        if (idle && length >= IdleMinimumSeconds && (!best || length > static_cast<float>(best->count))) {
            best = Run{idleFrom, static_cast<int>(length)};
        }
        idle = false;
    };
    for (const auto& fact : facts) {
        switch (fact.kind) {
            case FactKind::OrderShown:
                if (waiting++ == 0) {
                    idle = true;
                    idleFrom = fact.time;
                }
                break;
            case FactKind::ClientPaid:
            case FactKind::ClientLeft:
                waiting = std::max(0, waiting - 1);
                if (waiting == 0) {
                    close(fact.time);
                }
                break;
            case FactKind::KitchenTap:
            case FactKind::DishServed:
                close(fact.time);
                idle = waiting > 0;
                idleFrom = fact.time;
                break;
            case FactKind::ClockOver:
                close(fact.time);
                break;
            case FactKind::Burnt:
            case FactKind::Trashed:
                break;
        }
    }
    close(end);
    return best;
}

}  // namespace

std::vector<Moment> PickMoments(const std::vector<LevelFact>& facts, LevelBonusGoals bonusGoal, float end,
                                std::size_t most) {
    std::vector<Moment> moments;
    // The level ends when its bonus goal breaks: what came after it cost nothing, and the slip that broke
    // it is told as the bonus moment, not again as a plain one.
    std::vector<LevelFact> played;
    for (const auto& fact : facts) {
        if (BreaksBonus(fact.kind, bonusGoal)) {
            moments.push_back({MomentKind::BonusBroken, fact.time, 1, bonusGoal, BonusWeight});
            end = std::min(end, fact.time);
            break;
        }
        played.push_back(fact);
    }
    const struct {
        FactKind fact;
        MomentKind moment;
        float weight;
    } counted[] = {{FactKind::ClientLeft, MomentKind::ClientsLeft, ClientWeight},
                   {FactKind::Burnt, MomentKind::Burnt, BurntWeight},
                   {FactKind::Trashed, MomentKind::Trashed, TrashWeight}};
    for (const auto& kind : counted) {
        if (auto run = BiggestRun(played, kind.fact)) {
            moments.push_back({kind.moment, run->start, run->count, bonusGoal,
                               kind.weight * static_cast<float>(run->count)});
        }
    }
    if (auto idle = LongestIdle(played, end)) {
        moments.push_back({MomentKind::Idle, idle->start, idle->count, bonusGoal,
                           IdleWeightPerSecond * static_cast<float>(idle->count)});
    }
    // Heaviest first (the earlier on a tie), then the kept ones in the order they happened.
    std::stable_sort(moments.begin(), moments.end(), [](const Moment& a, const Moment& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.time < b.time;
    });
    if (moments.size() > most) {
        moments.resize(most);
    }
    std::stable_sort(moments.begin(), moments.end(),
                     [](const Moment& a, const Moment& b) { return a.time < b.time; });
    return moments;
}

}  // namespace Zuzuvidi::Debrief
