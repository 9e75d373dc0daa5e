#include "progress/profile/ResetProfileBtn.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi {

void ResetProfileBtn::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
    _progressManager = &container.Get<ProgressManager>();
    _profileManager = &container.Get<Profile::ProfileManager>();
    _resourceStorage = &container.Get<ResourceStorage>();
}

void ResetProfileBtn::Start() {
    if (auto* button = GetGameObject().GetComponent<Engine::Button>()) {
        _buttonClick = button->AddListener([this] { OnClick(); });
    }
    _clicks = 0;
}

void ResetProfileBtn::OnClick() {
    // The scene is being replaced after the fifteenth tap; later taps in it change nothing.
    if (_done) {
        return;
    }
    ++_clicks;
    if (_clicks < ClicksToReset) {
        return;
    }
    _done = true;
    _store->DeleteAll();
    // The wiped state is written at once. The live profile and wallet start over too, so that no later save
    // writes the old values back over the cleared store.
    if (_profileManager->ActiveProfile() != nullptr) {
        _profileManager->ResetToNewProfile();
    } else {
        _store->Save();
    }
    _resourceStorage->Reload();
    _progressManager->GrantStartingBoosters();
    Engine::Log::Info("Profile: every saved entry was deleted by the reset button");
    GetWorld().LoadScene(0);
}

}  // namespace Zuzuvidi
