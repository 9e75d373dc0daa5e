#pragma once
// The win and lose windows as the outcome judge sees them: what it tells them and a record of what they were
// told. The full windows (rewards, continues, analytics) build on these operations.

#include <vector>

#include "engine/Component.h"

namespace Zuzuvidi {

class Level;

class WinWindow : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    virtual void Show();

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

class LoseWindow : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    virtual void SetCurrentGoalCount(int count) { _count = static_cast<float>(count); }
    virtual void Show();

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
