#pragma once
// The cake booster in play: one tap refills every client's patience and spends one cake from the stock. Shows
// the stock and is clickable only while there is some.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Zuzuvidi {
namespace Analytics {
class AnalyticsController;
}
struct LevelFlowEvents;
class ClientsGroup;
class Level;
class ProgressManager;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class CakeButton : public Engine::Component {
public:
    // Authored (each optional): the stock label, the button whose click uses a cake, and the looks shown
    // while the button can and cannot be used.
    Engine::Text* _countText = nullptr;
    Engine::Button* _btn = nullptr;
    Engine::GameObject* enabledImage = nullptr;
    Engine::GameObject* disabledImage = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override {
        _subscription.Reset();
        _clickSubscription.Reset();
    }

    // The button's click: only with a cake in stock.
    void OnClick();
    void Refresh();

    int Count() const { return _count; }
    const std::string& CountText() const { return _shownCount; }
    bool Interactable() const { return _interactable; }

private:
    std::string _shownCount;
    bool _interactable = false;
    ProgressManager* _progressManager = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    Level* _level = nullptr;
    LevelFlowEvents* _flow = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    int _count = 0;
    Engine::Subscription _subscription;
    Engine::Subscription _clickSubscription;
};

}  // namespace Zuzuvidi::UI
