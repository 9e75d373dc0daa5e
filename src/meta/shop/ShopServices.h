#pragma once
// What the shop's buyers and processors are handed by the scene that owns them: the run's progress and
// wallet, the text tables, and the few reactions a purchase can trigger. A reaction left empty is simply
// skipped (a run without an advertising controller has no adverts to turn off).

#include <functional>
#include <string>

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi {
class ProgressManager;
class ResourceStorage;
}  // namespace Zuzuvidi

namespace Zuzuvidi::Shop {

struct ShopServices {
    ProgressManager* progress = nullptr;
    ResourceStorage* storage = nullptr;
    const Nixa::Localization::LocalizationManager* texts = nullptr;
    // The not-enough popup, shown with empty analytics messages.
    std::function<void()> showNotEnough;
    // The notice that real-money purchases cannot be made in this version.
    std::function<void()> showNotAvailable;
    // (element text, second text) of a tapped interface element.
    std::function<void(const std::string&, const std::string&)> logUiElementClicked;
    // Turns interstitial adverts off for good.
    std::function<void()> disableAds;
};

}  // namespace Zuzuvidi::Shop
