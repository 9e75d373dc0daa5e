#pragma once
// The adventure's entry on the map: on the map's first frame a finished run or one without lives starts
// over, and the map's adventure button opens the story window.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
}

namespace Zuzuvidi {

class ProgressManager;
class TheStoryPopup;

class AdventureMapUIController : public Engine::Component {
public:
    // Set on the scene.
    Engine::Button* adventureButton = nullptr;
    TheStoryPopup* theStoryPopup = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override { _click.Reset(); }

    void ShowStoryPopup();

private:
    ProgressManager* _progress = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi
