/*
 * Serialises events into a string buffer and appends that buffer to disk with POSIX calls. Write
 * adds a line and calls Flush once the buffer reaches BufferBytes; Flush opens, perhaps rotates,
 * writes and closes, so no descriptor stays open between flushes. Failures go through Fail, which
 * clears the buffer, so it is empty whenever Flush returns.
 */
#include "services/analytics/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"
#include "engine/json/Json.h"
#include "engine/platform/FileText.h"

namespace Zuzuvidi::Analytics {

AnalyticsFile::AnalyticsFile(std::filesystem::path file, std::size_t maxFileBytes)
    : _file(std::move(file)), _maxFileBytes(maxFileBytes) {
    // Write checks the size after appending, so the spare 1024 bytes let a line of that length
    // cross BufferBytes without a reallocation.
    _buffer.reserve(BufferBytes + 1024);
}

AnalyticsFile::~AnalyticsFile() {
    Flush();
}

std::filesystem::path AnalyticsFile::RotatedPath() const {
    std::filesystem::path rotated = _file;
    rotated += ".1";
    return rotated;
}

std::string AnalyticsFile::Line(const AnalyticsEvent& event, const std::string& utcTime) {
    Engine::Json parameters = Engine::Json::object();
    for (const auto& [name, value] : event.fields) {
        // A repeated name keeps its last value here, while AnalyticsEvent::Field returns the
        // first.
        std::visit([&parameters, &name = name](const auto& v) { parameters[name] = v; }, value);
    }
    const Engine::Json line = {
        {"backend", event.backend}, {"event", event.name}, {"parameters", parameters}, {"time", utcTime}};
    // Texts that are not UTF-8 are written with replacement characters rather than refused.
    return line.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

void AnalyticsFile::Write(const AnalyticsEvent& event, const std::string& utcTime) {
    _buffer += Line(event, utcTime);
    _buffer += '\n';
    if (_buffer.size() >= BufferBytes) {
        Flush();
    }
}

void AnalyticsFile::Fail(const std::string& what) {
    if (what != _lastError) {
        Engine::Log::Error("Analytics: " + what + "; these events are dropped");
        _lastError = what;
    }
    _buffer.clear();
}

void AnalyticsFile::Flush() {
    if (_buffer.empty()) {
        return;
    }
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link.
    const int flags = O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
    int fd = ::open(_file.c_str(), flags, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Fail("cannot open " + _file.string() + ": " + std::strerror(errno));
        return;
    }
    struct stat status {};
    // An empty file is not rotated, so a buffer larger than the limit is still written. With a
    // limit of 100000, a 90000-byte file and a 16384-byte buffer make 106384, so the file is moved
    // first; a sum equal to the limit stays.
    if (::fstat(fd, &status) == 0 && status.st_size > 0 &&
        static_cast<std::size_t>(status.st_size) + _buffer.size() > _maxFileBytes) {
        ::close(fd);
        if (::rename(_file.c_str(), RotatedPath().c_str()) != 0) {
            Fail("cannot move " + _file.string() + " aside: " + std::strerror(errno));
            return;
        }
        fd = ::open(_file.c_str(), flags, S_IRUSR | S_IWUSR);
        if (fd < 0) {
            Fail("cannot open " + _file.string() + ": " + std::strerror(errno));
            return;
        }
    }
    const int cause = Engine::WriteAll(fd, _buffer);
    ::close(fd);
    if (cause != 0) {
        Fail("cannot write " + _file.string() + ": " + std::strerror(cause));
        return;
    }
    _buffer.clear();
    // Forgetting the cause after a good write lets the same failure be logged again later.
    _lastError.clear();
}

}  // namespace Zuzuvidi::Analytics
