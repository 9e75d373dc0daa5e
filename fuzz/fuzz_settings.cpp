// The settings file a player may put in the data folder: every value is checked for its form, a bad one is
// reported and the shipped layer stays in force; nothing a file holds stops the game from starting.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "engine/ContentErrors.h"
#include "engine/settings/Settings.h"

namespace {

// One scratch file per process, written for every input.
const std::filesystem::path& ScratchFile() {
    static const std::filesystem::path path = [] {
        char name[] = "/tmp/zz-fuzz-settings-XXXXXX";
        const int fd = mkstemp(name);
        if (fd >= 0) {
            close(fd);
        }
        return std::filesystem::path(name);
    }();
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::FILE* file = std::fopen(ScratchFile().c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    Engine::ContentErrors errors;
    const Engine::SettingsSources sources{
        std::filesystem::path(ZZ_CONTENT_DIR) / "settings.json", ScratchFile(), {}};
    const Engine::Settings settings = Engine::LoadSettings(sources, errors);
    for (const auto& [name, value] : Engine::DescribeSettings(settings)) {
        if (name.empty()) {
            Zuzuvidi::Fuzz::Broken("a setting without a name");
        }
    }
    return 0;
}
