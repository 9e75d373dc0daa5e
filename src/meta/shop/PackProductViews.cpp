/*
 * Shows currency packs and mixed packs through one shared Start and Buy. The base class asks its
 * subclass for the product and its currencies, then fills the labels and connects the button.
 * Construct must run before Start, which formats the contents with the text tables.
 */
#include "meta/shop/PackProductViews.h"

#include <string>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "meta/shop/Product.h"
#include "meta/windows/PriceFormatter.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {

void PackProductView::Construct(Engine::Container& container) {
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
}

void PackProductView::Start() {
    // Both subclasses return null from ShownProduct and ShownResources together, so this one test
    // also covers the dereference of the currencies below. A new subclass must keep the two in
    // step.
    Shop::Product* product = ShownProduct();
    if (product == nullptr) {
        return;
    }
    if (_buyButton != nullptr) {
        _click = _buyButton->AddListener([this] { Buy(); });
    }
    if (_priceText != nullptr) {
        _priceText->SetText(product->GetBuyer().GetPriceString());
    }
    if (_countText != nullptr) {
        _countText->SetText(PriceFormatter::GetPriceString(*ShownResources(), *_texts));
    }
    // Shown for a free pack; a paid pack keeps the label as the layout has it.
    if (_freeLabel != nullptr && product->GetBuyer().IsFree()) {
        _freeLabel->SetActive(true);
    }
}

void PackProductView::OnDestroy() {
    _click.Reset();
}

void PackProductView::Buy() {
    if (Shop::Product* product = ShownProduct()) {
        product->Buy(_flyingIcons);
    }
}

Shop::Product* ResourcePackProductView::ShownProduct() const {
    return _booster;
}

// Points into the product, so the result is valid only as long as the product is.
const EnumedArray<int, Resource>* ResourcePackProductView::ShownResources() const {
    return _booster != nullptr ? &_booster->Resources() : nullptr;
}

void MegaPackProductView::Start() {
    PackProductView::Start();
    // Tested again because the early return in the base Start does not end this method.
    if (_product == nullptr) {
        return;
    }
    for (Boosters booster : AllValues<Boosters>()) {
        // Boosters without a label are skipped; one with a label shows its count even at zero, as
        // "x0".
        if (Engine::Text* label = _boosterCountTexts.GetValue(booster)) {
            label->SetText("x" + std::to_string(_product->Boosters.GetValue(booster)));
        }
    }
    if (watchForAdText != nullptr) {
        // Set either way, so the hint is also hidden outside a web build, whatever the layout has.
        watchForAdText->SetActive(_isWebBuild);
    }
}

Shop::Product* MegaPackProductView::ShownProduct() const {
    return _product;
}

const EnumedArray<int, Resource>* MegaPackProductView::ShownResources() const {
    return _product != nullptr ? &_product->Resources : nullptr;
}

}  // namespace Zuzuvidi::UI
