/*
 * Drives three small shop views whose badge state outlives the session through integers in the
 * preference store. UpgradeItemNotify decides in Check whether to light up, and OnDisable records
 * the item as seen if the badge is still on by then. NewUpgradeNotification reads its flags once
 * in Start and writes them in ResetNotification. Construct has to run before these calls, since
 * they use the pointers it fetches.
 */
#include "meta/upgrades/UpgradeBadges.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progress/ProgressManager.h"
#include "progress/upgrades/UpgradeShopItem.h"

namespace Zuzuvidi {

void UpgradePropertyView::Show(int oldValue, int newValue) {
    if (_numLabels[0] != nullptr) {
        _numLabels[0]->SetText(std::to_string(oldValue));
    }
    if (_numLabels[1] != nullptr) {
        _numLabels[1]->SetText(std::to_string(newValue));
    }
    GetGameObject().SetActive(true);
}

void UpgradePropertyView::Hide() {
    GetGameObject().SetActive(false);
}

void UpgradeItemNotify::Construct(Engine::Container& container) {
    _store = &container.Get<Engine::PreferenceStore>();
}

void UpgradeItemNotify::Check(const UpgradeShopItem& shopItem, int currentLvl) {
    _itemName = shopItem.Name();
    // With an unlock level of 5, level 4 keeps the badge off; level 5 turns it on while the stored
    // value is 0, which is also the default for a missing key.
    SetOn(currentLvl >= shopItem.UnlockAfterLvl() && _store->GetInt(Key + _itemName, 0) == 0);
}

void UpgradeItemNotify::Hide() {
    SetOn(false);
}

void UpgradeItemNotify::OnDisable() {
    // A badge that is off leaves the store alone, so an item still locked is not recorded as seen.
    if (_isEnabled && !_itemName.empty()) {
        _store->SetInt(Key + _itemName, 1);
    }
}

void UpgradeItemNotify::SetOn(bool on) {
    _isEnabled = on;
    if (_image != nullptr) {
        _image->SetActive(on);
    }
}

void NewUpgradeNotification::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
}

std::string NewUpgradeNotification::EntryKey(int level) const {
    // Restaurant 1 and level 5 give "UpgradeNotification15".
    return PrefsKey + std::to_string(_restNum) + std::to_string(level);
}

void NewUpgradeNotification::Start() {
    _levelNum = _progressManager->GetLevelNum(_restNum);
    if (_resetBtn != nullptr) {
        _reset = _resetBtn->AddListener([this] { ResetNotification(); });
    }
    bool pending = false;
    for (int level : _levels) {
        // Stopping here relies on _levels being ascending.
        if (level > _levelNum) {
            break;
        }
        pending = pending || _progressManager->Store().GetInt(EntryKey(level), 0) != 1;
    }
    if (pending && _image != nullptr) {
        _image->SetActive(true);
    }
}

void NewUpgradeNotification::ResetNotification() {
    // Uses the _levelNum read in Start, so exactly the levels tested there are marked.
    for (int level : _levels) {
        if (level > _levelNum) {
            break;
        }
        _progressManager->Store().SetInt(EntryKey(level), 1);
    }
    if (_image != nullptr) {
        _image->SetActive(false);
    }
}

}  // namespace Zuzuvidi
