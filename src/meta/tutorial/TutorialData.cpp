/*
 * Turns tutorial JSON into checked step lists, and the look JSON into the settings of the
 * highlight frame, dialog panel and skip button. A static table of step classes drives the
 * checking: it decides which fields a step may and must carry, in which scene it may run and
 * whether it has to stop time. LoadTutorials goes through ReadTutorial to ReadStep, each adding
 * its faults to one ConfigReader and mostly reading on, so that one load reports many mistakes at
 * once. A tutorial with a fault is left out of the result, while a look with a fault is refused as
 * a whole. The tables are function-local statics built on first use, so the pointers and
 * references handed out stay valid while the program runs.
 */
#include "meta/tutorial/TutorialData.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "common/ConfigReader.h"

namespace Zuzuvidi::Tutorial {
namespace {

// Kept apart from TutorialScene because a class may run in both scenes; StepRunsIn maps one to the
// other.
enum class Runs { Level, Map, Both };

// What a step class waits for. In a level, a step that waits for the player must stop time, or the clients'
// patience and the clock run out while a newcomer takes their time; a step that waits for the game to move
// on (a client walking in, a delay) must not, or it waits forever. A dish finishing is either: the grill
// needs time, a dish put on the table is done at once.
enum class Waits { Player, Game, Either };

// A step class: where it runs, what it waits for and the fields it adds to those of every step.
struct StepClass {
    // The exact, case-sensitive text that a step's "type" must match.
    std::string_view type;
    Runs runs;
    // Fields accepted on top of the common ones; any other key in the step is reported.
    std::vector<std::string_view> ownFields;
    // Has to be a subset of ownFields or of the common fields: a name listed only here would be
    // reported as missing when absent and as unknown when present.
    std::vector<std::string_view> requiredFields;
    // A row that leaves this out counts as waiting for the player, so in a level its steps must be
    // paused.
    Waits waits = Waits::Player;
};

// The single source for step classes: StepTypes, StepRunsIn and the error texts all derive from
// it. A new own field also needs a read in ReadStep, otherwise content may set it without any
// effect.
const std::vector<StepClass>& StepClasses() {
    static const std::vector<StepClass> classes{
        {"TextStep", Runs::Both, {}, {}},
        {"ShowGoalStep", Runs::Level, {}, {}},
        {"ShowBonusGoalStep", Runs::Level, {}, {}},
        {"ShowTimerStep", Runs::Level, {}, {}},
        {"PointAtBuyBoosterBtnStep", Runs::Map, {"productsParent", "productIndex"}, {"productsParent"}},
        {"TimeStep", Runs::Both, {"time"}, {"time"}, Waits::Game},
        {"WaitClientStep", Runs::Level, {"clientType"}, {}, Waits::Game},
        {"CookingCompleteStep", Runs::Level, {"foodSlot"}, {"foodSlot"}, Waits::Either},
        {"ClickFoodSourceStep", Runs::Level, {"foodComponent", "foodSource"}, {"foodComponent"}},
        {"SendFoodStep", Runs::Level, {"foodSlot"}, {"foodSlot"}},
        {"SceneEventStep", Runs::Both, {"event"}, {"event"}, Waits::Either},
        {"ClickUIButtonStep", Runs::Both, {"button"}, {"button"}},
        {"ClickBriefingPlayStep", Runs::Map, {}, {}},
        {"ClickCakeButtonStep", Runs::Level, {}, {}},
        {"ClickSelectAssistStep", Runs::Map, {}, {}},
        {"ClickUpgradeAssistStep", Runs::Map, {}, {}},
        {"BuyUpgradeStep", Runs::Map, {}, {}},
        {"BuyFastDeliveryUpgradeStep", Runs::Map, {}, {}},
        {"ClickShopTabStep", Runs::Map, {"pageIndex"}, {"pageIndex"}},
        {"SelectBoosterStep", Runs::Map, {"boosterIndex"}, {"boosterIndex"}},
        {"BuyBoosterStep", Runs::Map, {"button"}, {"button"}},
        {"ClickUpgradeItemStep", Runs::Map, {"itemIndex"}, {"itemIndex"}},
    };
    return classes;
}

// Returns a pointer into the static table, or null for an unknown name. Callers don't own it and
// must test it before use.
const StepClass* FindClass(std::string_view type) {
    for (const auto& stepClass : StepClasses()) {
        if (stepClass.type == type) {
            return &stepClass;
        }
    }
    return nullptr;
}

// The names accepted in a step of any class. Each one except "type", which is read first, has its
// read in the block of Field calls in ReadStep, and the two must be kept in step.
const std::vector<std::string_view>& CommonStepFields() {
    static const std::vector<std::string_view> fields{"type",     "text",      "key",    "speaker",
                                                      "position", "rightIcon", "paused", "blocker",
                                                      "hand",     "target",    "shape"};
    return fields;
}

// The three trucks and the adventure.
constexpr int MaxRestaurant = 4;

const char* SceneName(TutorialScene scene) {
    return scene == TutorialScene::Level ? "a level" : "the map";
}

// Builds the lists shown in error messages: {"foodComponent", "foodSource"} gives "foodComponent,
// foodSource", and an empty list gives an empty string.
std::string Joined(const std::vector<std::string_view>& names) {
    std::string text;
    for (const auto& name : names) {
        text += (text.empty() ? "" : ", ") + std::string(name);
    }
    return text;
}

// Runs for level steps only, after "paused" has been read. Since isPaused starts as false, a
// TextStep in a level has to say "paused": true, while a TimeStep passes without the field and is
// reported when it sets it to true. Classes marked Either pass both ways.
void CheckLevelStepTime(ConfigReader& reader, const std::string& path, const StepClass& stepClass,
                        const TutorialStepData& step) {
    if (stepClass.waits == Waits::Player && !step.isPaused) {
        reader.Error(FieldPath(path, "paused"), "a " + step.type +
                                                    " waits for the player, so it stops time in a level: "
                                                    "the clients' patience and the clock would run out "
                                                    "while a newcomer takes their time");
    } else if (stepClass.waits == Waits::Game && step.isPaused) {
        reader.Error(FieldPath(path, "paused"),
                     "a " + step.type + " waits for the game to move on, which a stopped time never does");
    }
}

// Fills one step in stages: find the class, check scene and field names against it, read the
// values, then check rules that span several fields. It returns early only when no class can be
// determined, because nothing further can be judged without one. Faults go to the reader; the
// caller has to notice them there, as nothing is returned.
void ReadStep(ConfigReader& reader, const Json& value, const std::string& path, TutorialScene scene,
              TutorialStepData& step) {
    if (!value.is_object()) {
        reader.Error(path, "expected a step object, got " + DescribeJson(value));
        return;
    }
    if (!reader.RequiredField(value, path, "type", step.type)) {
        return;
    }
    const StepClass* stepClass = FindClass(step.type);
    if (stepClass == nullptr) {
        // The message lists every known class, so a misspelt type can be corrected without looking
        // into the code.
        std::vector<std::string_view> names;
        for (const auto& known : StepClasses()) {
            names.push_back(known.type);
        }
        reader.Error(FieldPath(path, "type"),
                     "unknown step class '" + step.type + "' (one of " + Joined(names) + ")");
        return;
    }
    // Reading goes on after this fault, so that wrong fields in the same step are reported in the
    // same run.
    if (!StepRunsIn(step.type, scene)) {
        reader.Error(FieldPath(path, "type"), "a " + step.type + " cannot run in " +
                                                  std::string(SceneName(scene)) +
                                                  ": what it points at or waits for is not there");
    }
    // Common and own names are merged so that one lookup settles each key. For a TextStep with a
    // "time" field, the lookup fails and the message ends in "its own fields: none", since that
    // class adds nothing.
    std::set<std::string_view> allowed(CommonStepFields().begin(), CommonStepFields().end());
    allowed.insert(stepClass->ownFields.begin(), stepClass->ownFields.end());
    for (const auto& [key, unused] : value.items()) {
        if (!allowed.contains(key)) {
            const std::string own = stepClass->ownFields.empty() ? "none" : Joined(stepClass->ownFields);
            reader.Error(FieldPath(path, key),
                         "a " + step.type + " has no field '" + key + "' (its own fields: " + own + ")");
        }
    }
    // Tests only that the field is present; whether its value has the right type is left to the
    // reads below.
    for (const auto& required : stepClass->requiredFields) {
        if (!value.contains(required)) {
            reader.Error(FieldPath(path, required), "a " + step.type + " needs this field");
        }
    }
    // These reads are the same for every class. A field belonging to another class has already
    // been reported above, so a step without faults fills only what its own class uses.
    reader.Field(value, path, "text", step.text);
    reader.Field(value, path, "key", step.key);
    reader.Field(value, path, "speaker", step.glimble);
    reader.Field(value, path, "position", step.dialogPosition);
    reader.Field(value, path, "rightIcon", step.isRightIcon);
    reader.Field(value, path, "paused", step.isPaused);
    reader.Field(value, path, "blocker", step.enableBlocker);
    reader.Field(value, path, "hand", step.enableHand);
    reader.Field(value, path, "target", step.target);
    reader.Field(value, path, "shape", step.pointerShape);
    // The extra contains test limits the check of the seconds to a time the content actually
    // gives, so other classes are not checked on their default of 0.
    if (reader.Field(value, path, "time", step.time) && value.contains("time")) {
        reader.Seconds(FieldPath(path, "time"), step.time);
    }
    // Set only when the field is present and readable. Otherwise the Optional stays as it was,
    // which keeps "no type asked for" distinct from asking for Regular clients.
    if (value.contains("clientType")) {
        ClientType type = ClientType::Regular;
        if (reader.Field(value, path, "clientType", type)) {
            step.clientType = Optional<ClientType>(type);
        }
    }
    reader.Field(value, path, "foodSlot", step.foodSlot);
    reader.Field(value, path, "foodComponent", step.foodComponent);
    reader.Field(value, path, "foodSource", step.foodSource);
    // Must follow the reads of both fields: the fallback applies only if no source was given, and
    // it is built from the component just read. A component whose enum name is "RawMainDish" gives
    // "SourceRawMainDish".
    if (step.foodSource.empty() && step.type == "ClickFoodSourceStep") {
        // The level scene names each source after its component.
        step.foodSource = "Source" + std::string(EnumName(step.foodComponent));
    }
    reader.Field(value, path, "button", step.button);
    reader.Field(value, path, "productsParent", step.productsParent);
    // An absent event is left to the required-field check above, so it is not also reported as
    // unknown. An event written as an empty string does get here and is refused, because no scene
    // event has that name.
    if (reader.Field(value, path, "event", step.event) && value.contains("event")) {
        const auto& names = SceneEventNames(scene);
        if (std::find(names.begin(), names.end(), step.event) == names.end()) {
            reader.Error(FieldPath(path, "event"), "unknown scene event '" + step.event + "' in " +
                                                       SceneName(scene) + " (known: " + Joined(names) + ")");
        }
    }
    // Four JSON names share the one index member. No class in the table owns more than one of
    // them, so in a step without faults they cannot overwrite each other.
    for (const char* indexField : {"productIndex", "pageIndex", "boosterIndex", "itemIndex"}) {
        if (value.contains(indexField) && reader.Field(value, path, indexField, step.index)) {
            reader.NotNegative(FieldPath(path, indexField), step.index);
        }
    }
    if (scene == TutorialScene::Level) {
        CheckLevelStepTime(reader, path, *stepClass, step);
    }
    // Classes other than TextStep count as having something to point at even with no target given.
    // The only step refused here is therefore a TextStep with an empty target and a shape other
    // than None.
    const bool pointsSomewhere = !step.target.empty() || step.type != "TextStep";
    if (step.pointerShape != TutorPointerShape::None && !pointsSomewhere) {
        reader.Error(FieldPath(path, "shape"), "a highlight frame needs a target to sit on");
    }
}

// Reads the header fields and then the steps, reporting faults along the way. The tutorial may be
// left partly filled, so the caller must compare the error count before using it.
void ReadTutorial(ConfigReader& reader, const Json& value, const std::string& path, TutorialScene scene,
                  TutorialConfigData& tutorial) {
    if (!reader.ExpectObject(value, path, {"name", "restNum", "levelNum", "startEvent", "steps"})) {
        return;
    }
    reader.RequiredField(value, path, "name", tutorial.name);
    reader.NotEmpty(FieldPath(path, "name"), tutorial.name);
    // The upper bound is tested only once the value is read and is at least 1. With MaxRestaurant
    // at 4, the values 1 to 4 pass and 5 is reported.
    if (reader.RequiredField(value, path, "restNum", tutorial.restNum) &&
        reader.AtLeast(FieldPath(path, "restNum"), tutorial.restNum, 1) && tutorial.restNum > MaxRestaurant) {
        reader.Error(FieldPath(path, "restNum"), "restaurant " + std::to_string(tutorial.restNum) +
                                                     " is none of the game's (1 to " +
                                                     std::to_string(MaxRestaurant) + ")");
    }
    if (reader.RequiredField(value, path, "levelNum", tutorial.levelNum)) {
        // Level tutorials count levels from 1; map tutorials count completed levels, from 0.
        reader.AtLeast(FieldPath(path, "levelNum"), tutorial.levelNum, scene == TutorialScene::Level ? 1 : 0);
    }
    // Unlike a step's event, an empty string is allowed here and means that no event runs at the
    // start.
    if (reader.Field(value, path, "startEvent", tutorial.startEvent) && !tutorial.startEvent.empty()) {
        const auto& names = SceneEventNames(scene);
        if (std::find(names.begin(), names.end(), tutorial.startEvent) == names.end()) {
            reader.Error(FieldPath(path, "startEvent"), "unknown scene event '" + tutorial.startEvent +
                                                            "' in " + SceneName(scene) +
                                                            " (known: " + Joined(names) + ")");
        }
    }
    const std::string stepsPath = FieldPath(path, "steps");
    const auto it = value.find("steps");
    // A missing, mistyped or empty list gets the same message. The end test has to come first,
    // since the iterator may not be dereferenced there.
    if (it == value.end() || !it->is_array() || it->empty()) {
        reader.Error(stepsPath, "a tutorial needs a list of at least one step");
        return;
    }
    // Checked before the loop, so an oversized list is refused without reading a single step.
    if (it->size() > ContentLimits::MaxListEntries) {
        reader.Error(stepsPath,
                     "more steps than the limit of " + std::to_string(ContentLimits::MaxListEntries));
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        TutorialStepData step;
        ReadStep(reader, (*it)[i], IndexPath(stepsPath, i), scene, step);
        // The step is added even if it had faults; LoadTutorials then drops the whole tutorial, so
        // no list with a bad step gets through.
        tutorial.steps.push_back(std::move(step));
    }
}

// Reads a JSON list such as [12, 8] into x = 12, y = 8. Returns false after any fault and leaves
// out untouched, so callers may check the values only when it returns true.
bool ReadPoint(ConfigReader& reader, const Json& value, const std::string& path, Engine::Vector2& out) {
    std::vector<float> numbers;
    if (!ReadJson(reader, value, path, numbers)) {
        return false;
    }
    if (numbers.size() != 2) {
        reader.Error(path, "expected [x, y], got " + std::to_string(numbers.size()) + " numbers");
        return false;
    }
    out = {numbers[0], numbers[1]};
    return true;
}

}  // namespace

// Copies the names out of the class table once, in table order, so this list cannot drift from
// what ReadStep accepts.
const std::vector<std::string_view>& StepTypes() {
    static const std::vector<std::string_view> types = [] {
        std::vector<std::string_view> list;
        for (const auto& stepClass : StepClasses()) {
            list.push_back(stepClass.type);
        }
        return list;
    }();
    return types;
}

// An unknown type runs nowhere. For classes tied to one scene the two comparisons must agree: a
// Map class asked about Map gives false == false, so true, while asked about Level it gives false
// == true, so false.
bool StepRunsIn(std::string_view type, TutorialScene scene) {
    const StepClass* stepClass = FindClass(type);
    if (stepClass == nullptr) {
        return false;
    }
    return stepClass->runs == Runs::Both ||
           (stepClass->runs == Runs::Level) == (scene == TutorialScene::Level);
}

// Scene events are checked against these lists when content is read. A new event has to be added
// under its scene, or both startEvent and SceneEventStep will refuse it.
const std::vector<std::string_view>& SceneEventNames(TutorialScene scene) {
    // GiveCakeWhenNone: a cake for the player to try the cake button with, when the stock is empty.
    static const std::vector<std::string_view> level{"GiveCakeWhenNone"};
    // CloseWindows: every open window of the map closes, so a step can point at the map itself.
    static const std::vector<std::string_view> map{"CloseWindows"};
    return scene == TutorialScene::Level ? level : map;
}

// If the document as a whole is unusable, the result is empty. Otherwise the tutorials without
// faults are returned in file order, so a result that isn't empty doesn't mean there were no
// errors; callers learn that from errors.
std::vector<TutorialConfigData> LoadTutorials(std::string_view text, const std::string& address,
                                              TutorialScene scene, Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    std::vector<TutorialConfigData> tutorials;
    const auto document = reader.Parse(text);
    if (!document || !reader.ExpectObject(*document, "", {"tutorials"})) {
        return tutorials;
    }
    const auto it = document->find("tutorials");
    if (it == document->end() || !it->is_array()) {
        reader.Error("tutorials", "expected a list of tutorials");
        return tutorials;
    }
    if (it->size() > ContentLimits::MaxListEntries) {
        reader.Error("tutorials",
                     "more tutorials than the limit of " + std::to_string(ContentLimits::MaxListEntries));
        return tutorials;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        // The count taken before each entry separates its own faults from those of earlier
        // entries, so one bad tutorial doesn't cost the ones after it.
        const std::size_t before = reader.ErrorCount();
        TutorialConfigData tutorial;
        ReadTutorial(reader, (*it)[i], IndexPath("tutorials", i), scene, tutorial);
        if (reader.ErrorCount() == before) {
            tutorials.push_back(std::move(tutorial));
        }
    }
    // Compares only the tutorials that were kept. A clash is reported, but both tutorials stay in
    // the returned list.
    CheckNoTwoTutorialsShareALevel(tutorials, address, errors);
    return tutorials;
}

// The key is restaurant and level without the scene, so the list must come from one scene: level 2
// and two completed levels on the map would look like a clash.
void CheckNoTwoTutorialsShareALevel(const std::vector<TutorialConfigData>& tutorials,
                                    const std::string& address, Engine::ContentErrors& errors) {
    std::map<std::pair<int, int>, std::string> seen;
    for (const auto& tutorial : tutorials) {
        // emplace leaves an existing entry alone, so the first tutorial's name stays in the map.
        // If A, B and C share restaurant 1 level 3, B and C are each reported against A.
        const auto [it, fresh] = seen.emplace(std::pair{tutorial.restNum, tutorial.levelNum}, tutorial.name);
        if (!fresh) {
            errors.Add(address, "tutorials",
                       "'" + tutorial.name + "' is for restaurant " + std::to_string(tutorial.restNum) +
                           " level " + std::to_string(tutorial.levelNum) + " like '" + it->second +
                           "', which runs instead");
        }
    }
}

// Reads all three sections even after a fault in one, so that a single load reports them together.
// Returns a look only if none of them had a fault.
std::optional<TutorialLook> LoadTutorialLook(std::string_view text, const std::string& address,
                                             Engine::ContentErrors& errors) {
    ConfigReader reader(address, errors);
    const auto document = reader.Parse(text);
    if (!document || !reader.ExpectObject(*document, "", {"frame", "panel", "skip"})) {
        return std::nullopt;
    }
    TutorialLook look;
    const auto frame = document->find("frame");
    if (frame == document->end()) {
        reader.Error("frame", "required field is missing");
    } else if (reader.ExpectObject(*frame, "frame", {"sprites", "widths"})) {
        std::vector<std::string> sprites;
        std::vector<float> widths;
        reader.RequiredField(*frame, "frame", "sprites", sprites);
        reader.RequiredField(*frame, "frame", "widths", widths);
        // A wrong count is reported, yet the entries that are there still get checked; the loops
        // below stop at the shorter of the two sizes and so stay within both.
        if (sprites.size() != look.frameSprites.size()) {
            reader.Error("frame.sprites", "expected one sprite per shape from Circle to Tall (5), got " +
                                              std::to_string(sprites.size()));
        }
        if (widths.size() != look.frameWidths.size()) {
            reader.Error("frame.widths", "expected one width per shape from Circle to Tall (5), got " +
                                             std::to_string(widths.size()));
        }
        for (std::size_t i = 0; i < look.frameSprites.size() && i < sprites.size(); ++i) {
            reader.NotEmpty(IndexPath("frame.sprites", i), sprites[i]);
            // Entry 0 belongs to Circle, because None has no frame. A shape's index here is its
            // enum value minus one, so Button, with value 2, uses entry 1.
            look.frameSprites[i] = sprites[i];
        }
        for (std::size_t i = 0; i < look.frameWidths.size() && i < widths.size(); ++i) {
            // Zero is refused as well as negative widths. The value is still stored below, which
            // does no harm because the fault makes the function return no look.
            if (widths[i] <= 0.0f) {
                reader.Error(IndexPath("frame.widths", i),
                             "a frame needs a positive width, got " + std::to_string(widths[i]));
            }
            look.frameWidths[i] = widths[i];
        }
    }
    const auto panel = document->find("panel");
    if (panel == document->end()) {
        reader.Error("panel", "required field is missing");
    } else if (reader.ExpectObject(*panel, "panel", {"iconPositions", "textPositions"})) {
        // Each JSON name is paired with a pointer to the member of look that it fills, so both
        // lists go through the same checks.
        for (const auto& [field, out] : {std::pair{"iconPositions", &look.nameIconPositions},
                                         std::pair{"textPositions", &look.textFieldPositions}}) {
            const auto list = panel->find(field);
            const std::string path = FieldPath("panel", field);
            if (list == panel->end() || !list->is_array() || list->size() != 2) {
                reader.Error(path, "expected two positions: for a right-side picture, then a left-side one");
                // Goes on to the other list instead of stopping, so faults in both are reported.
                continue;
            }
            for (std::size_t i = 0; i < 2; ++i) {
                ReadPoint(reader, (*list)[i], IndexPath(path, i), (*out)[i]);
            }
        }
    }
    const auto skip = document->find("skip");
    if (skip == document->end()) {
        reader.Error("skip", "required field is missing");
    } else if (reader.ExpectObject(*skip, "skip", {"margin"})) {
        const auto margin = skip->find("margin");
        if (margin == skip->end()) {
            reader.Error("skip.margin", "required field is missing");
        } else if (ReadPoint(reader, *margin, "skip.margin", look.skipMargin) &&
                   (look.skipMargin.x < 0.0f || look.skipMargin.y < 0.0f)) {
            reader.Error("skip.margin", "a gap cannot be negative");
        }
    }
    // The error messages above don't stop the reading, so this test is what keeps a partly filled
    // look from reaching the caller.
    if (reader.ErrorCount() != 0) {
        return std::nullopt;
    }
    return look;
}

// The key follows the speaker's enum name, so renaming a speaker also changes the key that the
// localised texts must provide.
std::string SpeakerNameKey(DialogGlimble speaker) {
    return "ui_n_" + std::string(EnumName(speaker));
}

// Collecting into a set removes repeats and gives a sorted result. Two steps with different keys,
// both spoken by Pottle, give three entries: the two keys and "ui_n_Pottle".
std::vector<std::string> TutorialTextKeys(const std::vector<TutorialConfigData>& tutorials) {
    std::set<std::string> keys;
    for (const auto& tutorial : tutorials) {
        for (const auto& step : tutorial.steps) {
            // A step with only literal text adds nothing, not even its speaker's name.
            if (!step.key.empty()) {
                keys.insert(step.key);
                keys.insert(SpeakerNameKey(step.glimble));
            }
        }
    }
    return {keys.begin(), keys.end()};
}

}  // namespace Zuzuvidi::Tutorial
