#pragma once
// The loading screen's progress bar and the message of a failed load. The bar follows the loader's two
// progress events (the larger of the task and the download percent); taps are held back from the start of a
// load until its scene is in place; a failed load opens a message that stays until the player closes it.

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Image;
}  // namespace Engine

namespace Zuzuvidi {

class SceneLoader;

class LoadingScreenView : public Engine::Component {
public:
    Engine::Image* fill = nullptr;
    Engine::GameObject* blocker = nullptr;
    Engine::GameObject* errorScreen = nullptr;
    Engine::Button* errorOk = nullptr;

    explicit LoadingScreenView(SceneLoader& loader) : _loader(loader) {}

    void Awake() override;
    float Shown() const { return _shown; }

private:
    void Show();
    void SetBlocking(bool blocking);

    SceneLoader& _loader;
    float _task = 0.0f;
    float _download = 0.0f;
    float _shown = 0.0f;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
