/*
 * Lists the text keys the offers look up in code and fills counts into strings.
 */
#include "meta/offers/OfferTexts.h"

#include "meta/offers/RavavudOzivizShopButton.h"
#include "meta/offers/RavavudOzivizsController.h"

namespace Zuzuvidi::RavavudOzivizsOffer {

std::vector<std::string> TextKeys() {
    return {RavavudOzivizsController::CollectKey, RavavudOzivizsController::AdKey,
            RavavudOzivizShopButton::CollectKey, RavavudOzivizShopButton::LockKey};
}

std::string ReplaceCount(std::string text, int count) {
    static constexpr std::string_view Placeholder = "{count}";
    const std::string number = std::to_string(count);
    // The search resumes behind the inserted number, so an insertion is not scanned again:
    // "{count} of {count}" with 3 becomes "3 of 3".
    for (auto at = text.find(Placeholder); at != std::string::npos;
         at = text.find(Placeholder, at + number.size())) {
        text.replace(at, Placeholder.size(), number);
    }
    return text;
}

}  // namespace Zuzuvidi::RavavudOzivizsOffer
