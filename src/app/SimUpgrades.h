#pragma once
// The simulator's shopper: between levels it buys kitchen upgrades as a kind of player would, so balancing
// can compare a kitchen left as it is with one upgraded thriftily or greedily.
// - none: buys nothing;
// - thrifty: buys what the shop recommends when it can (saving up for it), and while nothing is recommended
//   or the recommendation is on its way, the cheapest items costing at most a third of its berries; never
//   pays for a fast delivery;
// - all: buys every item it can pay for, cheapest first.
// A fresh player's career is carried from one level's session to the next: berries (the level's money and
// reward on a win), upgrade levels and deliveries, on a clock that moves by each level's time plus a minute.
// As on the map, a lost level is played again until it is won (the simulator caps the tries); only the first
// try counts in the results, the others move the career.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/WallClock.h"
#include "progress/profile/PlayerProfile.h"

namespace Zuzuvidi {
class GameSession;
namespace Bot {
struct RunResult;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::App {

enum class UpgradePolicy { None, Thrifty, All };
std::optional<UpgradePolicy> ParseUpgradePolicy(const std::string& name);

struct UpgradeBuy {
    std::string item;
    int toLevel = 0;
    int price = 0;
    bool delivered = false;  // false: on its way
};

// What one level of a career ended with.
struct UpgradeStep {
    std::string bot;
    int run = 0;
    int level = 0;
    int berries = 0;  // after the level and the purchases
    std::vector<UpgradeBuy> bought;
    std::string kitchen;  // "Grill 2 slots 5 s, ..." as the level's stations were at the first try
    int tries = 0;        // how many times the level was played (a lost level is played again)

    // Adds the outcome of one more try of the same level: its purchases and the berries after it.
    void Merge(const UpgradeStep& attempt);
};

class UpgradeCareer {
public:
    explicit UpgradeCareer(UpgradePolicy policy) : _policy(policy) {}

    // The player's clock; sessions of the career read it.
    const Engine::WallClock& Clock() const { return _clock; }
    // Before the session starts: the career's berries, levels and deliveries in its profile.
    void Enter(GameSession& session) const;
    // After the level: its earnings, the time that passed, arrived deliveries and the purchases.
    UpgradeStep Leave(GameSession& session, const Bot::RunResult& result, int levelNum);

private:
    UpgradePolicy _policy;
    Engine::FakeWallClock _clock;
    int _berries = 0;
    std::map<std::string, std::int32_t> _upgrades;
    std::vector<Profile::DeliveryNote> _notes;
};

// Buys for the session's player by the policy; what was bought.
std::vector<UpgradeBuy> ShopByPolicy(GameSession& session, UpgradePolicy policy);
// The stations of the session's level scene: name, usable slots and cook time.
std::string DescribeKitchen(GameSession& session);

}  // namespace Zuzuvidi::App
