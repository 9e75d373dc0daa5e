/*
 * Connects a click on the object's own button to a scene change, by two routes. Awake finds the
 * button through OwnButton and keeps the subscription in _click; without a button the component
 * stays idle.
 */
#include "services/scenes/SceneLoadBtn.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "progress/profile/ProfileManager.h"
#include "services/scenes/SceneLoader.h"

namespace Zuzuvidi {
namespace {

// The button on the same object; a button component placed without one is a scene fault, logged once.
Engine::Button* OwnButton(Engine::Component& component, const char* name) {
    auto* button = component.GetGameObject().GetComponent<Engine::Button>();
    if (button == nullptr) {
        Engine::Log::Error(
            Engine::Log::Cat(name, ": no button on \"", component.GetGameObject().Name(), "\""));
    }
    return button;
}

}  // namespace

void SceneLoadBtn::Construct(Engine::Container& container) {
    // The click handler uses both pointers unchecked, so Construct must run before the first
    // click.
    _sceneLoader = &container.Get<SceneLoader>();
    _profileManager = &container.Get<Profile::ProfileManager>();
}

void SceneLoadBtn::Awake() {
    if (auto* button = OwnButton(*this, "SceneLoadBtn")) {
        _click = button->AddListener([this] {
            // The save comes first and happens even when the loader then refuses the request.
            _profileManager->Save();
            _sceneLoader->Load(_sceneName);
        });
    }
}

void LoadSceneBtn::Awake() {
    if (auto* button = OwnButton(*this, "LoadSceneBtn")) {
        // SceneLoader's one-load-at-a-time check does not apply on this route.
        _click = button->AddListener([this] { GetWorld().LoadScene(_sceneName); });
    }
}

}  // namespace Zuzuvidi
