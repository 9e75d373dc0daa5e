/*
 * Turns an amount into a sprite tag followed by the number, and falls back to the localised free
 * text when no positive amount is left to show.
 */
#include "meta/windows/PriceFormatter.h"

#include "common/EnumTraits.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi::UI {
namespace {

std::string Tag(Resource resource, int amount) {
    return "<sprite=\"" + std::string(EnumName(resource)) + "\" index=0>" + std::to_string(amount);
}

}  // namespace

std::string PriceFormatter::GetPriceString(const EnumedArray<int, Resource>& price,
                                           const Nixa::Localization::LocalizationManager& texts) {
    std::string text;
    if (price.GetValue(Resource::Glimbleberry) > 0) {
        text = Tag(Resource::Glimbleberry, price.GetValue(Resource::Glimbleberry));
    }
    if (price.GetValue(Resource::Sugar) > 0) {
        // The break is added only after a first currency: 15 Glimbleberry and 3 Sugar give two
        // tags with a break between them, Sugar alone gives one tag and no break.
        text += (text.empty() ? "" : "<BR>") + Tag(Resource::Sugar, price.GetValue(Resource::Sugar));
    }
    return text.empty() ? texts.GetString(FreeKey) : text;
}

std::string PriceFormatter::GetPriceString(Resource resource, int price,
                                           const Nixa::Localization::LocalizationManager& texts) {
    // A negative price counts as free, just like zero.
    return price <= 0 ? texts.GetString(FreeKey) : Tag(resource, price);
}

}  // namespace Zuzuvidi::UI
