#pragma once
// Loads content assets (JSON or text) by address: a path relative to the content root, e.g.
// "restaurants/1.json" or "locales/English.txt". An address that would leave the root (absolute, "..", or a
// symbolic link pointing out) is refused.
//
// Loads are asynchronous over frames, in the shape of a remote-content loader: Load() returns a handle at
// once, and each Update() (called once per frame by the engine) reads the next bounded chunk of the loads in
// progress, in the order they were asked for. The handle reports percent complete, status, bytes read
// ("downloaded") and total bytes. A finished load, succeeded or failed, reports 100 percent, so a caller that
// waits for completion through the percent always ends. LoadTextNow / LoadJsonNow read at once, for tools and
// tests.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ContentErrors.h"
#include "engine/json/Json.h"

namespace Engine {

enum class ContentLoadStatus { InProgress, Succeeded, Failed };

class ContentLoadHandle {
public:
    const std::string& Address() const { return _address; }
    ContentLoadStatus Status() const { return _status; }
    bool IsDone() const { return _status != ContentLoadStatus::InProgress; }
    bool Succeeded() const { return _status == ContentLoadStatus::Succeeded; }
    // 0 to 1; exactly 1 once the load is done, whether it succeeded or failed.
    float PercentComplete() const;
    std::int64_t DownloadedBytes() const { return _downloadedBytes; }
    std::int64_t TotalBytes() const { return _totalBytes; }
    // Why the load failed, as "Content: [address]: rule"; empty otherwise.
    const std::string& Error() const { return _error; }
    // The asset's text once the load succeeded.
    const std::string& Text() const { return _text; }
    // The text parsed as JSON; malformed text is reported with the line and column.
    std::optional<Json> ParseJson(ContentErrors& errors) const;

private:
    friend class ContentLoader;

    std::string _address;
    ContentLoadStatus _status = ContentLoadStatus::InProgress;
    std::int64_t _downloadedBytes = 0;
    std::int64_t _totalBytes = 0;
    std::string _error;
    std::string _text;
    std::ifstream _stream;
};

class ContentLoader {
public:
    static constexpr std::size_t DefaultBytesPerUpdate = 256 * 1024;
    // The largest asset read: content files are well under a megabyte, and a damaged or wrong file of
    // gigabytes is refused before any of it is read.
    static constexpr std::size_t MaxAssetBytes = 16 * 1024 * 1024;

    // The content folder when none is named: "content" beside the program, then "../share/zuzuvidi/content"
    // from the program's folder (an installed layout), then the source tree the program was built from.
    static std::filesystem::path DefaultContentRoot();

    explicit ContentLoader(std::filesystem::path root = DefaultContentRoot(),
                           std::size_t bytesPerUpdate = DefaultBytesPerUpdate);

    // Starts a load. A refused address or a missing file gives a handle that has already failed.
    std::shared_ptr<const ContentLoadHandle> Load(std::string_view address);
    // Reads up to the byte budget, spread over the loads in progress in the order they were started. A load
    // whose handle nobody holds any more is dropped.
    void Update();
    // Loads in progress.
    std::size_t PendingCount() const { return _inProgress.size(); }

    // Reads an asset at once. Problems (refused address, missing file, malformed JSON) are added to `errors`.
    std::optional<std::string> LoadTextNow(std::string_view address, ContentErrors& errors) const;
    std::optional<Json> LoadJsonNow(std::string_view address, ContentErrors& errors) const;
    // Reads a JSON asset into a record through its ReadJson; errors name the address and the field. True when
    // the file was read as an object (the record's own checks may still have added errors).
    template <JsonRecord T>
    bool LoadRecordNow(std::string_view address, T& record, ContentErrors& errors) const {
        const std::optional<Json> json = LoadJsonNow(address, errors);
        return json && ReadJsonValue(*json, record, JsonContext{std::string(address), &errors, nullptr}, {});
    }

    // The file an address names, or nothing with the reason in `error` when the address is refused or the
    // file is missing.
    std::optional<std::filesystem::path> Resolve(std::string_view address, std::string& error) const;
    const std::filesystem::path& Root() const { return _root; }

private:
    void Fail(ContentLoadHandle& handle, const std::string& rule) const;

    std::filesystem::path _root;
    std::size_t _bytesPerUpdate;
    std::vector<std::shared_ptr<ContentLoadHandle>> _inProgress;
};

}  // namespace Engine
