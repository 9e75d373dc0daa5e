/*
 * Loads the tutorial files and the look of their overlay, and checks them against the rest of the
 * content. Faults found here are added to the caller's ContentErrors instead of thrown, so one
 * pass can report several. LoadTutorialContent comes first; its result feeds CheckTutorialLevels,
 * which also needs the restaurants' configurations, and TextKeys, which lists the keys to look for
 * in the text tables. TutorialLayoutNeeds is independent of the loaded data and describes the
 * widgets the overlay builder reaches.
 */
#include "scenes/TutorialContent.h"

#include <set>

#include "level/config/RestarauntConfig.h"
#include "progress/ProgressManager.h"
#include "scenes/ArtChecks.h"

namespace Zuzuvidi {
namespace {

using Part = UiWidgetNeed::Part;

// The game's own tutorials speak in keys, so every language shows them.
void CheckShownLinesAreKeys(const std::vector<Tutorial::TutorialConfigData>& tutorials,
                            const std::string& address, Engine::ContentErrors& errors) {
    for (std::size_t t = 0; t < tutorials.size(); ++t) {
        for (std::size_t s = 0; s < tutorials[t].steps.size(); ++s) {
            // Literal text is the fault, so a step without any passes. Indexes count from zero:
            // the second step of the first tutorial is reported as "tutorials[0].steps[1].text".
            if (!tutorials[t].steps[s].text.empty()) {
                errors.Add(
                    address, "tutorials[" + std::to_string(t) + "].steps[" + std::to_string(s) + "].text",
                    "a shipped tutorial shows its lines through keys (\"key\"), so every language has them");
            }
        }
    }
}

std::vector<Tutorial::TutorialConfigData> LoadFile(const Engine::ContentLoader& loader, const char* address,
                                                   Tutorial::TutorialScene scene,
                                                   Engine::ContentErrors& errors) {
    auto text = loader.LoadTextNow(address, errors);
    // An unreadable file counts as no tutorials, so the caller can go on to the next file and
    // collect its faults too.
    if (!text) {
        return {};
    }
    auto tutorials = Tutorial::LoadTutorials(*text, address, scene, errors);
    CheckShownLinesAreKeys(tutorials, address, errors);
    return tutorials;
}

}  // namespace

std::vector<std::string> TutorialContent::TextKeys() const {
    // The set drops duplicates and sorts, so a key used in both lists comes out once and the order
    // does not depend on the files.
    std::set<std::string> keys;
    for (const auto* list : {&levels, &map}) {
        for (auto& key : Tutorial::TutorialTextKeys(*list)) {
            keys.insert(std::move(key));
        }
    }
    return {keys.begin(), keys.end()};
}

TutorialContent LoadTutorialContent(const Engine::ContentLoader& loader, Engine::ContentErrors& errors) {
    TutorialContent content;
    content.levels =
        LoadFile(loader, Tutorial::LevelTutorialsAddress, Tutorial::TutorialScene::Level, errors);
    content.map = LoadFile(loader, Tutorial::MapTutorialsAddress, Tutorial::TutorialScene::Map, errors);
    // The look keeps its default values when its file cannot be read or parsed, and the art check
    // is then skipped because there are no loaded frame names to test.
    if (auto text = loader.LoadTextNow(Tutorial::TutorialLookAddress, errors)) {
        if (auto look = Tutorial::LoadTutorialLook(*text, Tutorial::TutorialLookAddress, errors)) {
            content.look = *look;
            for (std::size_t i = 0; i < look->frameSprites.size(); ++i) {
                CheckArtFile(loader.Root(), look->frameSprites[i], Tutorial::TutorialLookAddress,
                             "frame.sprites[" + std::to_string(i) + "]", errors);
            }
        }
    }
    return content;
}

void CheckTutorialLevels(const TutorialContent& tutorials,
                         const std::function<const RestarauntConfig*(int)>& restaurant,
                         Engine::ContentErrors& errors) {
    for (std::size_t i = 0; i < tutorials.levels.size(); ++i) {
        const auto& tutorial = tutorials.levels[i];
        const std::string field = "tutorials[" + std::to_string(i) + "]";
        const RestarauntConfig* config = restaurant(tutorial.restNum);
        // A restaurant without content (not shipped yet) has no scene for its tutorials to run in; one
        // whose file has faults has them reported with the file.
        if (config == nullptr) {
            continue;
        }
        // Cast to int so that the comparison with levelNum is signed.
        const int count = static_cast<int>(config->Levels().size());
        // Levels count from 1, so the count itself is the last valid number: with 10 levels, 10
        // passes and 11 is reported.
        if (tutorial.levelNum > count) {
            errors.Add(Tutorial::LevelTutorialsAddress, field + ".levelNum",
                       "'" + tutorial.name + "' is for level " + std::to_string(tutorial.levelNum) +
                           " of restaurant " + std::to_string(tutorial.restNum) + ", which has " +
                           std::to_string(count) + " levels");
        }
    }
}

// Completion is recorded by restaurant and level number, not by name, so tutorials of one list
// that share both numbers are marked together. Level and map tutorials go through separate calls.
void CompleteEveryTutorial(ProgressManager& progress, const TutorialContent& tutorials) {
    for (const auto& tutorial : tutorials.levels) {
        progress.TutorComplete(tutorial.restNum, tutorial.levelNum);
    }
    for (const auto& tutorial : tutorials.map) {
        progress.MapTutorComplete(tutorial.restNum, tutorial.levelNum);
    }
}

const std::vector<UiWidgetNeed>& TutorialLayoutNeeds() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<UiWidgetNeed> needs = [] {
        // Each part type follows how the overlay builder fetches the widget: Shading is asked for
        // as an image, while Blocker only has a component added to its object. A widget used there
        // but absent here would go unchecked until the scene is built.
        std::vector<UiWidgetNeed> list{{"Tutorial", Part::Object},
                                       {"Tutorial/Shading", Part::Image},
                                       {"Tutorial/Blocker", Part::Object},
                                       {"Tutorial/Circle", Part::Image},
                                       {"Tutorial/Circle/Hand", Part::Object},
                                       {"Tutorial/TextParent", Part::Object},
                                       {"Tutorial/TextParent/Panel", Part::Object},
                                       {"Tutorial/TextParent/Panel/NameIcon", Part::Object},
                                       {"Tutorial/TextParent/Panel/NameIcon/Name", Part::Text},
                                       {"Tutorial/TextParent/Panel/Text", Part::Text},
                                       {"Tutorial/TextParent/Panel/Next", Part::Button},
                                       {"Tutorial/Skip", Part::Button}};
        // Speaker widgets are derived from the enum, so a new value extends the check without an
        // edit here.
        for (auto speaker : AllValues<Tutorial::DialogGlimble>()) {
            list.push_back(
                {"Tutorial/TextParent/Panel/NameIcon/" + std::string(EnumName(speaker)), Part::Object});
        }
        return list;
    }();
    return needs;
}

}  // namespace Zuzuvidi
