/*
 * Caches the chosen assistant with its level and answers the bonus getters from the grade table.
 * Refresh fills the cache at start and on each level's initialisation; the getters only read it,
 * so a change of assistant counts from the next Refresh. Each getter asks GradeValue for one
 * assistant, so at most one of the three bonuses is above 0 at a time.
 */
#include "level/boosters/AssistEffectHandler.h"

#include "engine/Container.h"
#include "engine/Log.h"
#include "level/LevelFlowEvents.h"
#include "progress/ProgressManager.h"

namespace Zuzuvidi {

void AssistEffectHandler::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _flow = &container.Get<LevelFlowEvents>();
    // Optional: the session hands the assistants' table over with SetConfig instead.
    if (const auto* config = container.TryGet<AssistantsConfig>()) {
        _assistantsConfig = *config;
    }
}

void AssistEffectHandler::Start() {
    Refresh();
    _subscriptions += _flow->LevelInitializeHandler.Subscribe([this] { Refresh(); });
}

void AssistEffectHandler::Refresh() {
    _assist = _progressManager->GetCurrentAssist();
    _assistLevel = _progressManager->GetAssistLevel(_assist);
    if (_assist == GlimbleAssist::None) {
        return;
    }
    const auto& grades = _assistantsConfig.Grades(_assist);
    // This test only reports. GradeValue tests again on each call, because SetConfig can replace
    // the table after the level was read.
    if (_assistLevel < 0 || _assistLevel >= static_cast<int>(grades.size())) {
        // Saved data ahead of the content (or damaged): play on without the bonus rather than read past the
        // table.
        Engine::Log::Error(Engine::Log::Cat("AssistEffectHandler: level ", _assistLevel, " of ",
                                            EnumName(_assist), " outside its ", grades.size(),
                                            " grades; no bonus"));
    }
}

float AssistEffectHandler::GradeValue(GlimbleAssist assist) const {
    if (_assist != assist) {
        return 0.0f;
    }
    const auto& grades = _assistantsConfig.Grades(assist);
    if (_assistLevel < 0 || _assistLevel >= static_cast<int>(grades.size())) {
        return 0.0f;
    }
    return grades[static_cast<std::size_t>(_assistLevel)].Value();
}

float AssistEffectHandler::GetBonusCookingTime() const {
    // With SpeedUp chosen at level 1 and grades of 0.1 and 0.15, this gives 0.15 while the other
    // two getters give 0.
    return GradeValue(GlimbleAssist::SpeedUp);
}

float AssistEffectHandler::GetBonusWaitingTime() const {
    return GradeValue(GlimbleAssist::AddWaitingTime);
}

int AssistEffectHandler::GetBonusGlimbleberryReward() const {
    // The cast drops the fraction: a grade of 2.9 gives 2.
    return static_cast<int>(GradeValue(GlimbleAssist::BonusMoney));
}

}  // namespace Zuzuvidi
