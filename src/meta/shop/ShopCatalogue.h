#pragma once
// The map scene's products with the services their buyers and processors use. It sits on an object that
// stays active while the shop is closed, and lives as long as the scene, so the views and advert buttons can
// hold on to its products.

#include "engine/Component.h"
#include "meta/shop/ProductList.h"
#include "meta/shop/ShopServices.h"

namespace Zuzuvidi::Shop {

class ShopCatalogue : public Engine::Component {
public:
    ShopCatalogue(ProductList products, ShopServices services)
        : _products(std::move(products)), _services(std::move(services)) {
        _products.Inject(_services);
    }

    ProductList& Products() { return _products; }
    const ShopServices& Services() const { return _services; }

private:
    ProductList _products;
    ShopServices _services;
};

}  // namespace Zuzuvidi::Shop
