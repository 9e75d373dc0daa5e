#pragma once
// The assistant window of the map: a portrait per assistant, the shown one's name, description, level and
// effect, the button that puts it to work and the one that raises its level for Sugar (or the maximum
// badge). The rules are AssistChoice's; the window draws its answers and passes the clicks on.

#include <array>
#include <memory>
#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Event.h"
#include "meta/assists/AssistChoice.h"
#include "meta/windows/BaseWindow.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::UI {

class AssistantToggle;
class NotEnoughPopup;

class AssistWindow : public BaseWindow {
public:
    // Raised each time the window is shown.
    Engine::Event<> OpenAssistWindowHandler;

    // [0] the activate button while the shown assistant is not the one in use, [1] while it is.
    std::array<std::string, 2> _buttonSprites;
    Engine::Button* _activateButton = nullptr;
    Engine::Text* _activateButtonText = nullptr;
    Engine::Image* _buttonImage = nullptr;
    Engine::Button* _upgradeBtn = nullptr;
    Engine::GameObject* _maxImage = nullptr;
    Engine::Text* _assistNameText = nullptr;
    Engine::Text* _descriptionText = nullptr;
    Engine::Text* _currentGradeText = nullptr;
    Engine::Text* _levelText = nullptr;
    Engine::Text* _nextGradeText = nullptr;
    Engine::Text* _upgradePriceText = nullptr;
    Engine::Image* _assistEffectImage = nullptr;
    EnumedArray<Engine::GameObject*, GlimbleAssist> _checkmarks =
        EnumedArray<Engine::GameObject*, GlimbleAssist>::Create();
    EnumedArray<std::string, GlimbleAssist> _icons = EnumedArray<std::string, GlimbleAssist>::Create();
    EnumedArray<AssistantToggle*, GlimbleAssist> _toggles =
        EnumedArray<AssistantToggle*, GlimbleAssist>::Create();

    Engine::Button* ActivateButton() const { return _activateButton; }
    Engine::Button* UpgradeBtn() const { return _upgradeBtn; }
    const AssistChoice& Choice() const { return *_choice; }

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Show() override;
    void OnAssistToggleClick(GlimbleAssist assist);
    void OnActivateAssistClick();
    void OnUpgradeClick();
    void DrawCheckmark();

private:
    void ShowAssistantInfo(const AssistInfo& info);

    std::unique_ptr<AssistChoice> _choice;
    NotEnoughPopup* _notEnoughPopup = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::UI
