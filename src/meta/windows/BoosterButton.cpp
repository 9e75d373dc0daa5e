/*
 * SetInfo decides from the restaurant and level whether the button is locked, and only an unlocked
 * one goes on to read the booster's count. CheckCount caches that count, and OnClick relies on it
 * to choose between opening the shop and toggling the booster. The armed state lives in _isActive,
 * which outlasts a refresh and is cleared by DisableBooster. SetLocked, CheckCount and SetSelected
 * write the same images and marks, so the last call wins.
 */
#include "meta/windows/BoosterButton.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/boosters/BaseBooster.h"
#include "level/config/RestarauntConfig.h"
#include "meta/windows/BoosterShop.h"

namespace Zuzuvidi::UI {

void BoosterButton::Construct(Engine::Container& container) {
    _shop = &container.Get<IBoosterShop>();
}

void BoosterButton::Awake() {
    _booster = GetGameObject().GetComponent<BaseBooster>();
    if (button != nullptr) {
        _click = button->AddListener([this] { OnClick(); });
    }
}

void BoosterButton::OnDestroy() {
    _click.Reset();
}

void BoosterButton::SetInfo(const RestarauntConfig& config, int lvlNum) {
    // lvlNum counts from 0 and _levelNum from 1: with _levelNum 5, index 3 is locked (4 < 5) and
    // index 4 is open.
    const bool lockedByProgress = config.RestNum() == 1 && lvlNum + 1 < _levelNum;
    const bool lockedHere = _lockOnSpecificLevel && config.RestNum() > 1 && lvlNum == _levelNumLock;
    SetLocked(lockedByProgress || lockedHere, lockedHere);
    if (_isLocked) {
        return;
    }
    // CheckCount hides the check mark, so a booster still armed has its selected look put back
    // afterwards.
    CheckCount();
    if (_isActive) {
        SetSelected(true);
    }
}

void BoosterButton::SetLocked(bool isLocked, bool lockedOnThisLevel) {
    _isLocked = isLocked;
    if (_backImage != nullptr) {
        _backImage->SetSprite(_backSprites[isLocked ? 1 : 0]);
    }
    if (_iconImage != nullptr) {
        _iconImage->SetSprite(_iconSprites[isLocked ? 1 : 0]);
    }
    if (button != nullptr) {
        button->SetInteractable(!isLocked);
    }
    if (_counter != nullptr) {
        _counter->SetActive(!isLocked);
    }
    if (isLocked) {
        // Nothing else of the button shows while it is locked.
        for (Engine::GameObject* mark : {_buyIcon, _checkIcon}) {
            if (mark != nullptr) {
                mark->SetActive(false);
            }
        }
    }
    // A lock on one level shows that level counted from 1 (index 6 gives "7"); a progress lock
    // shows _levelNum as it is.
    _unlockText = lockedOnThisLevel ? std::to_string(_levelNumLock + 1)
                  : isLocked        ? std::to_string(_levelNum)
                                    : std::string();
    if (_unlockAfterText != nullptr) {
        _unlockAfterText->GetGameObject().SetActive(isLocked);
        _unlockAfterText->SetText(_unlockText);
    }
}

const std::string& BoosterButton::UnlockText() const {
    return _unlockText;
}

void BoosterButton::CheckCount() {
    // Looked up here too, for a call that comes before Awake; with no booster the count is 0 and
    // the buy mark shows.
    if (_booster == nullptr) {
        _booster = GetGameObject().GetComponent<BaseBooster>();
    }
    _count = _booster != nullptr ? _booster->GetCount() : 0;
    if (_buyIcon != nullptr) {
        _buyIcon->SetActive(_count == 0);
    }
    if (_counter != nullptr) {
        _counter->SetActive(_count != 0);
    }
    if (_counterText != nullptr) {
        _counterText->SetText(std::to_string(_count));
    }
    if (_checkIcon != nullptr) {
        _checkIcon->SetActive(false);
    }
}

void BoosterButton::SetSelected(bool isSelected) {
    if (_backImage != nullptr) {
        _backImage->SetSprite(_backSprites[isSelected ? 2 : 0]);
    }
    if (_counter != nullptr) {
        _counter->SetActive(!isSelected && _count != 0);
    }
    if (_checkIcon != nullptr) {
        _checkIcon->SetActive(isSelected);
    }
}

void BoosterButton::OnClick() {
    if (_isLocked) {
        return;
    }
    // Uses the count from the last CheckCount; at 0 the tap leaves the armed state alone.
    if (_count == 0) {
        _shop->ShowPage(1);
        return;
    }
    _isActive = !_isActive;
    SetSelected(_isActive);
    if (_booster != nullptr) {
        _booster->Activate(_isActive);
        _currentBoosterName = _booster->BoosterName;
    }
}

void BoosterButton::DisableBooster() {
    // Kept before the flag is cleared, as the disarm below depends on it.
    const bool wasActive = _isActive;
    _isActive = false;
    SetSelected(false);
    // Only a booster this button armed is disarmed: disarming one that was never armed would take away one
    // another button armed.
    if (_booster != nullptr && wasActive) {
        _booster->Activate(false);
    }
}

}  // namespace Zuzuvidi::UI
