/*
 * Chooses the per-user data folder, creates it, and writes private files. DefaultDataFolder only
 * computes a path and touches no disk; EnsureDataFolder does the creating. WriteOwnerOnlyFile does
 * not create parent folders, so the file's folder has to exist before it is called. Failures come
 * back as false with a message in `error`.
 */
#include "engine/platform/DataFolder.h"

#include "engine/platform/FileText.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace Engine {

std::filesystem::path DefaultDataFolder(const EnvironmentLookup& environment) {
    if (const auto xdg = environment("XDG_DATA_HOME"); xdg && !xdg->empty() && xdg->front() == '/') {
        return std::filesystem::path(*xdg) / "zuzuvidi";
    }
    std::string home;
    if (const auto fromEnvironment = environment("HOME"); fromEnvironment && !fromEnvironment->empty()) {
        home = *fromEnvironment;
    } else {
        // Room for the strings that `entry` points into; pw_dir is copied to `home` before the
        // buffer goes out of scope.
        std::vector<char> buffer(16384);
        passwd entry{};
        passwd* result = nullptr;
        // getpwuid_r also returns 0 when the user has no entry, and only a null `result` tells
        // that case apart.
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &result) == 0 && result != nullptr &&
            result->pw_dir != nullptr) {
            home = result->pw_dir;
        }
    }
    if (home.empty()) {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "share" / "zuzuvidi";
}

bool EnsureDataFolder(const std::filesystem::path& folder, std::string& error) {
    if (folder.empty()) {
        error = "no data folder given";
        return false;
    }
    // Create from the outermost missing folder inwards, each with mode 0700.
    std::vector<std::filesystem::path> missing;
    // Walks up until something exists. For /home/u/a/b with only /home/u present, `missing`
    // becomes a/b, then a, and the reverse loop below creates a before b.
    for (std::filesystem::path current = folder; !current.empty(); current = current.parent_path()) {
        std::error_code status;
        if (std::filesystem::exists(current, status)) {
            break;
        }
        missing.push_back(current);
        if (current == current.parent_path()) {
            break;
        }
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have created the folder since the check
        // above.
        if (mkdir(it->c_str(), S_IRWXU) != 0 && errno != EEXIST) {
            error = "cannot create " + it->string() + ": " + std::strerror(errno);
            return false;
        }
    }
    // EEXIST and the exists check also accept a plain file of that name, so the final path is
    // tested for being a folder.
    std::error_code status;
    if (!std::filesystem::is_directory(folder, status)) {
        error = folder.string() + " is not a folder";
        return false;
    }
    return true;
}

bool WriteOwnerOnlyFile(const std::filesystem::path& file, std::string_view text, std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".partial";
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        error = "cannot create " + temporary.string() + ": " + std::strerror(errno);
        return false;
    }
    // A temporary file left by an earlier attempt keeps its mode through O_CREAT: set it.
    int cause = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 ? WriteAll(fd, text) : errno;
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // on a file with missing contents.
    if (cause == 0 && ::fsync(fd) != 0) {
        cause = errno;
    }
    const bool ok = cause == 0;
    ::close(fd);
    if (!ok) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(cause);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        error = "cannot rename " + temporary.string() + " to " + file.string() + ": " + std::strerror(errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself durable. Its result is ignored, since the file is
    // already in place by then. A bare file name has no parent path, so "." is used.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return true;
}

}  // namespace Engine
