/*
 * Turns the moments picked by LevelMomentLog into localised lines when the level is lost. Refresh
 * copies the moments into _moments, and the lines, the buttons and the click handlers index that
 * one copy, so line, button and moment of the same index belong together.
 */
#include "meta/debrief/DebriefLines.h"

#include <cmath>

#include "common/EnumTraits.h"
#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/LevelEvents.h"
#include "meta/debrief/LevelMomentLog.h"
#include "meta/debrief/ShowMeWindow.h"
#include "services/localization/LocalizationManager.h"
#include "services/localization/TextTablesCheck.h"

namespace Zuzuvidi::Debrief {

std::vector<Nixa::Localization::RequiredTextKey> DebriefTextKeys() {
    std::vector<Nixa::Localization::RequiredTextKey> keys;
    for (const char* key : {"debrief_title", "debrief_moment", "debrief_none"}) {
        keys.push_back({key, false});
    }
    for (auto goal : AllValues<LevelBonusGoals>()) {
        // None stands for a level without a bonus goal, so it needs no text.
        if (goal != LevelBonusGoals::None) {
            keys.push_back({"debrief_bonus_" + std::string(EnumName(goal)), false});
        }
    }
    for (const char* key : {"debrief_clients_left", "debrief_idle", "debrief_burnt", "debrief_trashed"}) {
        keys.push_back({key, true});
    }
    return keys;
}

// The kind chooses the text for what happened, then debrief_moment joins it to the second. For
// Idle the count is the length in whole seconds; for clients, burnt and trashed dishes it is the
// number in the run.
std::string MomentText(const Moment& moment, const Nixa::Localization::LocalizationManager& texts) {
    std::string what;
    switch (moment.kind) {
        case MomentKind::BonusBroken:
            what = texts.GetString("debrief_bonus_" + std::string(EnumName(moment.bonusGoal)));
            break;
        case MomentKind::ClientsLeft:
            what = texts.GetCountString("debrief_clients_left", moment.count);
            break;
        case MomentKind::Idle:
            what = texts.GetCountString("debrief_idle", moment.count);
            break;
        case MomentKind::Burnt:
            what = texts.GetCountString("debrief_burnt", moment.count);
            break;
        case MomentKind::Trashed:
            what = texts.GetCountString("debrief_trashed", moment.count);
            break;
    }
    // Rounded down to the last full second: 41.9 is told as 41.
    const auto second = static_cast<long long>(std::floor(moment.time));
    return texts.Format("debrief_moment", {std::to_string(second), what});
}

void DebriefLines::Construct(Engine::Container& container) {
    _log = &container.Get<LevelMomentLog>();
    _texts = &container.Get<Nixa::Localization::LocalizationManager>();
    _lost = container.Get<LevelEvents>().WinLoseHandler.Subscribe([this](bool won) {
        if (!won) {
            Refresh();
        }
    });
}

void DebriefLines::Awake() {
    for (std::size_t i = 0; i < showMeButtons.size(); ++i) {
        _showMeClicks += showMeButtons[i]->AddListener([this, i] {
            // The bound is checked at the click, since Refresh may change the number of moments
            // while the handler keeps its index.
            if (showMeWindow != nullptr && i < _moments.size()) {
                showMeWindow->Open(_moments[i]);
            }
        });
    }
}

void DebriefLines::OnDestroy() {
    _lost.Reset();
    _showMeClicks.Clear();
}

void DebriefLines::Refresh() {
    // Kept as a copy, so a later click replays the moment its line tells even if the log has grown
    // since.
    _moments = _log->Moments();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string text;
        if (i < _moments.size()) {
            text = MomentText(_moments[i], *_texts);
        } else if (i == 0) {
            // Only the first line says that nothing stands out; the others stay empty and are
            // hidden below.
            text = _texts->GetString("debrief_none");
        }
        lines[i]->SetText(text);
        lines[i]->GetGameObject().SetActive(!text.empty());
    }
    // With a replay at hand and two moments, buttons 0 and 1 show and button 2 hides; without one
    // they are all hidden.
    const bool replayable = showMeWindow != nullptr && showMeWindow->Available();
    for (std::size_t i = 0; i < showMeButtons.size(); ++i) {
        showMeButtons[i]->GetGameObject().SetActive(replayable && i < _moments.size());
    }
}

}  // namespace Zuzuvidi::Debrief
