#pragma once
// The masters' help: for three days from its acceptance the win window doubles the level's Glimbleberry
// reward. It is bought for SUGAR_COST Sugar or with a rewarded advert; a new acceptance restarts the days.

namespace Zuzuvidi {
class ProgressManager;
class ResourceStorage;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class MastersHelp {
public:
    static constexpr int SUGAR_COST = 25;

    MastersHelp(ProgressManager& progress, ResourceStorage& storage)
        : _progress(&progress), _storage(&storage) {}

    // Spends SUGAR_COST Sugar and starts the help; with less Sugar nothing changes. True when bought.
    bool BuyForSugar();
    // The outcome of the rewarded advert: a reward starts the help, none changes nothing.
    bool OnAdFinished(bool rewarded);
    bool IsActive();

private:
    void Boost();

    ProgressManager* _progress;
    ResourceStorage* _storage;
};

}  // namespace Zuzuvidi::UI
