#pragma once
// Opens a web page in the desktop's browser. Only http and https addresses are opened; the address reaches
// the opener program as one argument of its own (no shell), so nothing in it can change what runs.

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class BrowserOpener {
public:
    virtual ~BrowserOpener() = default;
    // True when the browser was asked to open the page.
    virtual bool Open(std::string_view address) = 0;
};

// True for an address the openers accept: "http://" or "https://" followed by at least one character, with
// no spaces or control characters.
bool IsWebAddress(std::string_view address);

// Starts xdg-open with the address as its one argument.
class DesktopBrowserOpener : public BrowserOpener {
public:
    DesktopBrowserOpener() = default;
    DesktopBrowserOpener(const DesktopBrowserOpener&) = delete;
    DesktopBrowserOpener& operator=(const DesktopBrowserOpener&) = delete;
    ~DesktopBrowserOpener() override;
    bool Open(std::string_view address) override;

private:
    // Collects the opener processes that have ended.
    void Reap();
    std::vector<int> _children;
};

// Records the addresses it was asked to open (tests, headless runs).
class RecordingBrowserOpener : public BrowserOpener {
public:
    bool Open(std::string_view address) override;
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

}  // namespace Engine
