/*
 * Joins the text keys of the consent, advert, level, window, popup, offer and debrief code into
 * one list and adds a name key for each shipped language. Where a source offers a whole list, a
 * key added there arrives without a change here; the two advert hints are named one by one.
 */
#include "scenes/GameTextKeys.h"

#include "meta/assists/AssistChoice.h"
#include "meta/assists/ZuzuvidIelectionPopup.h"
#include "meta/debrief/DebriefLines.h"
#include "meta/offers/OfferTexts.h"
#include "scenes/views/LevelUiNeeds.h"
#include "scenes/views/WindowLayoutNeeds.h"
#include "services/ads/LocalAdOverlay.h"
#include "services/consent/ConsentTexts.h"
#include "services/localization/LocalizationManager.h"

namespace Zuzuvidi {

std::vector<Nixa::Localization::RequiredTextKey> GameTextKeys(
    const std::vector<Engine::SystemLanguage>& shippedLanguages) {
    std::vector<Nixa::Localization::RequiredTextKey> keys;
    for (std::string_view key : ConsentTexts::All) {
        keys.push_back({std::string(key), false});
    }
    for (const char* key : {LocalAdOverlay::RewardHintKey, LocalAdOverlay::InterstitialHintKey}) {
        keys.push_back({key, false});
    }
    for (const std::string& key : Views::LevelTextKeys()) {
        keys.push_back({key, false});
    }
    for (const std::string& key : Views::WindowTextKeys()) {
        keys.push_back({key, false});
    }
    for (const std::string& key : UI::ZuzuvidIelectionPopup::TextKeys()) {
        keys.push_back({key, false});
    }
    for (const std::string& key : UI::AssistChoice::TextKeys()) {
        keys.push_back({key, false});
    }
    for (const std::string& key : RavavudOzivizsOffer::TextKeys()) {
        keys.push_back({key, false});
    }
    // These texts carry a count, so they are pushed with the flag true, where the groups above
    // pass false.
    for (const std::string& key : Views::LevelCountedTextKeys()) {
        keys.push_back({key, true});
    }
    for (const auto& key : Debrief::DebriefTextKeys()) {
        keys.push_back(key);
    }
    for (Engine::SystemLanguage language : shippedLanguages) {
        keys.push_back({Nixa::Localization::LocalizationManager::LanguageNameKey(language), false});
    }
    // Nothing removes duplicates: a key named by two sources is in the list twice.
    return keys;
}

}  // namespace Zuzuvidi
