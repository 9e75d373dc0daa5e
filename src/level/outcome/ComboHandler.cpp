/*
 * Runs the combo as a count with a countdown. An order taken raises the count and refills the
 * countdown, and Update drains it and clears the combo at zero. Setting the count directly does
 * not start the countdown; only IncreaseCombo does.
 */
#include "level/outcome/ComboHandler.h"

#include <algorithm>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "level/clients/ClientsGroup.h"

namespace Zuzuvidi {

void ComboHandler::Construct(Engine::Container& container) {
    _clientsGroup = &container.Get<ClientsGroup>();
}

void ComboHandler::Initialize() {
    _isActive = false;
    _subscription = _clientsGroup->OrderTakenHandler.Subscribe([this](Client&) { IncreaseCombo(); });
    RefreshIndicators();
}

void ComboHandler::SetComboCount(int count) {
    _comboCount = std::clamp(count, 0, MaxCombo);
    RefreshIndicators();
}

void ComboHandler::IncreaseCombo() {
    _isActive = true;
    SetHookResting(kUpdate, false);
    SetComboCount(_comboCount + 1);
    // Refilled even when the count is already at its maximum, so further orders keep a full combo
    // alive.
    _timer = _comboTime;
}

void ComboHandler::ResetCombo() {
    SetComboCount(0);
    _isActive = false;
}

void ComboHandler::Update() {
    if (!_isActive) {
        SetHookResting(kUpdate, true);  // until the next order taken
        return;
    }
    // Time drains every frame, though expiry is acted on only at a refresh; an order taken in
    // between still saves the combo.
    _timer -= GetTime().DeltaTime();
    if (GetTime().FrameCount() % 5 != 0) {
        return;
    }
    // With 1.5 of 3 seconds left the fill is 0.5; a zero combo time gives 0 instead of a division
    // by zero.
    _timerFill = _comboTime > 0.0f ? std::max(0.0f, _timer / _comboTime) : 0.0f;
    if (_timerImage != nullptr) {
        _timerImage->SetFillAmount(_timerFill);
    }
    if (_timer <= 0.0f) {
        ResetCombo();
    }
}

void ComboHandler::RefreshIndicators() {
    for (std::size_t i = 0; i < _indicators.size(); ++i) {
        if (_indicators[i] != nullptr) {
            _indicators[i]->GetGameObject().SetActive(static_cast<int>(i) < _comboCount);
        }
    }
}

}  // namespace Zuzuvidi
