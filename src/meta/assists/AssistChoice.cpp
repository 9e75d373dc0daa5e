/*
 * Keeps one AssistInfo, _info, which Refresh rebuilds from the grade table and the saved progress.
 * Open and Select choose the assistant, while Activate and Upgrade change the saved state of the
 * one chosen; each refreshes after a successful change, so callers read a complete answer. The
 * returned references all point at _info, so a later call changes what they show. Open or Select
 * has to come before Upgrade, since CanUpgrade starts out false.
 */
#include "meta/assists/AssistChoice.h"

#include "common/EnumTraits.h"
#include "engine/Log.h"
#include "level/boosters/AssistantsConfig.h"
#include "meta/windows/WindowAnalytics.h"
#include "progress/ProgressManager.h"
#include "progress/resources/ResourceStorage.h"

namespace Zuzuvidi::UI {

AssistChoice::AssistChoice(const AssistantsConfig& config, ProgressManager& progress,
                           ResourceStorage& storage, IWindowAnalytics* analytics)
    : _config(&config), _progress(&progress), _storage(&storage), _analytics(analytics) {}

std::string AssistChoice::EffectKey(GlimbleAssist assist) {
    switch (assist) {
        case GlimbleAssist::SpeedUp:
            return "ui_assist_effect_speedup";
        case GlimbleAssist::AddWaitingTime:
            return "ui_assist_effect_waiting";
        case GlimbleAssist::BonusMoney:
            return "ui_assist_effect_berries";
        case GlimbleAssist::None:
            break;
    }
    return "";
}

std::vector<std::string> AssistChoice::TextKeys() {
    std::vector<std::string> keys{"ui_lvl", "ui_button_activ", "ui_button_activd"};
    for (GlimbleAssist assist :
         {GlimbleAssist::SpeedUp, GlimbleAssist::AddWaitingTime, GlimbleAssist::BonusMoney}) {
        // Refresh builds its head and text keys from the same ToIndex number; the two must stay in
        // step, or the window would ask for keys that this list lacks.
        const std::string number = std::to_string(ToIndex(assist));
        keys.push_back("ui_glimble_head" + number);
        keys.push_back("ui_glimble_txt" + number);
        keys.push_back(EffectKey(assist));
    }
    return keys;
}

const AssistInfo& AssistChoice::Open() {
    const GlimbleAssist current = _progress->GetCurrentAssist();
    return Select(current == GlimbleAssist::None ? GlimbleAssist::SpeedUp : current);
}

const AssistInfo& AssistChoice::Select(GlimbleAssist assist) {
    // A refused choice leaves _info as it was, so the former assistant stays on show. Without the
    // check, an empty table would make Refresh lower the level to -1 and read outside the grades.
    if (assist == GlimbleAssist::None || _config->Grades(assist).empty()) {
        Engine::Log::Error("Assists: no grades for assistant " + EnumToString(assist));
        return _info;
    }
    _info.Assist = assist;
    Refresh();
    return _info;
}

const AssistInfo& AssistChoice::Activate() {
    // Saved only when it differs, so activating the assistant already in use does not set it a
    // second time.
    if (_progress->GetCurrentAssist() != _info.Assist) {
        _progress->SetGlimbleAssist(_info.Assist);
    }
    Refresh();
    return _info;
}

UpgradeResult AssistChoice::Upgrade() {
    if (!_info.CanUpgrade) {
        return UpgradeResult::AtMaximum;
    }
    // The subtraction is both the test and the payment, and it comes before the level is raised,
    // so a level is never given without its price.
    if (!_storage->SubtractResource(Resource::Sugar, _info.Price)) {
        return UpgradeResult::NotEnoughSugar;
    }
    _progress->AddAssistLevel(_info.Assist);
    if (_analytics != nullptr) {
        // Refresh has not run yet, so _info.Level is still the level before the raise: from Level
        // 0 the event ends in "__1".
        _analytics->SendProgressionEvent(ProgressionStatus::Complete, "upgrade", "currentStation",
                                         "upgrade__glimblegineer__" + std::string(EnumName(_info.Assist)) +
                                             "__" + std::to_string(_info.Level + 1));
    }
    Refresh();
    return UpgradeResult::Upgraded;
}

GlimbleAssist AssistChoice::Checkmarked() const {
    return _progress->GetCurrentAssist();
}

void AssistChoice::Refresh() {
    const auto& grades = _config->Grades(_info.Assist);
    const int number = ToIndex(_info.Assist);
    int level = _progress->GetAssistLevel(_info.Assist);
    if (level < 0 || level >= static_cast<int>(grades.size())) {
        // A saved level beyond the table (a shorter table in a later build) shows the last grade.
        Engine::Log::Error("Assists: level " + std::to_string(level) + " of " +
                           std::string(EnumName(_info.Assist)) + " outside its " +
                           std::to_string(grades.size()) + " grades");
        // With 5 grades a saved level of 7 is shown as 4, and a negative one as 0. Only the local
        // value is corrected; the saved level stays as it is.
        level = level < 0 ? 0 : static_cast<int>(grades.size()) - 1;
    }
    const AssistGrade& grade = grades[static_cast<std::size_t>(level)];
    _info.Level = level;
    _info.NameKey = "ui_glimble_head" + std::to_string(number);
    _info.DescriptionKey = "ui_glimble_txt" + std::to_string(number);
    _info.EffectKey = EffectKey(_info.Assist);
    _info.ValueForUser = grade.ValueForUser();
    // With 5 grades, levels 0 to 3 can be raised and 4 cannot. The flag also guards the read of
    // level + 1 below.
    _info.CanUpgrade = level < static_cast<int>(grades.size()) - 1;
    // The price of a raise is kept on the grade being left, not on the one reached; the difference
    // text below is read from the same grade.
    _info.Price = _info.CanUpgrade ? grade.Price() : 0;
    _info.NextGradeDifference = _info.CanUpgrade ? grade.NextGradeDifference() : "";
    _info.NextValueForUser =
        _info.CanUpgrade ? grades[static_cast<std::size_t>(level) + 1].ValueForUser() : std::string();
    _info.IsChosen = _progress->GetCurrentAssist() == _info.Assist;
    _info.ActivateTextKey = _info.IsChosen ? "ui_button_activd" : "ui_button_activ";
}

}  // namespace Zuzuvidi::UI
