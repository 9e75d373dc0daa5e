#pragma once
// Reading JSON assets that are files of their own (skeletons, animators), by path or by name inside a folder.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/ContentErrors.h"
#include "engine/Log.h"

namespace Engine {

// The whole file, or nothing with "cannot be read" reported under the address.
std::optional<std::string> ReadAssetFile(const std::filesystem::path& file, const std::string& address,
                                         ContentErrors& errors);

// The address "<name>.json" of a named asset inside its folder, or nothing when the name is empty or leaves
// it.
std::optional<std::filesystem::path> NamedAssetAddress(const std::string& name);

// Loads the asset "<name>.json" under root with parse(text, address, errors) and logs every error; null when
// the name leaves the folder (logged as not being a <kind> name), the file cannot be read or its content is
// faulty.
template <typename T, typename Parse>
std::shared_ptr<const T> LoadNamedAsset(const std::filesystem::path& root, const std::string& name,
                                        const char* subsystem, const char* kind, Parse parse) {
    const auto address = NamedAssetAddress(name);
    if (!address) {
        Log::Error(Log::Cat(subsystem, ": \"", name, "\" is not ", kind, " name inside the content folder"));
        return nullptr;
    }
    ContentErrors errors(subsystem);
    std::shared_ptr<const T> asset;
    if (auto text = ReadAssetFile(root / *address, address->string(), errors)) {
        asset = parse(*text, address->string(), errors);
    }
    for (const auto& error : errors.All()) {
        Log::Error(error.ToString());
    }
    return asset;
}

}  // namespace Engine
