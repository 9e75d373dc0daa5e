#pragma once
// The pre-game booster toggles of the briefing: each arms or disarms one booster for the coming level and
// reports how many the player owns.

#include <string>

#include "common/Enums.h"
#include "engine/Component.h"

namespace Zuzuvidi {

class BoostHandler;
class ProgressManager;

class BaseBooster : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;

    // Arms (true) or disarms (false) the booster; sets BoosterName.
    virtual void Activate(bool isActive) = 0;
    // The player's stock of this booster.
    virtual int GetCount() = 0;

    // The analytics name of the booster, set on Activate.
    std::string BoosterName;

protected:
    void Switch(bool isActive, Boosters booster);
    int CountOf(Boosters booster) const;

    ProgressManager* _progressManager = nullptr;
    BoostHandler* _boostHandler = nullptr;
};

// One toggle per booster; the class fixes the booster and its analytics name.
template <Boosters TBooster>
class BoosterToggle : public BaseBooster {
public:
    static constexpr Boosters Booster = TBooster;
    static const char* AnalyticsName();

    void Activate(bool isActive) override {
        BoosterName = AnalyticsName();
        Switch(isActive, TBooster);
    }
    int GetCount() override { return CountOf(TBooster); }
};

template <>
inline const char* BoosterToggle<Boosters::InstantCooking>::AnalyticsName() {
    return "booster_pregame_instant_cooking";
}
template <>
inline const char* BoosterToggle<Boosters::BurnProtection>::AnalyticsName() {
    return "booster_pregame_burn_protection";
}
template <>
inline const char* BoosterToggle<Boosters::BonusMoney>::AnalyticsName() {
    return "booster_pregame_berry_multiplier";
}
template <>
inline const char* BoosterToggle<Boosters::AutoDelivery>::AnalyticsName() {
    return "booster_pregame_auto_delivery";
}

class InstantCookingBooster final : public BoosterToggle<Boosters::InstantCooking> {};
class BurnProtectionBooster final : public BoosterToggle<Boosters::BurnProtection> {};
class BonusMoneyBooster final : public BoosterToggle<Boosters::BonusMoney> {};
class AutoDeliveryBooster final : public BoosterToggle<Boosters::AutoDelivery> {};

}  // namespace Zuzuvidi
