#pragma once
// The cake booster in play: one tap refills every client's patience and spends one cake from the stock. Shows
// the stock and is clickable only while there is some.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Zuzuvidi {
class ClientsGroup;
class Level;
class ProgressManager;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class CakeButton : public Engine::Component {
public:
    // Authored: the looks shown while the button can and cannot be used.
    Engine::GameObject* enabledImage = nullptr;
    Engine::GameObject* disabledImage = nullptr;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override { _subscription.Reset(); }

    // The button's click: only with a cake in stock.
    void OnClick();
    void Refresh();

    int Count() const { return _count; }
    const std::string& CountText() const { return _countText; }
    bool Interactable() const { return _interactable; }

private:
    std::string _countText;
    bool _interactable = false;
    ProgressManager* _progressManager = nullptr;
    ClientsGroup* _clientsGroup = nullptr;
    Level* _level = nullptr;
    int _count = 0;
    Engine::Subscription _subscription;
};

}  // namespace Zuzuvidi::UI
