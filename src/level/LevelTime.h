#pragma once
// The level clock: counts the level's seconds down in game time, raises TimeIsOverHandler once when they run
// out, and gives time back after a continue.

#include <string>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {

class Level;
struct LevelEvents;
struct LevelFlowEvents;

class LevelTime : public Engine::Component, public IInitializable {
public:
    void Construct(Engine::Container& container) override;
    void Initialize() override;
    void Update() override;
    void OnDestroy() override { _continueSubscription.Reset(); }

    // Gives seconds back: the clock then shows (level time - used time) again.
    void AddTime(float bonusTime);

    int Seconds() const { return seconds; }
    float UsedTime() const { return _timer; }
    // What the label shows (refreshed every fifth frame and when the clock reaches 0).
    const std::string& LabelText() const { return _labelText; }
    Engine::Event<const std::string&> LabelChanged;

private:
    void OnLevelContinue();
    void ShowSeconds();
    int RemainingSeconds() const;

    Level* _level = nullptr;
    LevelEvents* _events = nullptr;
    LevelFlowEvents* _flow = nullptr;
    float _timer = 0.0f;
    int seconds = 0;
    bool _hasClock = false;
    std::string _labelText;
    Engine::Subscription _continueSubscription;
};

}  // namespace Zuzuvidi
