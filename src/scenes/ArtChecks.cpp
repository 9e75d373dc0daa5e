/*
 * Resolves each art or sound name to a file under the content root, reads it whole and looks for
 * its format's marker, without decoding it. The menu and layout checks walk their data and hand
 * every sprite to the one art check, building a field path as they go so that an error points at
 * the exact entry. Faults are collected rather than thrown, so one pass can report many of them.
 */
#include "scenes/ArtChecks.h"

#include "common/EnumTraits.h"
#include "engine/content/ContentLoader.h"
#include "engine/platform/FileText.h"

namespace Zuzuvidi {
namespace {

// The whole file (art and sounds are small), or nothing with the reason in `error`.
std::optional<std::string> ReadMedia(const std::filesystem::path& file, std::string& error) {
    return Engine::ReadFileText(file, Engine::ContentLoader::MaxAssetBytes, error);
}

}  // namespace

// Adds at most one error per call: a bad name, a missing file, a failed read and a wrong format
// exclude each other.
void CheckArtFile(const std::filesystem::path& contentRoot, const std::string& sprite,
                  const std::string& address, const std::string& field, Engine::ContentErrors& errors) {
    if (sprite.empty()) {
        return;
    }
    // Joining an absolute name replaces "art" altogether, so the first part of the normalised path
    // is then no longer "art". The search for ".." is still needed: "../art/x" normalises to
    // "art/x" and would pass the first test. It also refuses harmless names with two dots in a
    // row, such as "a..b".
    const std::filesystem::path stem = std::filesystem::path("art") / sprite;
    if (stem.lexically_normal().begin()->string() != "art" || sprite.find("..") != std::string::npos) {
        errors.Add(address, field, "\"" + sprite + "\" is not an art name inside the content folder");
        return;
    }
    // The error_code overload of exists does not throw; a failed lookup counts as a missing file.
    std::error_code ignored;
    std::filesystem::path file = contentRoot / stem;
    // Appended rather than set as the extension, so a dot in the name survives: "pan.v2" becomes
    // "pan.v2.svg", and replace_extension below then swaps only the last part, giving
    // "pan.v2.png".
    file += ".svg";
    bool svg = true;
    // The SVG wins when both files exist, and the PNG is then not checked.
    if (!std::filesystem::exists(file, ignored)) {
        file.replace_extension(".png");
        svg = false;
        if (!std::filesystem::exists(file, ignored)) {
            errors.Add(address, field,
                       "no art named \"" + sprite + "\" (neither art/" + sprite + ".svg nor .png)");
            return;
        }
    }
    const std::string shown = "art/" + sprite + (svg ? ".svg" : ".png");
    std::string error;
    const auto bytes = ReadMedia(file, error);
    if (!bytes) {
        errors.Add(address, field, "the art " + shown + " cannot be read: " + error);
    } else if (svg && bytes->find("<svg") == std::string::npos) {
        // The element may sit anywhere in the text, since an XML declaration or comments can come
        // before it.
        errors.Add(address, field, "the art " + shown + " is not an SVG image (it has no <svg> element)");
    } else if (!svg && bytes->rfind("\x89PNG\r\n\x1a\n", 0) != 0) {
        // The eight-byte PNG signature must be at the very start; rfind with position 0 tests only
        // there and does not scan the file.
        errors.Add(address, field, "the art " + shown + " is not a PNG image");
    }
}

void CheckMenuArt(const std::filesystem::path& contentRoot, const FoodMenuScriptable& menu,
                  const std::string& address, Engine::ContentErrors& errors) {
    for (DishEnum dish : AllValues<DishEnum>()) {
        const Dish& entry = menu.GetDish(dish);
        const std::string path = "dishes." + std::string(EnumName(dish));
        CheckArtFile(contentRoot, entry.RawSprite(), address, path + ".rawSprite", errors);
        CheckArtFile(contentRoot, entry.CookedSprite(), address, path + ".cookedSprite", errors);
        CheckArtFile(contentRoot, entry.BurntSprite(), address, path + ".burntSprite", errors);
    }
    for (FoodComponentEnum component : AllValues<FoodComponentEnum>()) {
        const FoodComponent& entry = menu.FoodComponents.GetValue(component);
        const std::string path = "components." + std::string(EnumName(component));
        for (std::size_t i = 0; i < entry.Icons().size(); ++i) {
            CheckArtFile(contentRoot, entry.Icons()[i], address, path + ".icons[" + std::to_string(i) + "]",
                         errors);
        }
        // Bonus icons are optional, so Value is read only once Enabled has confirmed them.
        if (entry.BonusIcons().Enabled()) {
            const auto& icons = entry.BonusIcons().Value();
            for (std::size_t i = 0; i < icons.size(); ++i) {
                CheckArtFile(contentRoot, icons[i], address, path + ".bonusIcons[" + std::to_string(i) + "]",
                             errors);
            }
        }
    }
}

void CheckLayoutArt(const std::filesystem::path& contentRoot, const LevelSceneLayout& layout,
                    const std::string& address, Engine::ContentErrors& errors) {
    CheckArtFile(contentRoot, layout.background, address, "background", errors);
    CheckArtFile(contentRoot, layout.counterSprite, address, "counterSprite", errors);
    // Pairs each field name with a pointer to its sprite, so both parts share one loop without
    // copying the strings.
    for (auto [key, art] :
         {std::pair{"art.roof", &layout.art.roof}, std::pair{"art.body", &layout.art.body}}) {
        if (!art->empty()) {
            CheckArtFile(contentRoot, *art, address, key, errors);
        }
    }
    for (std::size_t i = 0; i < layout.stations.size(); ++i) {
        const std::string path = "stations[" + std::to_string(i) + "]";
        CheckArtFile(contentRoot, layout.stations[i].sprite, address, path + ".sprite", errors);
        CheckArtFile(contentRoot, layout.stations[i].slotSprite, address, path + ".slotSprite", errors);
    }
}

void CheckSoundFile(const std::filesystem::path& contentRoot, const std::string& clip,
                    Engine::ContentErrors& errors) {
    const std::string address = "audio/" + clip + ".wav";
    std::string error;
    const auto bytes = ReadMedia(contentRoot / address, error);
    if (!bytes) {
        errors.Add(address, "", "the sound cannot be read: " + error);
    } else if (bytes->size() < 12 || bytes->compare(0, 4, "RIFF") != 0 || bytes->compare(8, 4, "WAVE") != 0) {
        errors.Add(address, "", "the sound is not a WAV file");
    }
}

}  // namespace Zuzuvidi
