#pragma once
// Checks that the art and sounds content names are files the game can read, so a missing or damaged image
// is a content error rather than a checker pattern in play.

#include <filesystem>
#include <string>

#include "engine/ContentErrors.h"
#include "level/config/FoodMenuScriptable.h"
#include "scenes/LevelSceneLayout.h"

namespace Zuzuvidi {

// art/<sprite>.svg or art/<sprite>.png under the content root exists, can be read and looks like its
// format. An empty sprite name (a plain rectangle) passes. Faults are reported under address and field.
void CheckArtFile(const std::filesystem::path& contentRoot, const std::string& sprite,
                  const std::string& address, const std::string& field, Engine::ContentErrors& errors);
// Every sprite of a food menu and of a level scene.
void CheckMenuArt(const std::filesystem::path& contentRoot, const FoodMenuScriptable& menu,
                  const std::string& address, Engine::ContentErrors& errors);
void CheckLayoutArt(const std::filesystem::path& contentRoot, const LevelSceneLayout& layout,
                    const std::string& address, Engine::ContentErrors& errors);
// audio/<clip>.wav exists, can be read and is a WAV file.
void CheckSoundFile(const std::filesystem::path& contentRoot, const std::string& clip,
                    Engine::ContentErrors& errors);

}  // namespace Zuzuvidi
