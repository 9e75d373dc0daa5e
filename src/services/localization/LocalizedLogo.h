#pragma once
// A picture per language (the game's logo with its localised title): once the localisation service is ready
// it shows the picture of the current language in the Image on its object. A language without a picture of
// its own keeps the image's authored one.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/EnumTraits.h"
#include "common/EnumedArray.h"
#include "engine/Component.h"

namespace Engine {
class Image;
}

namespace Nixa::Localization {

// The languages that have a logo picture; the names match the engine's language names.
enum class UsedLanguages : std::int32_t {
    Russian = 0,
    English = 1,
    Portuguese = 2,
    Spanish = 3,
    French = 4,
    German = 5,
    Italian = 6,
    Dutch = 7,
    Norwegian = 8,
};

}  // namespace Nixa::Localization

template <>
struct Zuzuvidi::EnumTraits<Nixa::Localization::UsedLanguages> {
    static constexpr std::string_view TypeName = "UsedLanguages";
    static constexpr std::array<std::string_view, 9> Names = {
        "Russian", "English", "Portuguese", "Spanish", "French", "German", "Italian", "Dutch", "Norwegian"};
};

namespace Nixa::Localization {

class LocalizationManager;

class LocalizedLogo : public Engine::Component {
public:
    using UsedLanguages = Nixa::Localization::UsedLanguages;
    using Sprites = Zuzuvidi::EnumedArray<std::string, UsedLanguages>;

    // Sprite names by language; a missing or empty name keeps the authored picture.
    explicit LocalizedLogo(Sprites sprites = Sprites::Create()) : _sprites(std::move(sprites)) {}

    void Construct(Engine::Container& container) override;
    void Start() override;

private:
    Engine::Routine ShowWhenReady();

    Sprites _sprites;
    Engine::Image* _image = nullptr;
    LocalizationManager* _localization = nullptr;
};

}  // namespace Nixa::Localization
