#pragma once
// The win and lose windows as the outcome judge sees them (the windows themselves, with their rewards,
// continues and analytics, live with the meta game), and windows that only record what they were told, for
// scenes and tests that need no real windows.

#include <vector>

#include "engine/Component.h"

namespace Zuzuvidi {

class Level;

class IWinWindow {
public:
    virtual ~IWinWindow() = default;
    virtual void Show() = 0;
};

class ILoseWindow {
public:
    virtual ~ILoseWindow() = default;
    virtual void SetCurrentGoalCount(int count) = 0;
    virtual void Show() = 0;
};

class RecordingWinWindow : public Engine::Component, public IWinWindow {
public:
    void Construct(Engine::Container& container) override;
    void Show() override;

    bool IsOpened() const { return _isOpened; }
    int ShowCount() const { return _showCount; }
    // The level's money when the window was last shown.
    int ShownMoney() const { return _shownMoney; }

protected:
    Level* _level = nullptr;

private:
    bool _isOpened = false;
    int _showCount = 0;
    int _shownMoney = 0;
};

class RecordingLoseWindow : public Engine::Component, public ILoseWindow {
public:
    void Construct(Engine::Container& container) override;
    void SetCurrentGoalCount(int count) override { _count = static_cast<float>(count); }
    void Show() override;

    bool IsOpened() const { return _isOpened; }
    int ShowCount() const { return _showCount; }
    // The goal count reached, as the judge told it.
    float CurrentGoalCount() const { return _count; }
    // The goal count of every show, oldest first.
    const std::vector<float>& ShownGoalCounts() const { return _shownCounts; }

protected:
    Level* _level = nullptr;
    float _count = 0.0f;

private:
    bool _isOpened = false;
    int _showCount = 0;
    std::vector<float> _shownCounts;
};

}  // namespace Zuzuvidi
