/*
 * Hands web addresses to xdg-open in a child process, or in the recording opener just stores them.
 * Both openers turn away whatever IsWebAddress rejects. The desktop opener does not wait for the
 * child it starts: the pid stays in _children until a Reap, run by the next Open or the
 * destructor, finds it ended.
 */
#include "engine/platform/BrowserOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "engine/Log.h"

extern char** environ;

namespace Engine {

bool IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (address.starts_with("https://")) {
        rest = address.substr(8);
    } else if (address.starts_with("http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    return !rest.empty() && std::none_of(address.begin(), address.end(),
                                         [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

DesktopBrowserOpener::~DesktopBrowserOpener() {
    Reap();
}

bool DesktopBrowserOpener::Open(std::string_view address) {
    Reap();
    if (!IsWebAddress(address)) {
        Log::Error("Browser: refused to open an address that is not an http or https address");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        Log::Error(Log::Cat("Browser: cannot start xdg-open: ", std::strerror(result),
                            " (install Debian's xdg-utils)"));
        return false;
    }
    _children.push_back(child);
    return true;
}

void DesktopBrowserOpener::Reap() {
    std::erase_if(_children, [](int child) {
        int status = 0;
        // WNOHANG returns 0 for a child still running, which keeps its pid listed. ECHILD means
        // there is nothing left to collect, so the pid is dropped.
        const pid_t done = waitpid(child, &status, WNOHANG);
        return done == child || (done < 0 && errno == ECHILD);
    });
}

bool RecordingBrowserOpener::Open(std::string_view address) {
    if (!IsWebAddress(address)) {
        return false;
    }
    _opened.emplace_back(address);
    return true;
}

}  // namespace Engine
