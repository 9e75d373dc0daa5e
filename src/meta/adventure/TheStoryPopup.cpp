/*
 * Shows the adventure's saved state and leads on to the map. UpdateUI reads the flags and the
 * counter afresh from the store, so a change there needs only another call to appear. TryUnlock
 * leaves payment and flag to the Adventure function and then redraws.
 */
#include "meta/adventure/TheStoryPopup.h"

#include <string>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/adventure/AdventureMapPopup.h"
#include "meta/adventure/AdventureRun.h"
#include "meta/windows/NotEnoughPopup.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi {
namespace {

// Accepts null, so a scene may leave out any of these objects.
void SetObjectActive(Engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

}  // namespace

void TheStoryPopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _progress = &container.Get<ProgressManager>();
    _wallet = &container.Get<ResourceStorage>();
    _notEnough = &container.Get<UI::NotEnoughPopup>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void TheStoryPopup::Awake() {
    BaseWindow::Awake();
    if (startButton != nullptr) {
        _clicks += startButton->AddListener([this] { ShowMap(); });
    }
    if (unlockButton != nullptr) {
        _clicks += unlockButton->AddListener([this] { TryUnlock(); });
    }
}

void TheStoryPopup::OnDestroy() {
    _clicks.Clear();
    BaseWindow::OnDestroy();
}

void TheStoryPopup::UpdateUI() {
    // The store keeps its flags as integers; any value other than 1 counts as not set.
    const bool isUnlocked = _progress->GetDozzleLostAdventureUnlocked() == 1;
    SetObjectActive(locked, !isUnlocked);
    SetObjectActive(unlocked, isUnlocked);
    const bool completed = _progress->GetAdventure0IsCompleted() == 1;
    SetObjectActive(startText, !completed);
    SetObjectActive(replayText, completed);
    if (progress != nullptr) {
        progress->SetValueWithoutNotify(static_cast<float>(_progress->GetAdventure_0Level()));
    }
    if (unlockText != nullptr) {
        std::string text = _texts->GetString(UnlockTextKey);
        const std::string placeholder = "{count}";
        const std::string price = std::to_string(Adventure::UnlockPrice);
        // Replaces every placeholder and goes on searching after the inserted price. In "Pay
        // {count}" the match is at 4, the text becomes "Pay 10000", and the search resumes at 9,
        // the end.
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
            text.replace(at, placeholder.size(), price);
            at += price.size();
        }
        unlockText->SetText(text);
    }
}

void TheStoryPopup::ShowMap() {
    // The flag is checked here as well, so the map stays closed for a locked adventure whatever
    // the buttons show.
    if (adventureMapPopup != nullptr && _progress->GetDozzleLostAdventureUnlocked() == 1) {
        adventureMapPopup->Show();
    }
}

void TheStoryPopup::TryUnlock() {
    // The qualifier picks the free function; the plain name would call this method again. On a
    // refusal nothing was paid, the not-enough popup opens, and the redraw below shows the same
    // locked state.
    if (!Adventure::TryUnlock(*_progress, *_wallet)) {
        _notEnough->Show(NotEnoughShopEvent, NotEnoughCancelEvent);
    }
    UpdateUI();
}

}  // namespace Zuzuvidi
