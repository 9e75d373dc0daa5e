/*
 * Feeds tutorial and look descriptions, written as JSON in the tests, to their loaders and checks
 * the data read and the errors collected. LoadTutorials returns the tutorials it accepts and adds
 * its complaints to a ContentErrors, while LoadTutorialLook gives either a whole look or none.
 * OneStep wraps step text in a valid tutorial, so that a test shows only the part it is about, and
 * Errors runs a load and returns its messages as one text. The scene passed along matters, since
 * the same step can be allowed on the map and refused in a level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "meta/tutorial/TutorialData.h"

namespace {

using namespace Zuzuvidi::Tutorial;

// Starts from an empty error list on each call, so the text covers this load alone. The JSON comes
// from text; the path is there to be named in the messages. Pass loaded to learn how many
// tutorials were accepted.
std::string Errors(const std::string& text, TutorialScene scene, std::size_t* loaded = nullptr) {
    Engine::ContentErrors errors;
    const auto tutorials = LoadTutorials(text, "tutorials/levels.json", scene, errors);
    if (loaded != nullptr) {
        *loaded = tutorials.size();
    }
    return errors.ToString();
}

// The step text is pasted into the array as it is, so objects separated by a comma give several
// steps. The tutorial is always the first and for restaurant 1, which is why the expected messages
// speak of steps[0] and tutorials[0].
std::string OneStep(const std::string& step, int levelNum = 1) {
    return R"({"tutorials": [{"name": "T", "restNum": 1, "levelNum": )" + std::to_string(levelNum) +
           R"(, "steps": [)" + step + "]}]}";
}

TEST(TutorialData, AStepReadsItsClassAndTheFieldsItsClassAdds) {
    Engine::ContentErrors errors;
    const auto tutorials = LoadTutorials(
        OneStep(R"({"type": "ClickFoodSourceStep", "key": "k", "speaker": "Pottle", "position": "TopLeft",
                    "paused": true, "blocker": true, "shape": "Circle", "foodComponent": "MainDish"},
                   {"type": "WaitClientStep", "clientType": "Tumblo"})"),
        "tutorials/levels.json", TutorialScene::Level, errors);
    // Has to hold before the lines below index into the result: a refused tutorial is left out,
    // and the list would be empty.
    ASSERT_TRUE(errors.Empty()) << errors.ToString();
    ASSERT_EQ(tutorials.size(), 1u);
    const auto& click = tutorials[0].steps[0];
    // The JSON names differ from the fields they fill: speaker goes to glimble, position to
    // dialogPosition, paused to isPaused and blocker to enableBlocker.
    EXPECT_EQ(click.glimble, DialogGlimble::Pottle);
    EXPECT_EQ(click.dialogPosition, DialogPositions::TopLeft);
    EXPECT_TRUE(click.isPaused && click.enableBlocker);
    // The level scene names each source after its component.
    EXPECT_EQ(click.foodSource, "SourceMainDish");
    ASSERT_TRUE(tutorials[0].steps[1].clientType.Enabled());
    EXPECT_EQ(tutorials[0].steps[1].clientType.Value(), Zuzuvidi::ClientType::Tumblo);
}

TEST(TutorialData, FaultyTutorialsAreRefusedNamingTheFieldAndTheCause) {
    struct Case {
        std::string text;
        TutorialScene scene;
        std::string expected;
    };
    // Each expected text is a fragment searched for in the whole message, so further errors from
    // the same JSON do no harm. Level number 0 is used for map steps, where it is valid; the plain
    // TextStep with 0 is loaded as a level, and there the number itself is the fault.
    const std::vector<Case> cases{
        {OneStep(R"({"type": "DanceStep"})"), TutorialScene::Level,
         "steps[0].type: unknown step class 'DanceStep'"},
        {OneStep(R"({"type": "TextStep", "foodSlot": "GrillSlot1"})"), TutorialScene::Level,
         "steps[0].foodSlot: a TextStep has no field 'foodSlot'"},
        {OneStep(R"({"type": "TimeStep"})"), TutorialScene::Level,
         "steps[0].time: a TimeStep needs this field"},
        {OneStep(R"({"type": "ClickBriefingPlayStep"})"), TutorialScene::Level,
         "a ClickBriefingPlayStep cannot run in a level"},
        {OneStep(R"({"type": "SendFoodStep", "foodSlot": "TableSlot1"})", 0), TutorialScene::Map,
         "a SendFoodStep cannot run in the map"},
        // In a level, a step that waits for the player stops time, and one that waits for the game does not.
        {OneStep(R"({"type": "SendFoodStep", "foodSlot": "TableSlot1"})"), TutorialScene::Level,
         "steps[0].paused: a SendFoodStep waits for the player, so it stops time in a level"},
        {OneStep(R"({"type": "ShowGoalStep", "paused": false})"), TutorialScene::Level,
         "steps[0].paused: a ShowGoalStep waits for the player"},
        {OneStep(R"({"type": "WaitClientStep", "paused": true})"), TutorialScene::Level,
         "steps[0].paused: a WaitClientStep waits for the game to move on"},
        {OneStep(R"({"type": "TimeStep", "time": 2, "paused": true})"), TutorialScene::Level,
         "steps[0].paused: a TimeStep waits for the game to move on"},
        {OneStep(R"({"type": "SceneEventStep", "event": "Fireworks"})"), TutorialScene::Level,
         "steps[0].event: unknown scene event 'Fireworks'"},
        {OneStep(R"({"type": "TextStep", "shape": "Circle"})"), TutorialScene::Level,
         "steps[0].shape: a highlight frame needs a target"},
        {OneStep(R"({"type": "TextStep", "speaker": "Nobody"})"), TutorialScene::Level,
         "unknown DialogGlimble 'Nobody'"},
        {OneStep(R"({"type": "SelectBoosterStep", "boosterIndex": -1})", 0), TutorialScene::Map,
         "steps[0].boosterIndex"},
        {OneStep(R"({"type": "TextStep"})", 0), TutorialScene::Level, "tutorials[0].levelNum"},
        {R"({"tutorials": [{"name": "T", "restNum": 9, "levelNum": 1, "steps": [{"type": "TextStep"}]}]})",
         TutorialScene::Level, "tutorials[0].restNum: restaurant 9 is none of the game's (1 to 4)"},
        {R"({"tutorials": [{"name": "T", "restNum": 1, "levelNum": 1, "steps": []}]})", TutorialScene::Level,
         "tutorials[0].steps: a tutorial needs a list of at least one step"},
        {R"({"tutorials": [{"name": "A", "restNum": 1, "levelNum": 2,
                            "steps": [{"type": "TextStep", "paused": true}]},
                           {"name": "B", "restNum": 1, "levelNum": 2,
                            "steps": [{"type": "TextStep", "paused": true}]}]})",
         TutorialScene::Level, "'B' is for restaurant 1 level 2 like 'A', which runs instead"},
        {R"({"tutorials": [{"name": "T", "restNum": 1, "levelNum": 1, "steps": [{"type": "TextStep"}],
                           "trigger": 3}]})",
         TutorialScene::Level, "tutorials[0].trigger"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The bound checked at the end of the loop is 0, except where the expected text contains
        // "runs instead", which marks the pair for one level. Rewording that message in the table
        // would drop the pair's bound to 0 as well.
        std::size_t loaded = 0;
        const std::string errors = Errors(c.text, c.scene, &loaded);
        EXPECT_NE(errors.find(c.expected), std::string::npos) << errors;
        EXPECT_NE(errors.find("tutorials/levels.json"), std::string::npos);
        // A faulty tutorial is left out; of two for one level the first still loads.
        EXPECT_LE(loaded, c.expected.find("runs instead") != std::string::npos ? 2u : 0u);
    }
}

TEST(TutorialData, TheLookNeedsAFrameForEveryShapeTwoPanelPositionsAndSkipsGaps) {
    Engine::ContentErrors errors;
    // Four faults in one description: two sprites are too few, the width at index 4 is 0, there is
    // one icon position instead of two, and one margin is -1. The text positions are complete and
    // serve as the contrast.
    const auto look = LoadTutorialLook(
        R"({"frame": {"sprites": ["a", "b"], "widths": [1, 2, 3, 4, 0]},
            "panel": {"iconPositions": [[0, 0]], "textPositions": [[0, 0], [1, 2]]},
            "skip": {"margin": [24, -1]}})",
        "tutorials/look.json", errors);
    EXPECT_FALSE(look.has_value());
    // The four messages are looked for in the same text, so the loader has to go on after the
    // first fault and report them together.
    const std::string text = errors.ToString();
    EXPECT_NE(text.find("frame.sprites: expected one sprite per shape"), std::string::npos) << text;
    EXPECT_NE(text.find("frame.widths[4]: a frame needs a positive width"), std::string::npos) << text;
    EXPECT_NE(text.find("panel.iconPositions: expected two positions"), std::string::npos) << text;
    EXPECT_NE(text.find("skip.margin: a gap cannot be negative"), std::string::npos) << text;
}

}  // namespace
