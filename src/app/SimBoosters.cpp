/*
 * Turns a comma-separated list into boosters and switches them on in a session. A parsed list goes
 * either through ArmBoosters, which first adds one of each to the player's count, or straight to
 * SwitchOnBoosters, which relies on the stock already there. Both do nothing for an empty list.
 */
#include "app/SimBoosters.h"

#include <algorithm>

#include "common/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "level/boosters/BaseBooster.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"

namespace Zuzuvidi::App {

namespace {

BaseBooster& AddToggle(Engine::GameObject& object, Boosters booster) {
    switch (booster) {
        case Boosters::InstantCooking:
            return object.AddComponent<InstantCookingBooster>();
        case Boosters::BurnProtection:
            return object.AddComponent<BurnProtectionBooster>();
        case Boosters::BonusMoney:
            return object.AddComponent<BonusMoneyBooster>();
        // AutoDelivery leaves the switch and is made by the return below, which also gives the
        // function a result on every path.
        case Boosters::AutoDelivery:
        case Boosters::Cake:  // refused by ParseSimBoosters
            break;
    }
    return object.AddComponent<AutoDeliveryBooster>();
}

}  // namespace

std::optional<std::vector<Boosters>> ParseSimBoosters(std::string_view text) {
    std::vector<Boosters> boosters;
    while (!text.empty()) {
        const auto comma = text.find(',');
        const auto booster = ParseEnum<Boosters>(text.substr(0, comma));
        // The cake is given during a level, not switched on before it.
        if (!booster || *booster == Boosters::Cake ||
            std::find(boosters.begin(), boosters.end(), *booster) != boosters.end()) {
            return std::nullopt;
        }
        boosters.push_back(*booster);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
        // Text left empty after a comma means a trailing comma: "BonusMoney," is refused, though a
        // wholly empty text gives an empty list.
        if (text.empty()) {
            return std::nullopt;
        }
    }
    return boosters;
}

void ArmBoosters(GameSession& session, const std::vector<Boosters>& boosters) {
    if (boosters.empty()) {
        return;
    }
    for (const Boosters booster : boosters) {
        session.Progress().AddBoosterCount(booster, 1);
    }
    SwitchOnBoosters(session, boosters);
}

void SwitchOnBoosters(GameSession& session, const std::vector<Boosters>& boosters) {
    if (boosters.empty()) {
        return;
    }
    // One object in the project scene carries the toggles of the whole list.
    auto& toggles = session.World().ProjectScene().CreateObject("SimBoosters");
    for (const Boosters booster : boosters) {
        AddToggle(toggles, booster).Activate(true);
    }
}

}  // namespace Zuzuvidi::App
