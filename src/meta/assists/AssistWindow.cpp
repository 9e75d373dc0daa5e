/*
 * Draws the answers of AssistChoice and turns clicks into calls on it. Construct builds the model,
 * Awake connects the buttons and toggles, and Show has the model pick an assistant before its
 * details are drawn. Picking, activating and a successful upgrade all redraw through
 * ShowAssistantInfo, while the check marks are redrawn on opening and activating. Widgets are set
 * on the scene and tested for null before use, so a scene may leave some out.
 */
#include "meta/assists/AssistWindow.h"

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/boosters/AssistantsConfig.h"
#include "meta/assists/AssistantToggle.h"
#include "meta/windows/NotEnoughPopup.h"
#include "meta/windows/PriceFormatter.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void AssistWindow::Construct(Engine::Container& container) {
    BaseWindow::Construct(container);
    // Analytics may be absent: AssistChoice takes a null pointer for it and then sends no upgrade
    // event.
    _choice = std::make_unique<AssistChoice>(
        container.Get<const AssistantsConfig>(), container.Get<ProgressManager>(),
        container.Get<ResourceStorage>(), container.TryGet<IWindowAnalytics>());
    _notEnoughPopup = container.TryGet<NotEnoughPopup>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void AssistWindow::Awake() {
    BaseWindow::Awake();
    if (_activateButton != nullptr) {
        _subscriptions += _activateButton->AddListener([this] { OnActivateAssistClick(); });
    }
    if (_upgradeBtn != nullptr) {
        _subscriptions += _upgradeBtn->AddListener([this] { OnUpgradeClick(); });
    }
    for (AssistantToggle* toggle : _toggles) {
        if (toggle != nullptr) {
            _subscriptions += toggle->OnGlimbleToggleChangedEvent.Subscribe(
                [this](GlimbleAssist assist) { OnAssistToggleClick(assist); });
        }
    }
}

void AssistWindow::OnDestroy() {
    // The listeners capture this, so they are cleared before the base window is torn down.
    _subscriptions.Clear();
    BaseWindow::OnDestroy();
}

void AssistWindow::Show() {
    BaseWindow::Show();
    DrawCheckmark();
    // The reference points into the model, so if preselecting the toggle leads to another Select,
    // the draw below still shows what the model then holds.
    const AssistInfo& info = _choice->Open();
    if (AssistantToggle* toggle = _toggles.GetValue(info.Assist)) {
        toggle->PreSelectToggle();
    }
    ShowAssistantInfo(info);
    // Raised last, so subscribers find the model chosen and the details already drawn.
    OpenAssistWindowHandler.Invoke();
}

void AssistWindow::OnAssistToggleClick(GlimbleAssist assist) {
    // When Select refuses an assistant it returns the info unchanged, and the one already on show
    // is simply drawn again.
    ShowAssistantInfo(_choice->Select(assist));
}

void AssistWindow::OnActivateAssistClick() {
    ShowAssistantInfo(_choice->Activate());
    // The model has saved the new assistant by now, so the mark moves to it. Picking a portrait
    // alone does not move the mark.
    DrawCheckmark();
}

void AssistWindow::OnUpgradeClick() {
    switch (_choice->Upgrade()) {
        case UpgradeResult::Upgraded:
            ShowAssistantInfo(_choice->Info());
            break;
        case UpgradeResult::NotEnoughSugar:
            if (_notEnoughPopup != nullptr) {
                _notEnoughPopup->Show("", "");
            }
            break;
        // The upgrade button is hidden at the last grade, and this answer comes with nothing spent
        // or changed, so there is nothing to redraw.
        case UpgradeResult::AtMaximum:
            break;
    }
}

void AssistWindow::DrawCheckmark() {
    const GlimbleAssist marked = _choice->Checkmarked();
    for (GlimbleAssist assist :
         {GlimbleAssist::SpeedUp, GlimbleAssist::AddWaitingTime, GlimbleAssist::BonusMoney}) {
        if (Engine::GameObject* mark = _checkmarks.GetValue(assist)) {
            // Each mark is set on or off in the same pass, so the former one goes out as the new
            // one lights; with None in use all three are off.
            mark->SetActive(assist == marked);
        }
    }
}

void AssistWindow::ShowAssistantInfo(const AssistInfo& info) {
    // Labels go through this null check. The level label adds 1 to the zero-based level, so Level
    // 2 is read as 3.
    const auto set = [](Engine::Text* label, const std::string& text) {
        if (label != nullptr) {
            label->SetText(text);
        }
    };
    set(_descriptionText, _texts->GetString(info.DescriptionKey));
    set(_assistNameText, _texts->GetString(info.NameKey));
    set(_levelText, _texts->GetString("ui_lvl") + " " + std::to_string(info.Level + 1));
    set(_currentGradeText, _texts->GetString(info.EffectKey) + " " + info.ValueForUser);
    // The line under the effect tells what training gives: the next level's effect, named as such, so it
    // never reads as the current effect a second time (the first grade's gain equals its effect).
    set(_nextGradeText, info.CanUpgrade
                            ? _texts->GetString("ui_assist_next_level") + " " + info.NextValueForUser
                            : std::string());
    if (_upgradeBtn != nullptr) {
        // The button and the maximum badge take opposite values of one flag, so the two are not
        // shown together.
        _upgradeBtn->GetGameObject().SetActive(info.CanUpgrade);
    }
    if (_maxImage != nullptr) {
        _maxImage->SetActive(!info.CanUpgrade);
    }
    // At the last grade the model gives a Price of 0; skipping the label keeps that zero from
    // being written as a price.
    if (info.CanUpgrade) {
        set(_upgradePriceText, PriceFormatter::GetPriceString(Resource::Sugar, info.Price, *_texts));
    }
    if (_assistEffectImage != nullptr) {
        _assistEffectImage->SetSprite(_icons.GetValue(info.Assist));
    }
    if (_buttonImage != nullptr) {
        // The sprite follows the same flag as the button's state and text below, so all three
        // change together when an assistant is activated.
        _buttonImage->SetSprite(_buttonSprites[info.IsChosen ? 1 : 0]);
    }
    if (_activateButton != nullptr) {
        _activateButton->SetInteractable(!info.IsChosen);
    }
    set(_activateButtonText, _texts->GetString(info.ActivateTextKey));
}

}  // namespace Zuzuvidi::UI
