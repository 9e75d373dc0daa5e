#include "meta/offers/RavavudOzivizBatch.h"

#include "common/Enums.h"
#include "engine/Log.h"
#include "engine/time/TimeText.h"
#include "engine/time/WallClock.h"
#include "meta/offers/OfferAnalytics.h"
#include "meta/offers/Upgrades.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

void RavavudOzivizBatch::Init() {
    _rewardCount = _progress->GetBoosterCount(Boosters::Cake);
    _upgradeLevel = _progress->GetRavavudOzivizUpgradeLevel();
    _rewardIncome = _upgrades->GetIncome(_upgradeLevel);
    const std::string stored = _progress->GetRavavudOzivizNextRewardTime();
    const auto read = ReadNextRewardTime(stored);
    if (read) {
        _nextRewardTime = *read;
    } else {
        if (!stored.empty()) {
            Engine::Log::Warning("burger offer: the stored next collection time \"" + stored +
                                 "\" cannot be read; a batch is due now");
        }
        _nextRewardTime = _clock->UtcNow();
        StoreNextRewardTime();
    }
    _rewardIsReady = false;
    Tick();
}

bool RavavudOzivizBatch::Tick() {
    // A clock set back leaves the stored time as it is: starting the wait again there would make the batch
    // due at once when the clock returns, paying the same six hours twice. The countdown then reads the
    // whole wait (more than six hours) until the clock catches up.
    if (_rewardIsReady || Remaining() > Engine::TimeSpan()) {
        return false;
    }
    _rewardIsReady = true;
    return true;
}

Engine::TimeSpan RavavudOzivizBatch::Remaining() const {
    return _nextRewardTime - _clock->UtcNow();
}

bool RavavudOzivizBatch::Claim() {
    if (!_rewardIsReady) {
        return false;
    }
    _rewardIsReady = false;
    _rewardCount += _rewardIncome;
    _nextRewardTime = _clock->UtcNow() + Engine::TimeSpan::FromSeconds(RewardInterval);
    _progress->AddBoosterCount(Boosters::Cake, _rewardIncome);
    StoreNextRewardTime();
    if (_analytics != nullptr) {
        _analytics->SendDesignEvent(CollectedEvent, static_cast<float>(_rewardIncome));
    }
    return true;
}

int RavavudOzivizBatch::GrantAdReward() {
    const int burgers = AdBatches * _rewardIncome;
    _progress->AddBoosterCount(Boosters::Cake, burgers);
    RefreshCount();
    if (_analytics != nullptr) {
        _analytics->SendDesignEvent(AdRewardEvent, static_cast<float>(burgers));
    }
    return burgers;
}

void RavavudOzivizBatch::OnUpgradeBought() {
    ++_upgradeLevel;
    _progress->SetRavavudOzivizsUpgradeLevel(_upgradeLevel);
}

bool RavavudOzivizBatch::IsAtMaximum() const {
    // Past the last batch size an upgrade would cost Sugar and raise nothing.
    return _upgradeLevel >= _upgrades->MaxLevel();
}

void RavavudOzivizBatch::RefreshCount() {
    _rewardCount = _progress->GetBoosterCount(Boosters::Cake);
}

std::optional<Engine::DateTime> RavavudOzivizBatch::ReadNextRewardTime(std::string_view text) {
    return Engine::ParseGeneral(text, Engine::DateTimeKind::Utc);
}

std::string RavavudOzivizBatch::CountdownText(Engine::TimeSpan remaining) {
    // Whole hours: after a clock set back the wait may exceed a day.
    const std::int64_t totalSeconds = remaining.Ticks() / Engine::TimeSpan::TicksPerSecond;
    return Engine::FormatHoursMinutesSecondsD2(totalSeconds / 3600, totalSeconds / 60 % 60,
                                               totalSeconds % 60);
}

void RavavudOzivizBatch::StoreNextRewardTime() {
    _progress->SetRavavudOzivizNextRewardTime(Engine::FormatGeneral(_nextRewardTime));
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
