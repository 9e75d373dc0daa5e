/*
 * Reads and writes whole files through raw descriptors, turning errno values into message text.
 * WriteAll is the shared write loop: it returns an error code and leaves the wording and clean-up
 * to its callers. WriteFileAtomically picks between two routes, a temporary file plus rename for
 * regular or missing targets, and WriteThrough for other existing non-folder targets. Descriptor
 * closes on the early returns, while the success paths of the writers close explicitly to see the
 * result.
 */
#include "engine/platform/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {
namespace {

std::string SystemError(int code) {
    return std::generic_category().message(code);
}

// Closes a descriptor once, however the function that opened it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    int Get() const { return _fd; }
    bool Valid() const { return _fd >= 0; }
    // Closes now and reports the close's own failure (a full disk may only show here).
    int Close() {
        const int result = ::close(_fd);
        // Cleared whether or not the close succeeded, so the destructor does not close the same
        // number again after it may have been reused.
        _fd = -1;
        return result == 0 ? 0 : errno;
    }

private:
    int _fd;
};

bool WriteThrough(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    // Without O_CREAT or O_TRUNC, since the target already exists as a device or pipe. O_NOCTTY
    // keeps a terminal opened here from becoming the process's controlling terminal.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
    if (!fd.Valid()) {
        error = SystemError(errno);
        return false;
    }
    if (const int code = WriteAll(fd.Get(), bytes); code != 0) {
        error = SystemError(code);
        return false;
    }
    if (const int code = fd.Close(); code != 0) {
        error = SystemError(code);
        return false;
    }
    return true;
}

}  // namespace

int WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the bytes: with 10 to write and 4 accepted, the next turn
        // offers the remaining 6 from offset 4.
        const ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (count == 0) {
            // A zero count makes no progress and sets no errno, so it is reported as EIO rather
            // than looped on forever.
            return EIO;
        }
        written += static_cast<std::size_t>(count);
    }
    return 0;
}

std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::size_t maxBytes,
                                        std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a pipe that has no writer; the type check below
    // then rejects the pipe.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.Valid()) {
        error = SystemError(errno);
        return std::nullopt;
    }
    struct stat status {};
    // Asks about the open descriptor, not the path, so the checks below apply to the very file
    // that is read.
    if (::fstat(fd.Get(), &status) != 0) {
        error = SystemError(errno);
        return std::nullopt;
    }
    if (S_ISDIR(status.st_mode)) {
        error = "is a folder, not a file";
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error = "is not a regular file (a device, a pipe or a socket)";
        return std::nullopt;
    }
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > maxBytes) {
        error = "is " + std::to_string(size) + " bytes, more than the limit of " + std::to_string(maxBytes);
        return std::nullopt;
    }
    // Sized once from fstat, so bytes appended during the read are not picked up and the result
    // stays within maxBytes.
    std::string text(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t count = ::read(fd.Get(), text.data() + done, size - done);
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = "cannot be read: " + SystemError(errno);
            return std::nullopt;
        }
        if (count == 0) {
            break;  // the file shrank while it was read: what is there is the file
        }
        done += static_cast<std::size_t>(count);
    }
    text.resize(done);
    return text;
}

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes, std::string& error,
                         unsigned mode) {
    std::error_code ec;
    std::filesystem::path target = file;
    if (std::filesystem::is_symlink(file, ec)) {
        // Renaming over the link would replace the link itself, so the path it leads to becomes
        // the target. The weak form also accepts a link whose final file does not exist yet.
        target = std::filesystem::weakly_canonical(file, ec);
        if (ec) {
            error = "the link cannot be followed: " + ec.message();
            return false;
        }
    }
    struct stat status {};
    // A failed stat is not an error here: a missing target takes the temporary-file route, and
    // other causes show up when that file is created.
    if (::stat(target.c_str(), &status) == 0) {
        if (S_ISDIR(status.st_mode)) {
            error = "it is a folder";
            return false;
        }
        if (!S_ISREG(status.st_mode)) {
            return WriteThrough(target, bytes, error);
        }
    }
    // A name of this process's own beside the target, so the rename stays on one file system.
    std::filesystem::path temporary = target;
    // The pid keeps two processes writing the same target from sharing one temporary file.
    temporary += ".partial-" + std::to_string(::getpid());
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                         static_cast<mode_t>(mode)));
    if (!fd.Valid()) {
        error = "cannot create the temporary file " + temporary.string() + ": " + SystemError(errno);
        return false;
    }
    // Takes the code as an argument because the unlink could overwrite errno.
    const auto fail = [&](int code) {
        error = SystemError(code);
        ::unlink(temporary.c_str());
        return false;
    };
    if (const int code = WriteAll(fd.Get(), bytes); code != 0) {
        return fail(code);
    }
    if (::fsync(fd.Get()) != 0) {
        return fail(errno);
    }
    // Closed before the rename, so an error that appears only at close still leaves the old file
    // in place.
    if (const int code = fd.Close(); code != 0) {
        return fail(code);
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int code = errno;
        error = "cannot rename the temporary file " + temporary.string() + ": " + SystemError(code);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace Engine
