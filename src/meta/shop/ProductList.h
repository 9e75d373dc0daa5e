#pragma once
// The shop's catalogue (content/shop/products.json): every product with its buyer and processor named by
// type, each with its own fields. The loader checks every product and reports each fault with its path:
// unknown types, a processor that cannot grant that kind of product, negative prices or counts, a pack with
// nothing in it, duplicate names.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "meta/shop/Product.h"

namespace Zuzuvidi::Shop {

class ProductList {
public:
    std::vector<std::unique_ptr<Product>> Products;

    // Hands the services to every product's buyer and processor.
    void Inject(const ShopServices& services);
    // Nothing when no product has that name.
    Product* Find(std::string_view name) const;
    // The localisation keys the catalogue's products show (real-money prices, the not-available notice).
    std::vector<std::string> TextKeys() const;
};

inline constexpr const char* NotAvailableKey = "shop_not_available";

inline constexpr std::string_view ProductListAddress = "shop/products.json";

// Reads and checks the catalogue; nothing when any error was found.
std::optional<ProductList> LoadProductList(std::string_view text, const std::string& address,
                                           Engine::ContentErrors& errors);

}  // namespace Zuzuvidi::Shop
