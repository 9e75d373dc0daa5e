#pragma once
// The shop's currency packs and mixed packs: the price (or the free label), the currencies the pack holds,
// formatted like a price, and for a mixed pack how many of each booster. A tap on the buy button buys it.
// A pack paid with adverts has no buy button of its own: its advert button buys it. A pack that is granted
// plays its flight when one is set (the pack's currency flying to the shop's counters).

#include <functional>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::Shop {
class MegaPackProduct;
class Product;
class ResourcesProduct;
}  // namespace Zuzuvidi::Shop

namespace Zuzuvidi::UI {

// What both pack views share: the price, the free label, the contents and the buy button.
class PackProductView : public Engine::Component {
public:
    // Set on the scene; the price label, the buy button and the flight may be absent.
    Engine::Text* _priceText = nullptr;
    Engine::Text* _countText = nullptr;
    Engine::GameObject* _freeLabel = nullptr;
    Engine::Button* _buyButton = nullptr;
    std::function<void()> _flyingIcons;

    void Construct(Engine::Container& container) override;
    void Start() override;
    void OnDestroy() override;

    void Buy();

protected:
    virtual Shop::Product* ShownProduct() const = 0;
    virtual const EnumedArray<int, Resource>* ShownResources() const = 0;
    const Nixa::Localization::LocalizationManager& Texts() const { return *_texts; }

private:
    const Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscription _click;
};

class ResourcePackProductView : public PackProductView {
public:
    Shop::ResourcesProduct* _booster = nullptr;

protected:
    Shop::Product* ShownProduct() const override;
    const EnumedArray<int, Resource>* ShownResources() const override;
};

class MegaPackProductView : public PackProductView {
public:
    Shop::MegaPackProduct* _product = nullptr;
    EnumedArray<Engine::Text*, Boosters> _boosterCountTexts = EnumedArray<Engine::Text*, Boosters>::Create();
    // The hint that adverts can pay for the pack, shown only where the game runs in a web browser.
    Engine::GameObject* watchForAdText = nullptr;
    bool _isWebBuild = false;

    void Start() override;

protected:
    Shop::Product* ShownProduct() const override;
    const EnumedArray<int, Resource>* ShownResources() const override;
};

}  // namespace Zuzuvidi::UI
