#pragma once
// How the player pays for a product. A buyer only decides whether the payment is made; what the player gets
// is the product's processor's business.
//
// - GameResourceBuyer: a price in the two currencies, spent all or nothing from the wallet.
// - RewardVideoBuyer: adverts watched before the purchase, so buying itself always succeeds.
// - StoreBuyer: a real-money price. This version has no store to pay through, so it shows its price and, on a
//   tap, a notice that the purchase is not available; it never succeeds, so nothing is ever granted for free.

#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "meta/shop/ShopServices.h"

namespace Zuzuvidi::Shop {

class Buyer {
public:
    virtual ~Buyer() = default;

    virtual void Inject(const ShopServices& services) { _services = &services; }
    // True when the payment was made.
    virtual bool TryBuy() { return false; }
    // What the player is told after TryBuy failed.
    virtual void BuyError() {}
    virtual bool IsFree() const { return _isFree; }
    virtual void SetIsFree(bool value) { _isFree = value; }
    // The price as the price label shows it; a plain buyer has none (throws std::logic_error).
    virtual std::string GetPriceString() const;

protected:
    // Throws std::logic_error naming the missing service when the buyer was not injected.
    const ShopServices& Services() const;

private:
    const ShopServices* _services = nullptr;
    bool _isFree = false;
};

class GameResourceBuyer : public Buyer {
public:
    GameResourceBuyer(int berryPrice, int sugarPrice) : _berryPrice(berryPrice), _sugarPrice(sugarPrice) {}

    bool TryBuy() override;
    void BuyError() override;
    bool IsFree() const override { return _berryPrice == 0 && _sugarPrice == 0; }
    std::string GetPriceString() const override;

    EnumedArray<int, Resource> Price() const;

private:
    int _berryPrice = 0;
    int _sugarPrice = 0;
};

class RewardVideoBuyer : public Buyer {
public:
    RewardVideoBuyer(int price, int secondsInterval) : _price(price), SecondsInterval(secondsInterval) {}

    bool TryBuy() override { return true; }
    bool IsFree() const override { return true; }
    std::string GetPriceString() const override;

    // Adverts to watch per purchase.
    int Price() const { return _price; }

private:
    int _price = 1;

public:
    // Cool-down after a purchase, in seconds.
    int SecondsInterval = 0;
};

class StoreBuyer : public Buyer {
public:
    explicit StoreBuyer(std::string priceKey) : _priceKey(std::move(priceKey)) {}

    bool TryBuy() override { return false; }
    void BuyError() override;
    std::string GetPriceString() const override;
    const std::string& PriceKey() const { return _priceKey; }

private:
    // Localisation key of the price as the store would charge it in the player's language.
    std::string _priceKey;
};

}  // namespace Zuzuvidi::Shop
