/*
 * Keeps a cached copy of the cake stock and shows it on the label, button and images. Refresh
 * reads the stock from the progress manager at Start, at each level initialisation and after a
 * cake is spent. Construct must come before Start, which uses the injected objects at once.
 */
#include "level/outcome/CakeButton.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/LevelFlowEvents.h"
#include "level/boosters/BoostHandler.h"
#include "level/clients/ClientsGroup.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::UI {

void CakeButton::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _clientsGroup = &container.Get<ClientsGroup>();
    _level = &container.Get<Level>();
    _flow = &container.Get<LevelFlowEvents>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
}

void CakeButton::Start() {
    if (_btn != nullptr) {
        _clickSubscription = _btn->AddListener([this] { OnClick(); });
    }
    _subscription = _flow->LevelInitializeHandlerArgs.Subscribe([this](Level&) { Refresh(); });
    Refresh();
}

void CakeButton::Refresh() {
    _count = _progressManager->GetBoosterCount(Boosters::Cake);
    _shownCount = std::to_string(_count);
    _interactable = _count > 0;
    if (_countText != nullptr) {
        _countText->SetText(_shownCount);
    }
    if (_btn != nullptr) {
        _btn->SetInteractable(_interactable);
    }
    if (enabledImage != nullptr) {
        enabledImage->SetActive(_interactable);
    }
    if (disabledImage != nullptr) {
        disabledImage->SetActive(!_interactable);
    }
}

void CakeButton::OnClick() {
    // Tests the count cached by the last Refresh, so a direct call with no stock does nothing,
    // whatever the button's state.
    if (_count <= 0) {
        return;
    }
    _analytics->LogEquip("Cake", EquipTarget(*_level), true);
    // The stock drops before Refresh reads it: spending the last cake shows "0" and disables the
    // button before the clients are served.
    _progressManager->SubtractBoosterCount(Boosters::Cake);
    Refresh();
    _clientsGroup->UseCake();
}

}  // namespace Zuzuvidi::UI
