#pragma once
// What the map opens until the windows for it exist: a briefing that starts the level at once (raising its
// play click, so the map slides its panels away as it will over the real briefing), a lives view that reads
// the lives count from the progress and shows it, and a refill popup that only says the player has no lives
// left. The map reaches them through the interfaces it declares, so the real windows replace them in the
// map scene's wiring alone.

#include <string>

#include "engine/Component.h"
#include "meta/map/MapWindows.h"

namespace Engine {
class Text;
}

namespace Zuzuvidi {

class ProgressManager;
class SceneLoader;

class StartLevelBriefing : public Engine::Component, public IBriefingWindow {
public:
    void Construct(Engine::Container& container) override;
    void SetInfo(const RestarauntConfig& restaurant, int levelNum, const LevelConfig& level,
                 bool isBonusLevel) override;
    void Show() override;
    Engine::Event<>& ClickPlayHandler() override { return _clickPlay; }

private:
    SceneLoader* _loader = nullptr;
    std::string _sceneName;
    Engine::Event<> _clickPlay;
};

class ProgressLivesView : public Engine::Component, public ILivesView {
public:
    Engine::Text* _livesText = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override { Show(); }
    void Update() override;
    // Reads the lives again (a refill may have come meanwhile).
    int LivesCount() const override;

private:
    void Show();
    ProgressManager* _progress = nullptr;
    int _shown = -1;
};

class NoLivesNotice : public Engine::Component, public IRefillLivesPopup {
public:
    void Show(ILivesView& livesView) override;
    int Shown() const { return _shown; }

private:
    int _shown = 0;
};

}  // namespace Zuzuvidi
