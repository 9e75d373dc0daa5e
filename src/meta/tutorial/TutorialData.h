#pragma once
// Tutorials as content (content/tutorials/): the level tutorials (levels.json), the map tutorials (map.json)
// and the look of the highlight frame and the dialog panel (look.json). A tutorial is a named list of steps
// for one restaurant and one level (counted from 1) or, on the map, one count of completed levels. Each step
// names its class ("type") and carries the fields every step has plus the ones its class adds; a field that
// its class does not read is refused, so a misspelt or misplaced field never goes unnoticed.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/Enums.h"
#include "common/Optional.h"
#include "engine/ContentErrors.h"
#include "engine/Math.h"
#include "meta/tutorial/TutorialEnums.h"

namespace Zuzuvidi::Tutorial {

// Where a tutorial runs: its steps listen to that scene's events and point at that scene's objects.
enum class TutorialScene { Level, Map };

struct TutorialStepData {
    std::string type;  // the step's class: "TextStep", "ClickFoodSourceStep", ...
    std::string text;  // literal dialog text (tests and fixtures; shipped content uses keys)
    std::string key;   // localisation key; replaces the text when set
    DialogGlimble glimble = DialogGlimble::Tessaly;
    DialogPositions dialogPosition = DialogPositions::BottomRight;
    bool isRightIcon = false;
    bool isPaused = false;
    bool enableBlocker = false;
    bool enableHand = false;
    std::string target;  // path of the object to highlight; empty: none (or the one the class finds)
    TutorPointerShape pointerShape = TutorPointerShape::None;

    float time = 0.0f;                // TimeStep: seconds of game time
    Optional<ClientType> clientType;  // WaitClientStep: only clients of this type
    std::string foodSlot;             // CookingCompleteStep, SendFoodStep: the slot's object
    FoodComponentEnum foodComponent = FoodComponentEnum::RawMainDish;  // ClickFoodSourceStep
    std::string foodSource;      // ClickFoodSourceStep: the source's object
    std::string event;           // SceneEventStep: a scene event's name
    std::string button;          // ClickUIButtonStep, BuyBoosterStep: the button's object
    std::string productsParent;  // PointAtBuyBoosterBtnStep: the parent of the product views
    int index = 0;               // productIndex, pageIndex, boosterIndex or itemIndex, by class
};

struct TutorialConfigData {
    std::string name;  // reported to analytics
    int restNum = 1;
    int levelNum = 1;
    std::string startEvent;  // a scene event run when the tutorial starts; empty: none
    std::vector<TutorialStepData> steps;
};

// The highlight frame and the dialog panel as authored: one sprite and one width per shape from Circle
// to Tall, and the positions of the speaker's picture and of the text for a right-side (0) and a left-side
// (1) picture; and the skip button's gap to the screen edges and to the panel beside it.
struct TutorialLook {
    std::array<std::string, 5> frameSprites;
    std::array<float, 5> frameWidths{};
    std::array<Engine::Vector2, 2> nameIconPositions;
    std::array<Engine::Vector2, 2> textFieldPositions;
    Engine::Vector2 skipMargin;
};

inline constexpr const char* LevelTutorialsAddress = "tutorials/levels.json";
inline constexpr const char* MapTutorialsAddress = "tutorials/map.json";
inline constexpr const char* TutorialLookAddress = "tutorials/look.json";

// Every step class, and whether it belongs to a level tutorial, a map tutorial or both.
const std::vector<std::string_view>& StepTypes();
bool StepRunsIn(std::string_view type, TutorialScene scene);
// The scene events content may name (a tutorial's start or a SceneEventStep).
const std::vector<std::string_view>& SceneEventNames(TutorialScene scene);

// Reads a tutorials file; every fault is reported with the file and the field. The tutorials that could be
// read without a fault.
std::vector<TutorialConfigData> LoadTutorials(std::string_view text, const std::string& address,
                                              TutorialScene scene, Engine::ContentErrors& errors);
// Two tutorials for the same restaurant and level: only the first would ever run.
void CheckNoTwoTutorialsShareALevel(const std::vector<TutorialConfigData>& tutorials,
                                    const std::string& address, Engine::ContentErrors& errors);
std::optional<TutorialLook> LoadTutorialLook(std::string_view text, const std::string& address,
                                             Engine::ContentErrors& errors);

// The text keys the tutorials show: every step's key and the name of every speaker.
std::vector<std::string> TutorialTextKeys(const std::vector<TutorialConfigData>& tutorials);
// The key of a speaker's shown name: "ui_n_Tessaly".
std::string SpeakerNameKey(DialogGlimble speaker);

}  // namespace Zuzuvidi::Tutorial
