#pragma once
// What the assistant window shows and does, without the window: which assistant is on show, its level and
// grade, whether it can be raised and for how much Sugar, and which one carries the check mark. The window
// renders an AssistInfo and forwards its clicks here, so the rules run the same with or without a screen.

#include <string>
#include <vector>

#include "common/Enums.h"

namespace Zuzuvidi {
class AssistantsConfig;
class AssistGrade;
class ProgressManager;
class ResourceStorage;
}  // namespace Zuzuvidi

namespace Zuzuvidi::UI {

class IWindowAnalytics;

// One assistant as the window shows it. Texts that the player reads are localisation keys; ValueForUser,
// NextGradeDifference and the numbers come from the grade table.
struct AssistInfo {
    GlimbleAssist Assist = GlimbleAssist::SpeedUp;
    int Level = 0;               // zero-based; the player reads Level + 1
    std::string NameKey;         // "ui_glimble_head1"
    std::string DescriptionKey;  // "ui_glimble_txt1"
    std::string EffectKey;       // the effect's name, followed by ValueForUser
    std::string ValueForUser;    // "-10%"
    bool CanUpgrade = false;     // below the last grade: upgrade button; else the maximum badge
    int Price = 0;               // Sugar to the next grade (only when CanUpgrade)
    std::string NextGradeDifference;
    std::string NextValueForUser;  // the next grade's ValueForUser (only when CanUpgrade)
    bool IsChosen = false;         // the shown assistant is the one in use: the activate button is off
    std::string ActivateTextKey;   // "ui_button_activ" or "ui_button_activd"
};

enum class UpgradeResult { Upgraded, NotEnoughSugar, AtMaximum };

class AssistChoice {
public:
    AssistChoice(const AssistantsConfig& config, ProgressManager& progress, ResourceStorage& storage,
                 IWindowAnalytics* analytics);

    // The window opens on the assistant in use, or on SpeedUp while none is chosen.
    const AssistInfo& Open();
    // A portrait toggle switched on.
    const AssistInfo& Select(GlimbleAssist assist);
    // Makes the shown assistant the one in use (raises ChangeAssistHandler).
    const AssistInfo& Activate();
    // Raises the shown assistant's level for the Sugar price of its grade; nothing changes on failure.
    UpgradeResult Upgrade();

    // The assistant with the check mark on its portrait: the one in use, None for no mark.
    GlimbleAssist Checkmarked() const;
    const AssistInfo& Info() const { return _info; }
    // Localisation key of the effect name of each assistant.
    static std::string EffectKey(GlimbleAssist assist);
    // Every localisation key the window shows from the model's answers.
    static std::vector<std::string> TextKeys();

private:
    void Refresh();

    const AssistantsConfig* _config;
    ProgressManager* _progress;
    ResourceStorage* _storage;
    IWindowAnalytics* _analytics;
    AssistInfo _info;
};

}  // namespace Zuzuvidi::UI
