#pragma once
// What the player gets for a product once it is paid for. Each processor knows one kind of product; the
// catalogue loader pairs them, so a processor handed another kind is a programming fault (std::logic_error).

#include <functional>

#include "meta/shop/ShopServices.h"

namespace Zuzuvidi::Shop {

class Product;

class ProductProcessor {
public:
    virtual ~ProductProcessor() = default;
    void Inject(const ShopServices& services) { _services = &services; }
    // The base grants nothing.
    virtual void Buy(const Product& /*product*/, const std::function<void()>& /*callback*/) {}

protected:
    const ShopServices& Services() const;

private:
    const ShopServices* _services = nullptr;
};

// Adds the pack's boosters and reports the purchase as "boosterShop_<booster>" paid in game currency.
class BoosterProductProcessor : public ProductProcessor {
public:
    void Buy(const Product& product, const std::function<void()>& callback) override;
};

// Adds the pack's currencies to the wallet.
class ResourceProductProcessor : public ProductProcessor {
public:
    void Buy(const Product& product, const std::function<void()>& callback) override;
};

// Adds the pack's currencies, then every booster in enum order (zero counts too), then turns interstitial
// adverts off when the pack says so.
class MegapackProcessor : public ProductProcessor {
public:
    void Buy(const Product& product, const std::function<void()>& callback) override;
};

}  // namespace Zuzuvidi::Shop
