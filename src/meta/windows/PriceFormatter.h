#pragma once
// A price as the player reads it: rich text with an inline sprite tag per currency and its amount
// (`<sprite="Glimbleberry" index=0>15`, a line break between the two currencies), or the localised "free"
// text when nothing is to pay.

#include <string>

#include "common/EnumedArray.h"
#include "common/Enums.h"

namespace Nixa::Localization {
class LocalizationManager;
}

namespace Zuzuvidi::UI {

class PriceFormatter {
public:
    static std::string GetPriceString(const EnumedArray<int, Resource>& price,
                                      const Nixa::Localization::LocalizationManager& texts);
    static std::string GetPriceString(Resource resource, int price,
                                      const Nixa::Localization::LocalizationManager& texts);
    static constexpr const char* FreeKey = "ui_free";
};

}  // namespace Zuzuvidi::UI
