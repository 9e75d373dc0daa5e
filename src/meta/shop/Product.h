#pragma once
// A product of the shop: a name that identifies it, a buyer that takes the payment and a processor that
// grants the contents. Products hold no purchase state.

#include <functional>
#include <memory>
#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"
#include "meta/shop/Buyer.h"
#include "meta/shop/ProductProcessor.h"

namespace Zuzuvidi::Shop {

class Product {
public:
    Product(std::string name, std::unique_ptr<Buyer> buyer, std::unique_ptr<ProductProcessor> processor);
    virtual ~Product() = default;
    Product(const Product&) = delete;
    Product& operator=(const Product&) = delete;

    const std::string& Name() const { return _name; }
    Buyer& GetBuyer() const { return *_buyer; }
    ProductProcessor& Processor() const { return *_processor; }
    void Inject(const ShopServices& services);

    // Takes the payment, then grants the contents and calls back; on a refused payment the buyer tells the
    // player why. Both outcomes are logged with the product's name.
    bool Buy(const std::function<void()>& callback = {});

private:
    std::string _name;
    std::unique_ptr<Buyer> _buyer;
    std::unique_ptr<ProductProcessor> _processor;
};

class BoosterProduct : public Product {
public:
    using Product::Product;
    Boosters Booster = Boosters::InstantCooking;
    int Count = 0;
};

class ResourcesProduct : public Product {
public:
    using Product::Product;
    const EnumedArray<int, Resource>& Resources() const { return _resources; }
    EnumedArray<int, Resource> _resources = EnumedArray<int, Resource>::Create();
};

class MegaPackProduct : public Product {
public:
    using Product::Product;
    EnumedArray<int, Zuzuvidi::Boosters> Boosters = EnumedArray<int, Zuzuvidi::Boosters>::Create();
    EnumedArray<int, Resource> Resources = EnumedArray<int, Resource>::Create();
    bool disableAds = true;
};

}  // namespace Zuzuvidi::Shop
