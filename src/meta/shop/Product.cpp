/*
 * Runs a purchase in two steps: the buyer is tried first, and the processor gets the product only
 * if that succeeds. Inject has to come before Buy, since it hands both parts their services.
 */
#include "meta/shop/Product.h"

#include <stdexcept>

#include "engine/Log.h"

namespace Zuzuvidi::Shop {

Product::Product(std::string name, std::unique_ptr<Buyer> buyer, std::unique_ptr<ProductProcessor> processor)
    : _name(std::move(name)), _buyer(std::move(buyer)), _processor(std::move(processor)) {
    // The other methods dereference both pointers unchecked, so a null one is refused here.
    if (!_buyer || !_processor) {
        throw std::invalid_argument("Product '" + _name + "' needs a buyer and a processor");
    }
}

void Product::Inject(const ShopServices& services) {
    _buyer->Inject(services);
    _processor->Inject(services);
}

bool Product::Buy(const std::function<void()>& callback) {
    if (_buyer->TryBuy()) {
        _processor->Buy(*this, callback);
        Engine::Log::Info(_name + " bought");
        return true;
    }
    Engine::Log::Info(_name + " not bought");
    _buyer->BuyError();
    return false;
}

}  // namespace Zuzuvidi::Shop
