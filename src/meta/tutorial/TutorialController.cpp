/*
 * Drives a tutorial from the level's start to its recorded completion. OnLevelStart leads to
 * Begin, which picks a config and calls StartAt; a step then applies itself through the Show
 * methods, and its flags set the panel, time scale and blocker. When its wait ends, the step comes
 * back through NextStep, which starts the following step or calls FinishTutor. IsRunning, built
 * from _currentConfig and _isCompleted, guards the advances, so late events after the end do
 * nothing. LateUpdate keeps the dialog and skip button clear of a moving highlight.
 */
#include "meta/tutorial/TutorialController.h"

#include <algorithm>
#include <optional>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputBlocker.h"
#include "engine/ui/RectTransform.h"
#include "level/Level.h"
#include "level/LevelEvents.h"
#include "level/LevelFlowEvents.h"
#include "meta/tutorial/TutorialButtons.h"
#include "meta/tutorial/TutorialCircle.h"
#include "meta/tutorial/TutorialEvents.h"
#include "meta/tutorial/TutorialSteps.h"
#include "meta/tutorial/TutorialTextPanel.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"

namespace Zuzuvidi::Tutorial {

using Engine::Log::Cat;

namespace {

// The smallest rectangle holding both. For {0, 0, 10, 10} and {20, 5, 10, 10} the right edge is 30
// and the bottom edge 15, which gives {0, 0, 30, 15}.
Engine::Rect BoundingRect(const Engine::Rect& a, const Engine::Rect& b) {
    const float left = std::min(a.x, b.x);
    const float top = std::min(a.y, b.y);
    return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - top};
}

}  // namespace

TutorialConfig::TutorialConfig(const TutorialConfigData& data)
    : _name(data.name), _restNum(data.restNum), _levelNum(data.levelNum), _startEvent(data.startEvent) {
    for (const auto& step : data.steps) {
        // Data for which no step can be made is dropped, and the steps after it move up. Step
        // indexes, such as the one NextStepFromTrigger compares, therefore count made steps, not
        // authored ones.
        if (auto made = MakeTutorialStep(step)) {
            _steps.push_back(std::move(made));
        }
    }
}

void TutorialController::Construct(Engine::Container& container) {
    _progressManager = &container.Get<ProgressManager>();
    _analytics = &container.Get<Analytics::AnalyticsController>();
    _events = &container.Get<TutorialEvents>();
    _flow = &container.Get<LevelFlowEvents>();
    // Only a level scene has level events; the map's tutorial listens to none.
    _levelEvents = container.TryGet<LevelEvents>();
}

void TutorialController::Awake() {
    if (skipButton != nullptr) {
        skipButton->GetGameObject().AddComponent<SkipTutorBtn>(*skipButton, *this);
        // Stays hidden until a tutorial really starts; Begin shows it.
        skipButton->GetGameObject().SetActive(false);
    }
    if (_levelEvents != nullptr) {
        // The debug win and loss end the level at once; a decided level leaves nothing to teach, and a
        // blocker left over the win or lose window would hold the player there.
        // The level keeps the time scale it chose for its window.
        const auto finishKeepingTime = [this] {
            if (IsRunning()) {
                // Read before FinishTutor, which sets the scale to 1 through CloseTutorial;
                // without the restore, a game stopped for its window would run on behind it.
                const float scale = GetWorld().GetTime().TimeScale();
                FinishTutor();
                SetTimeScale(scale);
            }
        };
        // Both events may arrive for one level. The first finishes the tutorial, and the second
        // then finds IsRunning false and does nothing.
        _cheat = _levelEvents->CheatHandler.Subscribe(finishKeepingTime);
        _decided = _levelEvents->WinLoseHandler.Subscribe([finishKeepingTime](bool) { finishKeepingTime(); });
    }
}

void TutorialController::Start() {
    _levelStart = _flow->LevelStartHandler.Subscribe([this](Level& level) { OnLevelStart(level); });
}

void TutorialController::LateUpdate() {
    if (IsRunning()) {
        KeepClearOfHighlight();
    }
}

void TutorialController::OnDestroy() {
    _levelStart.Reset();
    _cheat.Reset();
    _decided.Reset();
    // Leaving in the middle of a tutorial counts as having seen it.
    if (IsRunning()) {
        // The call is virtual, so a derived controller records the completion in its own way.
        FinishTutor();
    }
}

void TutorialController::OnLevelStart(Level& level) {
    _level = &level;
    // The level counts from 0 and the tutorials from 1, so the level numbered 0 looks for the
    // tutorial of level 1.
    Begin(level.Restaraunt(), level.LevelNum() + 1);
}

void TutorialController::Begin(int restNum, int levelNum) {
    if (_currentConfig != nullptr) {
        return;  // one tutorial per level scene
    }
    _restNum = restNum;
    _levelNum = levelNum;
    if (_progressManager->IsTutorComplete(_restNum, _levelNum)) {
        _isCompleted = true;
        return;
    }
    if (!PickConfig(_restNum, _levelNum)) {
        return;
    }
    StartAt(0);
    if (skipButton != nullptr) {
        // Restaurant 2's tenth level teaches something that must not be skipped.
        const bool unskippable = _restNum == 2 && _levelNum - 1 == 8;
        skipButton->GetGameObject().SetActive(!unskippable);
    }
}

bool TutorialController::PickConfig(int restNum, int levelNum) {
    _currentConfig = nullptr;
    // The first match wins. Its position in the list is also the number the analytics report, so
    // reordering _tutorialConfigs changes the reported numbers.
    for (std::size_t i = 0; i < _tutorialConfigs.size(); ++i) {
        if (_tutorialConfigs[i]->RestNum() == restNum && _tutorialConfigs[i]->LevelNum() == levelNum) {
            _currentConfig = _tutorialConfigs[i].get();
            _currentConfigIndex = static_cast<int>(i);
            break;
        }
    }
    // A tutorial without a single step is treated as absent. Clearing the pointer keeps IsRunning
    // false and spares StartAt from indexing an empty list.
    if (_currentConfig == nullptr || _currentConfig->Steps().empty()) {
        _currentConfig = nullptr;
        _isCompleted = true;
        return false;
    }
    _isCompleted = false;
    if (!_currentConfig->StartEvent().empty()) {
        // Runs before the first step applies, so objects the event brings into the scene can be
        // found as that step's target.
        RunSceneEvent(_currentConfig->StartEvent());
    }
    return true;
}

// Apply can advance the tutorial before it returns. If step 0 does so, a nested StartAt(1) sets
// _index to 1 and applies the flags of step 1; back in the outer call, 1 differs from 0 and the
// flags of step 0 are not laid over them. If the tutorial ended instead, _currentStep is null. The
// index must be in range.
void TutorialController::StartAt(int index) {
    _index = index;
    _currentStep = _currentConfig->Steps()[static_cast<std::size_t>(index)].get();
    _currentStep->Apply(*this);
    // The step may have moved straight on (a scene event step), or the tutorial ended meanwhile.
    if (_currentStep != nullptr && _index == index) {
        ApplyStepFlags(*_currentStep);
    }
}

void TutorialController::ApplyStepFlags(BaseTutorialStep& step) {
    if (_textParent != nullptr) {
        _textParent->SetActive(step.HasText());
    }
    if (_nextButton != nullptr) {
        _nextButton->SetActive(step.WaitsForNextButton());
    }
    // Written for every step, not just pausing ones, so a pause ends with the step that asked for
    // it.
    SetTimeScale(step.IsPaused ? 0.0f : 1.0f);
    if (_blocker != nullptr) {
        _blocker->GetGameObject().SetActive(step.EnableBlocker);
        // The hole follows the frame's rectangle, not the target's, and a step that does not wait
        // for a tap on its target closes the hole left by an earlier one.
        const bool hole = step.TapsThroughTarget() && Circle != nullptr;
        _blocker->SetHole(hole ? Circle->GetGameObject().GetComponent<Engine::RectTransform>() : nullptr);
    }
    // Done at once, so a new dialog is already placed before the next LateUpdate.
    KeepClearOfHighlight();
}

// Grows one rectangle from the frame, the target and the hand, as far as each is there and active,
// and hands it to Placement. While the circle is hidden the target and hand are not considered,
// and the highlight stays unset.
void TutorialController::KeepClearOfHighlight() {
    std::optional<Engine::Rect> highlight;
    if (Circle != nullptr && Circle->GetGameObject().ActiveInHierarchy()) {
        // The circle also follows in its own LateUpdate, but that may run after this one;
        // following here means the frame is measured at its current place.
        Circle->Follow();
        if (const auto* frame = Circle->GetGameObject().GetComponent<Engine::RectTransform>()) {
            highlight = frame->ScreenRect();
        }
        // A UI target may be larger than its frame.
        const Engine::GameObject* target = Circle->Target();
        const auto* rect = target != nullptr ? target->GetComponent<Engine::RectTransform>() : nullptr;
        if (rect != nullptr && target->ActiveInHierarchy()) {
            highlight = highlight ? BoundingRect(*highlight, rect->ScreenRect()) : rect->ScreenRect();
        }
        // So is the hand that points at it.
        const auto* hand = Hand != nullptr ? Hand->GetComponent<Engine::RectTransform>() : nullptr;
        if (hand != nullptr && Hand->ActiveInHierarchy()) {
            highlight = highlight ? BoundingRect(*highlight, hand->ScreenRect()) : hand->ScreenRect();
        }
    }
    Placement.Place(highlight, _textPanel != nullptr ? _textPanel->Corner() : Engine::Vector2{1, 1},
                    _keepClear ? _keepClear() : std::vector<Engine::Rect>{});
}

void TutorialController::NextStep() {
    if (!IsRunning()) {
        return;
    }
    if (_textPanel != nullptr) {
        // The next step's ShowDialog shows the panel again during Apply.
        _textPanel->Hide();
    }
    const int next = _index + 1;
    // With three steps, leaving index 2 gives 3 and ends the tutorial. The last step's FinishStep
    // is then left to EndCurrentStep, so it runs once.
    if (next >= static_cast<int>(_currentConfig->Steps().size())) {
        FinishTutor();
        return;
    }
    _currentStep->FinishStep(*this);
    StartAt(next);
}

void TutorialController::NextStep(BaseTutorialStep& step) {
    // Compared by address, so a step whose wait ends after the tutorial has moved on cannot skip
    // the step now showing.
    if (IsRunning() && _currentStep == &step) {
        NextStep();
    }
}

void TutorialController::NextStepFromTrigger(int levelNum, int stepIndex) {
    // levelNum counts from 1, as in the config, while stepIndex counts from 0.
    if (IsRunning() && _currentConfig->LevelNum() == levelNum && _index == stepIndex) {
        NextStep();
    }
}

void TutorialController::CloseTutorial() {
    _isCompleted = true;
    if (_textParent != nullptr) {
        _textParent->SetActive(false);
    }
    SetTimeScale(1.0f);
    if (Circle != nullptr) {
        Circle->Hide();
    }
    if (_blocker != nullptr) {
        _blocker->SetHole(nullptr);
        _blocker->GetGameObject().SetActive(false);
    }
    if (skipButton != nullptr) {
        skipButton->GetGameObject().SetActive(false);
    }
    SetShading(false);
    ShowHand(false);
}

void TutorialController::EndCurrentStep() {
    BaseTutorialStep* step = _currentStep;
    // Cleared before FinishStep, so that an advance asked for during the cleanup no longer matches
    // the current step, and a StartAt still waiting for Apply to return sees that the tutorial is
    // over. With no step left, only the hiding below is done.
    _currentStep = nullptr;
    if (step != nullptr) {
        step->FinishStep(*this);
    }
    CloseTutorial();
}

void TutorialController::FinishTutor() {
    // Closes the screen state first and records afterwards. The completion is recorded even
    // without a current config; only the reports below need one, for its name and index.
    EndCurrentStep();
    _progressManager->TutorComplete(_restNum, _levelNum);
    if (_currentConfig == nullptr) {
        return;
    }
    const std::string& name = _currentConfig->Name();
    _analytics->LogMilestoneAchieved(
        Cat("rest_", _restNum, "__tutorial__00", _currentConfigIndex, "__", name));
    _analytics->LogAttributionTutorialCompletion(_currentConfigIndex, name);
    const std::string truck = _level != nullptr ? _level->FoodTruckName() : std::string();
    _analytics->SendProgressionEvent(Analytics::ProgressionStatus::Start, "level", Cat("0", _restNum, truck),
                                     Cat("tutorial0", _levelNum));
}

void TutorialController::SaveAsCompleted() {
    _progressManager->MapTutorComplete(_restNum, _levelNum);
}

void TutorialController::ShowDialog(DialogPositions position, bool isRightIcon, const std::string& text,
                                    const std::string& key, DialogGlimble speaker) {
    // Keeps the key rather than the looked-up line, so RelocalizeDialog can look it up again in
    // another language.
    _shownDialog = ShownDialog{position, isRightIcon, text, key, speaker};
    std::string line = text;
    // A key takes precedence over the text, which is shown only when the key is empty.
    if (!key.empty()) {
        line = _localize ? _localize(key) : key;
    }
    if (_textPanel != nullptr) {
        _textPanel->Show(position, isRightIcon, line, speaker);
    }
}

void TutorialController::RelocalizeDialog() {
    // A panel that was hidden since stays hidden; a changed text table must not bring an old
    // dialog back.
    if (!_shownDialog || _textPanel == nullptr || !_textPanel->GetGameObject().ActiveSelf()) {
        return;
    }
    // Copied because ShowDialog takes its strings by reference and assigns _shownDialog; the
    // arguments must not point into the object being overwritten.
    const ShownDialog shown = *_shownDialog;
    ShowDialog(shown.position, shown.isRightIcon, shown.text, shown.key, shown.speaker);
}

void TutorialController::ShowCircle(TutorPointerShape shape, Engine::GameObject* target) {
    if (Circle == nullptr) {
        return;
    }
    if (shape == TutorPointerShape::None) {
        Circle->Hide();
        return;
    }
    Circle->Show(shape, target);
}

void TutorialController::SetShading(bool on) {
    if (ShadingImage != nullptr) {
        ShadingImage->SetEnabled(on);
    }
}

void TutorialController::ShowHand(bool on) {
    if (Hand != nullptr) {
        Hand->SetActive(on);
    }
}

void TutorialController::RunSceneEvent(const std::string& name) {
    const auto it = _sceneEvents.find(name);
    // An unknown name is logged and skipped, and the tutorial carries on without the event.
    if (it == _sceneEvents.end()) {
        Engine::Log::Error(Cat("Tutorial: the scene has no event '", name, "'"));
        return;
    }
    it->second();
}

Engine::GameObject* TutorialController::FindTarget(const std::string& path, const char* stepType) const {
    // An empty path means the step has no target, so it is not logged as an error.
    if (path.empty()) {
        return nullptr;
    }
    Engine::GameObject* found = GetScene().FindObject(path);
    if (found == nullptr) {
        Engine::Log::Error(Cat("Tutorial: a ", stepType, " of '",
                               _currentConfig != nullptr ? _currentConfig->Name() : std::string(),
                               "' points at '", path, "', which is not in the scene"));
    }
    return found;
}

Engine::GameObject* TutorialController::KnownTarget(const std::string& role, const char* stepType) const {
    const auto it = _knownTargets.find(role);
    // A role registered with a null object counts as missing, just like one that was never
    // registered.
    if (it == _knownTargets.end() || it->second == nullptr) {
        Engine::Log::Error(
            Cat("Tutorial: a ", stepType, " frames the ", role, ", which this scene does not have"));
        return nullptr;
    }
    return it->second;
}

void TutorialController::SetTimeScale(float scale) {
    GetWorld().GetTime().SetTimeScale(scale);
}

}  // namespace Zuzuvidi::Tutorial
