#pragma once
// The lasting bonus of the chosen assistant: shorter cooking (SpeedUp), longer patience (AddWaitingTime) or
// extra Glimbleberries on a win (BonusMoney), by the assistant's level in the grade table. A project-wide
// single instance; it reads the chosen assistant when it starts and again whenever a level initialises.

#include "common/Enums.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "level/boosters/AssistantsConfig.h"
#include "level/clients/ClientEffects.h"
#include "level/cooking/CookingEffects.h"

namespace Zuzuvidi {

class ProgressManager;
struct LevelFlowEvents;

class AssistEffectHandler : public Engine::Component, public ICookingAssist, public IPatienceAssist {
public:
    void Construct(Engine::Container& container) override;
    void Start() override;

    // The grade table; the handler keeps its own copy. Without one every bonus is 0.
    void SetConfig(const AssistantsConfig& config) { _assistantsConfig = config; }
    const AssistantsConfig& Config() const { return _assistantsConfig; }

    // A fraction of the cook time: cook time × (1 − value). 0 unless the assistant is SpeedUp.
    float GetBonusCookingTime() const override;
    // A fraction of the patience: patience × (1 + value). 0 unless the assistant is AddWaitingTime.
    float GetBonusWaitingTime() const override;
    // Whole Glimbleberries added to a win's reward. 0 unless the assistant is BonusMoney.
    int GetBonusGlimbleberryReward() const;

    GlimbleAssist Assist() const { return _assist; }
    int AssistLevel() const { return _assistLevel; }
    // Reads the chosen assistant and its level again.
    void Refresh();

private:
    // The grade's value at the current level of `assist`, 0 when another assistant is chosen or the level is
    // outside the table (logged once, when the assistant is read).
    float GradeValue(GlimbleAssist assist) const;

    AssistantsConfig _assistantsConfig;
    ProgressManager* _progressManager = nullptr;
    LevelFlowEvents* _flow = nullptr;
    GlimbleAssist _assist = GlimbleAssist::None;
    int _assistLevel = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi
