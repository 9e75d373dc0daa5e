#pragma once
// Runs the level scene's tutorial. When the level starts (the player's tap on the start screen) it picks
// the tutorial authored for this restaurant and level, unless that one was already completed, and runs its
// steps from the first: each step's dialog, highlight, hand, shading, input blocker and time scale, and its
// wait. The tutorial is recorded as completed when its last step is done, when the player skips it, when
// the level is decided and when the scene goes away in the middle of it, so it never runs twice; then time
// runs at scale 1 and nothing of the tutorial stays on screen. The map's controller derives from this one.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/tutorial/BaseTutorialStep.h"
#include "meta/tutorial/TutorialData.h"
#include "meta/tutorial/TutorialPlacement.h"

namespace Engine {
class Button;
class Image;
class InputBlocker;
}  // namespace Engine

namespace Zuzuvidi {
class Level;
struct LevelEvents;
struct LevelFlowEvents;
class ProgressManager;
namespace Analytics {
class AnalyticsController;
}
}  // namespace Zuzuvidi

namespace Zuzuvidi::Tutorial {

class TutorialCircle;
struct TutorialEvents;
class TutorialTextPanel;

// One tutorial with its own steps (each run of a scene makes its own, so a step's state is its run's).
class TutorialConfig {
public:
    explicit TutorialConfig(const TutorialConfigData& data);

    const std::string& Name() const { return _name; }
    int RestNum() const { return _restNum; }
    int LevelNum() const { return _levelNum; }
    const std::string& StartEvent() const { return _startEvent; }
    const std::vector<std::unique_ptr<BaseTutorialStep>>& Steps() const { return _steps; }

private:
    std::string _name;
    int _restNum;
    int _levelNum;
    std::string _startEvent;
    std::vector<std::unique_ptr<BaseTutorialStep>> _steps;
};

class TutorialController : public Engine::Component {
public:
    // Set on the scene.
    std::vector<std::unique_ptr<TutorialConfig>> _tutorialConfigs;
    Engine::GameObject* _textParent = nullptr;
    TutorialTextPanel* _textPanel = nullptr;
    Engine::Button* skipButton = nullptr;
    TutorialCircle* Circle = nullptr;
    Engine::InputBlocker* _blocker = nullptr;
    Engine::Image* ShadingImage = nullptr;
    Engine::GameObject* Hand = nullptr;
    // The dialog's next button, shown while the current step waits for it.
    Engine::GameObject* _nextButton = nullptr;
    // The localised text of a key (the key itself when unset).
    std::function<std::string(const std::string&)> _localize;
    // Keeps the dialog panel and the skip button off what the current step highlights.
    TutorialPlacement Placement;
    // What else the dialog and Skip never cover, in screen space, asked for every frame: in a level the
    // clients' order bubbles and the pause button. Unset: nothing else.
    std::function<std::vector<Engine::Rect>()> _keepClear;
    // What the goal, bonus goal and clock steps frame: "Goal", "BonusGoal" and "Timer" (the HUD's panels).
    std::map<std::string, Engine::GameObject*> _knownTargets;
    // The scene events content may name, by name.
    std::map<std::string, std::function<void()>> _sceneEvents;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // Starts the tutorial of a restaurant's level (counted from 1) when there is one not yet completed.
    // The level's start calls it.
    void Begin(int restNum, int levelNum);

    virtual void NextStep();
    // Advances only while `step` is the current step.
    void NextStep(BaseTutorialStep& step);
    void ForceNextStep() { NextStep(); }
    // Advances only while the tutorial of `levelNum` runs at step `stepIndex`.
    void NextStepFromTrigger(int levelNum, int stepIndex);
    virtual void FinishTutor();
    // The skip button.
    void ForceFinishTutor() { FinishTutor(); }
    // Records the map tutorial of the controller's restaurant and level as completed.
    void SaveAsCompleted();

    void ShowDialog(DialogPositions position, bool isRightIcon, const std::string& text,
                    const std::string& key, DialogGlimble speaker);
    // Shows the open dialog again with the current text table: a step can begin on a scene's first frame,
    // before the table is in place, and a language switch changes its words. Bound to the table's arrival.
    void RelocalizeDialog();
    Engine::Subscription _languageSwitched;  // set on the scene
    // Places the highlight frame for a step (hidden for shape None).
    void ShowCircle(TutorPointerShape shape, Engine::GameObject* target);
    void SetShading(bool on);
    void ShowHand(bool on);
    void RunSceneEvent(const std::string& name);
    // The object at a path of names in this scene; an authoring fault is logged and answered with null.
    Engine::GameObject* FindTarget(const std::string& path, const char* stepType) const;
    // One of the known targets; a missing one is logged and answered with null.
    Engine::GameObject* KnownTarget(const std::string& role, const char* stepType) const;

    bool IsCompleted() const { return _isCompleted; }
    bool IsRunning() const { return _currentConfig != nullptr && !_isCompleted; }
    int CurrentIndex() const { return _index; }
    BaseTutorialStep* CurrentStep() const { return _currentStep; }
    const TutorialConfig* CurrentConfig() const { return _currentConfig; }
    int RestNum() const { return _restNum; }
    int LevelNum() const { return _levelNum; }

    TutorialEvents& Events() const { return *_events; }
    // The level scene's events; null on the map.
    LevelEvents* GameEvents() const { return _levelEvents; }

protected:
    // Makes the tutorial of a restaurant and level current; false when there is none (then completed).
    bool PickConfig(int restNum, int levelNum);
    // Applies step `index` of the current tutorial and sets up what follows from its flags.
    void StartAt(int index);
    virtual void ApplyStepFlags(BaseTutorialStep& step);
    // Finishes the current step and hides the tutorial: the part of finishing both controllers share.
    void EndCurrentStep();
    // Hides the tutorial, restores time scale 1 and clears the current step.
    void CloseTutorial();
    void SetTimeScale(float scale);
    // Moves the dialog panel and the skip button off the highlight (which may move: a sliding window, a
    // resized screen).
    void KeepClearOfHighlight();

    ProgressManager* _progressManager = nullptr;
    Analytics::AnalyticsController* _analytics = nullptr;
    TutorialEvents* _events = nullptr;
    LevelEvents* _levelEvents = nullptr;
    LevelFlowEvents* _flow = nullptr;

    int _index = 0;
    int _restNum = 0;
    int _levelNum = 0;
    int _currentConfigIndex = -1;
    Level* _level = nullptr;
    bool _isCompleted = false;
    TutorialConfig* _currentConfig = nullptr;
    BaseTutorialStep* _currentStep = nullptr;

private:
    void OnLevelStart(Level& level);

    // The dialog last shown, to show again in another language.
    struct ShownDialog {
        DialogPositions position{};
        bool isRightIcon = false;
        std::string text;
        std::string key;
        DialogGlimble speaker{};
    };
    std::optional<ShownDialog> _shownDialog;

    Engine::Subscription _levelStart;
    Engine::Subscription _skip;
    Engine::Subscription _cheat;
    Engine::Subscription _decided;
};

}  // namespace Zuzuvidi::Tutorial
