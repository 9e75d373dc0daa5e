/*
 * Reads a whole asset file into a string, and turns an asset's name into a relative path that must
 * not climb out of its folder.
 */
#include "engine/content/AssetFiles.h"

#include <fstream>
#include <sstream>

namespace Engine {

std::optional<std::string> ReadAssetFile(const std::filesystem::path& file, const std::string& address,
                                         ContentErrors& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.Add(address, "", "cannot be read");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::filesystem::path> NamedAssetAddress(const std::string& name) {
    // Normalising first folds the inner steps, so only a leading ".." is left to test: "a/../b"
    // becomes "b.json", while "a/../../b" becomes "../b.json" and is refused.
    const std::filesystem::path relative = std::filesystem::path(name + ".json").lexically_normal();
    if (name.empty() || relative.is_absolute() || relative.begin()->string() == "..") {
        return std::nullopt;
    }
    return relative;
}

}  // namespace Engine
