#pragma once
// A start overlay shown once per run: when it starts for the first time in a run it reports the splash screen
// view, shows its view and waits for the play button; a click hides it for the rest of the run. Whether it
// was shown belongs to the run (PrerollAdState in the project container), so two runs in one process each
// show it once.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
}  // namespace Engine

namespace Zuzuvidi {
namespace Analytics {
class AnalyticsController;
}

struct PrerollAdState {
    bool IsShown = false;
};

class PrerollAd : public Engine::Component {
public:
    PrerollAd(Engine::Button* playBtn, Engine::GameObject* view) : _playBtn(playBtn), _view(view) {}

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscriptions.Clear(); }

private:
    void OnPlay();

    Engine::Button* _playBtn;
    Engine::GameObject* _view;
    PrerollAdState* _state = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
