#pragma once
// The map's button to the assistant window. It keeps its locked look (and its unlock level label) until
// restaurant 1 has _unlockAfterLevel levels won.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Zuzuvidi {
class ProgressManager;
}

namespace Zuzuvidi::UI {

class AssistWindow;

class OpenAssistsWindowBtn : public Engine::Component {
public:
    int _unlockAfterLevel = 0;
    std::string _unlockedSprite;
    Engine::Image* _buttonImage = nullptr;
    Engine::Button* _button = nullptr;
    Engine::GameObject* _lvlText = nullptr;
    AssistWindow* _window = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _click.Reset(); }

private:
    ProgressManager* _progressManager = nullptr;
    Engine::Subscription _click;
};

}  // namespace Zuzuvidi::UI
