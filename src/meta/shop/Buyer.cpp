/*
 * Carries out payment and price display for the kinds of buyer. Inject has to come before any call
 * that uses the shop's services. A missing wallet or text table throws, while a missing notice
 * callback is skipped, so a failed payment can pass without a message.
 */
#include "meta/shop/Buyer.h"

#include <stdexcept>

#include "meta/windows/PriceFormatter.h"
#include "progress/resources/ResourceStorage.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::Shop {

std::string Buyer::GetPriceString() const {
    throw std::logic_error("Buyer: a plain buyer has no price to show");
}

const ShopServices& Buyer::Services() const {
    if (_services == nullptr) {
        throw std::logic_error("Buyer: used before the shop's services were handed to it");
    }
    return *_services;
}

namespace {

// Turns a null service into an error that names it, instead of a null dereference further on.
template <typename T>
T& RequiredService(T* service, const char* what) {
    if (service == nullptr) {
        throw std::logic_error(std::string("Buyer: the shop was given no ") + what);
    }
    return *service;
}

}  // namespace

EnumedArray<int, Resource> GameResourceBuyer::Price() const {
    auto price = EnumedArray<int, Resource>::Create();
    price.SetValue(Resource::Glimbleberry, _berryPrice);
    price.SetValue(Resource::Sugar, _sugarPrice);
    return price;
}

// The wallet's answer is returned as it is, so false means that the price was not taken.
bool GameResourceBuyer::TryBuy() {
    return RequiredService(Services().storage, "wallet").SubtractResources(Price());
}

void GameResourceBuyer::BuyError() {
    if (Services().showNotEnough) {
        Services().showNotEnough();
    }
}

std::string GameResourceBuyer::GetPriceString() const {
    return UI::PriceFormatter::GetPriceString(Price(), RequiredService(Services().texts, "text tables"));
}

// Shows the word for free, not the number of adverts; Price() gives that number.
std::string RewardVideoBuyer::GetPriceString() const {
    return RequiredService(Services().texts, "text tables").GetString(UI::PriceFormatter::FreeKey);
}

void StoreBuyer::BuyError() {
    if (Services().showNotAvailable) {
        Services().showNotAvailable();
    }
}

// The price is text looked up by key, not an amount calculated here.
std::string StoreBuyer::GetPriceString() const {
    return RequiredService(Services().texts, "text tables").GetString(_priceKey);
}

}  // namespace Zuzuvidi::Shop
