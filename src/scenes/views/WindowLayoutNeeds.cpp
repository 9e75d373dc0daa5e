/*
 * Holds, for each window layout, the widgets its window relies on, and the text keys the windows
 * look up by name. Both are plain data: a caller walks the pairs, takes the layout's name from the
 * first half and compares that layout with the paths in the second.
 */
#include "scenes/views/WindowLayoutNeeds.h"

namespace Zuzuvidi::Views {

using Part = UiWidgetNeed::Part;

// Paths are written in full from the window's root object, which is itself the first need of each
// layout. A widget renamed in a layout must be renamed here too. The table is built on the first
// call and shared afterwards. Layout names are C strings, so compare their characters, not their
// pointers.
const std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>>& WindowLayoutNeeds() {
    static const std::vector<std::pair<const char*, std::vector<UiWidgetNeed>>> needs{
        {"win",
         {{"WinWindow", Part::Object},
          {"WinWindow/Panel/Level", Part::Text},
          {"WinWindow/Panel/Berries/Count", Part::Text},
          {"WinWindow/Panel/Sugar", Part::Object},
          {"WinWindow/Panel/Sugar/Count", Part::Text},
          {"WinWindow/Panel/Bonus", Part::Button},
          {"WinWindow/Panel/Continue", Part::Button}}},
        {"lose",
         {{"LoseWindow", Part::Object},
          {"LoseWindow/Panel/GoalIcon", Part::Image},
          {"LoseWindow/Panel/GoalBar/Fill", Part::Image},
          {"LoseWindow/Panel/GoalText", Part::Text},
          {"LoseWindow/Panel/Money/Text", Part::Text},
          {"LoseWindow/Panel/Continue", Part::Button},
          {"LoseWindow/Panel/Continue/Price", Part::Text},
          {"LoseWindow/Panel/Continue/Bonus", Part::Text},
          {"LoseWindow/Panel/Continue/BonusIcon", Part::Image},
          {"LoseWindow/Panel/ContinueForAd", Part::Button},
          {"LoseWindow/Panel/ContinueForAd/Bonus", Part::Text},
          {"LoseWindow/Panel/ContinueForAd/BonusIcon", Part::Image},
          {"LoseWindow/Panel/Retry", Part::Button},
          {"LoseWindow/Panel/Close", Part::Button}}},
        {"pause",
         {{"PausePopup", Part::Object},
          {"PausePopup/Panel/Map", Part::Button},
          {"PausePopup/Panel/Retry", Part::Button},
          {"PausePopup/Panel/Sound", Part::Button},
          {"PausePopup/Panel/Sound/Off", Part::Object},
          {"PausePopup/Panel/Music", Part::Button},
          {"PausePopup/Panel/Music/Off", Part::Object},
          {"PausePopup/Panel/HideButton", Part::Button}}},
        {"confirm",
         {{"ExitConfirmationWindow", Part::Object},
          {"ExitConfirmationWindow/Panel/ExitButton", Part::Button},
          {"ExitConfirmationWindow/Panel/HideButton", Part::Button}}},
        {"aderror",
         {{"RewardedAdErrorWindow", Part::Object}, {"RewardedAdErrorWindow/Panel/HideButton", Part::Button}}},
    };
    return needs;
}

// Returns a new vector on each call. The key "ui_max" is also in UpgradeShopTextKeys, so a caller
// that joins the two lists gets it twice.
std::vector<std::string> WindowTextKeys() {
    return {"ui_free",           "ui_lvl",       "ui_lvl_b",          "ui_max",
            "ui_life_txt",       "ui_life_full", "booster_shop_soon", "briefing_unlock",
            "briefing_no_bonus", "no_lives"};
}

}  // namespace Zuzuvidi::Views
