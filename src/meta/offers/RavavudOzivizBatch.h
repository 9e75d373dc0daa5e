#pragma once
// The burger offer's rules without a screen: every RewardInterval seconds a batch of Cake boosters can be
// collected, an advert gives three batches at once without touching the timer, and each upgrade level
// (bought elsewhere) raises the batch size from the next set-up on. Times are UTC, from the injected wall
// clock; the next collection's time is stored in the culture-independent general text form.

#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

namespace Engine {
class WallClock;
}

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::RavavudOzivizsOffer {

class IOfferAnalytics;
class Upgrades;

class RavavudOzivizBatch {
public:
    static constexpr int RewardInterval = 21600;
    static constexpr int ConstLimit = 25;
    static constexpr int AdBatches = 3;

    RavavudOzivizBatch(ProgressManager& progress, const Upgrades& upgrades, const Engine::WallClock& clock,
                       IOfferAnalytics* analytics)
        : _progress(&progress), _upgrades(&upgrades), _clock(&clock), _analytics(analytics) {}

    // Reads the stock, the upgrade level, its batch size and the next collection's time. A player who never
    // collected, or whose stored time cannot be read, has a batch due now, and that time is stored at once.
    void Init();
    // Marks the batch ready once due; true when that happened on this call.
    bool Tick();
    // Time left until the batch is due (zero or less: due).
    Engine::TimeSpan Remaining() const;

    // Collects a ready batch: the stock grows by the batch size and the timer restarts RewardInterval from
    // now (stored, flushed). False, changing nothing, when no batch is ready.
    bool Claim();
    // The advert's reward: three batches, the timer left as it is. The burgers granted.
    int GrantAdReward();
    // An upgrade was paid: one level more, stored (flushed). The batch size follows at the next Init.
    void OnUpgradeBought();

    int Limit() const { return ConstLimit; }
    bool IsReady() const { return _rewardIsReady; }
    bool IsAtMaximum() const;
    int RewardCount() const { return _rewardCount; }
    int UpgradeLevel() const { return _upgradeLevel; }
    int RewardIncome() const { return _rewardIncome; }
    Engine::DateTime NextRewardTime() const { return _nextRewardTime; }
    // Reads the Cake stock again.
    void RefreshCount();

    // The stored text as a UTC time; nothing for text that is not the general form.
    static std::optional<Engine::DateTime> ReadNextRewardTime(std::string_view text);
    // A countdown as hh:mm:ss of whole hours (more than 24 after a clock set back), minutes and seconds.
    static std::string CountdownText(Engine::TimeSpan remaining);

private:
    void StoreNextRewardTime();

    ProgressManager* _progress;
    const Upgrades* _upgrades;
    const Engine::WallClock* _clock;
    IOfferAnalytics* _analytics;
    int _rewardCount = 0;
    Engine::DateTime _nextRewardTime;
    bool _rewardIsReady = false;
    int _upgradeLevel = 0;
    int _rewardIncome = 1;
};

}  // namespace Zuzuvidi::RavavudOzivizsOffer
