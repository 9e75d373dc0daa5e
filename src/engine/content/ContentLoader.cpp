/*
 * Turns a content address into a checked file and reads it, either in slices over several frames
 * or in one go. Both ways begin in Resolve, which tests the form of the address and then the real
 * path on disk. Load opens the stream and shares the handle between the caller and the in-progress
 * list, and Update moves bytes from stream to text until end of file or an error settles the
 * status. A load refused at the start goes through Fail and does not enter that list.
 */
#include "engine/content/ContentLoader.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/Log.h"
#include "engine/platform/FileText.h"

namespace Engine {
namespace {

// Checks the address's own form before it touches the file system.
bool AddressFormIsValid(std::string_view address, std::string& error) {
    if (address.empty()) {
        error = "empty address";
        return false;
    }
    // System calls take the path as a C string and would stop at the NUL, so the file opened would
    // not be the one the full address spells.
    if (address.find('\0') != std::string_view::npos) {
        error = "the address contains a NUL character";
        return false;
    }
    const std::filesystem::path path(address);
    // Joining with operator/ drops the left side when the right side is absolute, so the root
    // would simply vanish from the result.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        error = "the address is absolute; addresses are relative to the content root";
        return false;
    }
    // Whole components are compared: "a..b.json" passes, while "menus/../x.json" is refused
    // although it would stay inside.
    for (const auto& part : path) {
        if (part == "..") {
            error = "the address leaves the content root (\"..\")";
            return false;
        }
    }
    return true;
}

// True when `inner` (canonical) lies inside `root` (canonical).
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& root) {
    // Compares component by component, not as text: with root /data/content, the path
    // /data/content2/a fails at "content2". A path equal to the root counts as inside.
    auto innerPart = inner.begin();
    for (const auto& rootPart : root) {
        if (rootPart.empty()) {
            continue;  // the trailing empty element of a root ending in a separator
        }
        if (innerPart == inner.end() || *innerPart != rootPart) {
            return false;
        }
        ++innerPart;
    }
    return true;
}

}  // namespace

float ContentLoadHandle::PercentComplete() const {
    if (IsDone()) {
        return 1.0f;
    }
    // An empty file still waiting for its Update has a total of 0; this avoids the division.
    if (_totalBytes <= 0) {
        return 0.0f;
    }
    // Reaching 1 is kept for the moment the load is done.
    return std::min(0.99f, static_cast<float>(_downloadedBytes) / static_cast<float>(_totalBytes));
}

std::optional<Json> ContentLoadHandle::ParseJson(ContentErrors& errors) const {
    if (!Succeeded()) {
        errors.Add(_address, "", "the asset was not loaded");
        return std::nullopt;
    }
    // Qualified because the member of the same name hides the free function.
    return Engine::ParseJson(_text, _address, errors);
}

std::filesystem::path ContentLoader::DefaultContentRoot() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = program.parent_path();
        for (const auto& candidate :
             {folder / "content", folder.parent_path() / "share" / "zuzuvidi" / "content"}) {
            // A failed check only yields false here, so the next candidate is tried.
            if (std::filesystem::is_directory(candidate, error)) {
                return candidate;
            }
        }
    }
#ifdef ZZ_CONTENT_DIR
    return std::filesystem::path(ZZ_CONTENT_DIR);
#else
    // Relative, so it depends on the working directory at the time Resolve runs.
    return std::filesystem::path("content");
#endif
}

// At least one byte per update: with a budget of 0, Update would stop before reading and no load
// would end.
ContentLoader::ContentLoader(std::filesystem::path root, std::size_t bytesPerUpdate)
    : _root(std::move(root)), _bytesPerUpdate(std::max<std::size_t>(1, bytesPerUpdate)) {}

std::optional<std::filesystem::path> ContentLoader::Resolve(std::string_view address,
                                                            std::string& error) const {
    if (!AddressFormIsValid(address, error)) {
        return std::nullopt;
    }
    std::error_code status;
    // IsInside needs both paths canonical, so the root is resolved too, at each call rather than
    // once in the constructor.
    const std::filesystem::path root = std::filesystem::canonical(_root, status);
    if (status) {
        error = "the content root " + _root.string() + " cannot be opened: " + status.message();
        return std::nullopt;
    }
    // canonical() fails for a path that does not exist, which is how a missing asset is found.
    const std::filesystem::path file =
        std::filesystem::canonical(root / std::filesystem::path(address), status);
    if (status) {
        error = "no such asset (" + status.message() + ")";
        return std::nullopt;
    }
    // Symbolic links are followed by canonical(), so this also refuses a link that points out of the root.
    if (!IsInside(file, root)) {
        error = "the address leaves the content root (through a symbolic link)";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file, status)) {
        error = "the address names a folder or a special file, not an asset";
        return std::nullopt;
    }
    return file;
}

// Partial text is dropped so that a failed handle has none, while the byte counts stay as they
// were. The handle is not taken off the in-progress list here; Update does that after its loop.
void ContentLoader::Fail(ContentLoadHandle& handle, const std::string& rule) const {
    handle._status = ContentLoadStatus::Failed;
    handle._error = ContentError{handle._address, "", rule}.ToString();
    handle._text.clear();
    if (handle._stream.is_open()) {
        handle._stream.close();
    }
    Log::Error(handle._error);
}

std::shared_ptr<const ContentLoadHandle> ContentLoader::Load(std::string_view address) {
    auto handle = std::make_shared<ContentLoadHandle>();
    handle->_address = std::string(address);
    std::string error;
    const std::optional<std::filesystem::path> file = Resolve(address, error);
    if (!file) {
        Fail(*handle, error);
        return handle;
    }
    std::error_code status;
    const auto size = std::filesystem::file_size(*file, status);
    // On an error file_size returns the largest value of its type, so the status is tested first;
    // the error itself is reported after the open.
    if (!status && size > MaxAssetBytes) {
        Fail(*handle, "the asset is " + std::to_string(size) + " bytes, more than the limit of " +
                          std::to_string(MaxAssetBytes));
        return handle;
    }
    // Cleared so that a failed open does not report an older error.
    errno = 0;
    handle->_stream.open(*file, std::ios::binary);
    if (status || !handle->_stream) {
        const std::string reason = status ? status.message() : std::generic_category().message(errno);
        Fail(*handle, "the asset cannot be read: " + reason);
        return handle;
    }
    handle->_totalBytes = static_cast<std::int64_t>(size);
    handle->_text.reserve(size);
    // The list's copy is the one owner Update expects to find when the caller has let go. Even an
    // empty file is queued and succeeds only in a later Update.
    _inProgress.push_back(handle);
    return handle;
}

void ContentLoader::Update() {
    if (_inProgress.empty()) {
        return;  // the usual frame
    }
    std::size_t budget = _bytesPerUpdate;
    std::vector<char> buffer;
    for (auto& handle : _inProgress) {
        // A count of 1 means only the list still owns the handle.
        if (handle.use_count() == 1) {
            // Nobody waits for this load any more.
            handle->_stream.close();
            handle->_status = ContentLoadStatus::Failed;
            handle->_error = "abandoned";
            continue;
        }
        // Loads further down keep their place and wait for the next call.
        if (budget == 0) {
            break;
        }
        // What is left of the file and one byte more, to meet its end, so a small file costs no full
        // budget of buffer; a file that grew past its size is read on by whole budgets.
        const std::int64_t left = handle->_totalBytes - handle->_downloadedBytes;
        // Without the extra byte, a read of exactly the remaining size would not set eof. With a
        // budget of 262144, a 307200-byte file takes 262144 bytes first, then asks for 45057, gets
        // 45056 and ends, leaving 217088 for the next load.
        const std::size_t want = left >= 0 ? std::min(budget, static_cast<std::size_t>(left) + 1) : budget;
        buffer.resize(want);
        handle->_stream.read(buffer.data(), static_cast<std::streamsize>(want));
        const auto count = static_cast<std::size_t>(handle->_stream.gcount());
        handle->_text.append(buffer.data(), count);
        handle->_downloadedBytes += static_cast<std::int64_t>(count);
        budget -= count;
        // A short read at the end sets failbit as well as eofbit, so eof must be tested before the
        // general failure.
        if (handle->_stream.eof()) {
            handle->_stream.close();
            // A file that grew while it was read reports what was read.
            handle->_totalBytes = std::max(handle->_totalBytes, handle->_downloadedBytes);
            handle->_status = ContentLoadStatus::Succeeded;
        } else if (!handle->_stream) {
            Fail(*handle, "reading the asset failed");
        }
    }
    // Removal waits until the loop is over, since erasing inside it would invalidate its
    // iterators.
    std::erase_if(_inProgress, [](const auto& handle) { return handle->IsDone(); });
}

// Leaves the in-progress list and the byte budget alone, and reports problems to the caller's list
// instead of through Fail.
std::optional<std::string> ContentLoader::LoadTextNow(std::string_view address, ContentErrors& errors) const {
    std::string error;
    const std::optional<std::filesystem::path> file = Resolve(address, error);
    if (!file) {
        errors.Add(std::string(address), "", error);
        return std::nullopt;
    }
    std::optional<std::string> text = ReadFileText(*file, MaxAssetBytes, error);
    if (!text) {
        errors.Add(std::string(address), "", "the asset cannot be read: " + error);
    }
    return text;
}

std::optional<Json> ContentLoader::LoadJsonNow(std::string_view address, ContentErrors& errors) const {
    const std::optional<std::string> text = LoadTextNow(address, errors);
    // LoadTextNow has already added the reason, so nothing is added twice.
    if (!text) {
        return std::nullopt;
    }
    return ParseJson(*text, std::string(address), errors);
}

}  // namespace Engine
