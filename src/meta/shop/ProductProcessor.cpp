/*
 * Grants the contents of a paid product. Each Buy here first casts the product to the kind it can
 * grant, then fetches the service it needs, adds the contents and calls back last. A wrong kind or
 * a missing required service throws std::logic_error, and the callback is then not run.
 */
#include "meta/shop/ProductProcessor.h"

#include <stdexcept>
#include <string>

#include "common/EnumTraits.h"
#include "meta/shop/Product.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::Shop {
namespace {

// The pointer form of dynamic_cast yields null on a mismatch, which allows an error naming both
// processor and product instead of a bare std::bad_cast.
template <typename P>
const P& As(const Product& product, const char* processor) {
    const auto* typed = dynamic_cast<const P*>(&product);
    if (typed == nullptr) {
        throw std::logic_error(std::string(processor) + " cannot grant product '" + product.Name() + "'");
    }
    return *typed;
}

template <typename T>
T& Required(T* service, const char* what) {
    if (service == nullptr) {
        throw std::logic_error(std::string("ProductProcessor: the shop was given no ") + what);
    }
    return *service;
}

// An empty std::function throws when called, and Product::Buy passes one by default.
void Finish(const std::function<void()>& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

const ShopServices& ProductProcessor::Services() const {
    if (_services == nullptr) {
        throw std::logic_error("ProductProcessor: used before the shop's services were handed to it");
    }
    return *_services;
}

void BoosterProductProcessor::Buy(const Product& product, const std::function<void()>& callback) {
    const auto& pack = As<BoosterProduct>(product, "BoosterProductProcessor");
    Required(Services().progress, "progress").AddBoosterCount(pack.Booster, pack.Count);
    // The logging hook is optional, unlike progress: when unset, the boosters are still granted.
    if (Services().logUiElementClicked) {
        Services().logUiElementClicked("boosterShop_" + std::string(EnumName(pack.Booster)),
                                       "ingameCurrency");
    }
    Finish(callback);
}

void ResourceProductProcessor::Buy(const Product& product, const std::function<void()>& callback) {
    const auto& pack = As<ResourcesProduct>(product, "ResourceProductProcessor");
    Required(Services().storage, "wallet").AddResources(pack.Resources());
    Finish(callback);
}

void MegapackProcessor::Buy(const Product& product, const std::function<void()>& callback) {
    const auto& pack = As<MegaPackProduct>(product, "MegapackProcessor");
    Required(Services().storage, "wallet").AddResources(pack.Resources);
    auto& progress = Required(Services().progress, "progress");
    // Casting the index to Boosters relies on the enum running from 0 without gaps.
    for (int i = 0; i < EnumCount<Boosters>; ++i) {
        const auto booster = static_cast<Boosters>(i);
        progress.AddBoosterCount(booster, pack.Boosters.GetValue(booster));
    }
    // Both conditions are needed, as the pack may leave adverts on and the hook may be unset.
    if (pack.disableAds && Services().disableAds) {
        Services().disableAds();
    }
    Finish(callback);
}

}  // namespace Zuzuvidi::Shop
