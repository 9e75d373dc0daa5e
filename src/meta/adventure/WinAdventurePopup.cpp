/*
 * Fixes the prize amounts in Awake, writes them into the labels and pays that same _prize on the
 * first accepted click. The button and the back button both end in OnContinueClick, where _paid
 * keeps a second click from paying again. The base class is set up before this window's own parts
 * and torn down after them.
 */
#include "meta/adventure/WinAdventurePopup.h"

#include "engine/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi {

void WinAdventurePopup::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    _wallet = &container.Get<ResourceStorage>();
    _progress = &container.Get<ProgressManager>();
    _level = &container.Get<Level>();
}

void WinAdventurePopup::Awake() {
    BaseWindow::Awake();
    // Decided when the scene is made: the prize of this run, before this run's collection.
    _prize = Adventure::PrizeFor(*_progress);
    if (glimbleberryText != nullptr) {
        glimbleberryText->SetText(
            Adventure::FinalPrize::Text(Adventure::FinalPrize::Glimbleberries * _prize.modifier));
    }
    if (sugarText != nullptr) {
        sugarText->SetText(Adventure::FinalPrize::Text(Adventure::FinalPrize::Sugar * _prize.modifier));
    }
    if (boosterText != nullptr) {
        boosterText->SetText(
            Adventure::FinalPrize::Text(Adventure::FinalPrize::DeliveryBoosters * _prize.modifier));
    }
    if (continuebutton != nullptr) {
        _click = continuebutton->AddListener([this] { OnContinueClick(); });
    }
}

void WinAdventurePopup::OnDestroy() {
    _click.Reset();
    BaseWindow::OnDestroy();
}

void WinAdventurePopup::OnContinueClick() {
    // A click that comes before the window is open leaves _paid false, so a later one can still
    // pay.
    if (_paid || !IsOpened()) {
        return;  // paid once; the map is loading
    }
    _paid = true;
    // Pays the stored prize rather than asking PrizeFor again, so the sum matches the labels even
    // though collecting changes the progress that PrizeFor reads.
    Adventure::CollectPrize(_prize, *_progress, *_wallet);
    _level->ToMapAfterWin();
}

}  // namespace Zuzuvidi
