#include "app/web/WebBrowserOpener.h"

#include <emscripten.h>

#include <string>

namespace Zuzuvidi::Web {

bool WebBrowserOpener::Open(std::string_view address) {
    if (!Engine::IsWebAddress(address)) {
        return false;
    }
    const std::string text(address);
    // The tap that asked for the page came a frame ago, within the time browsers let a page open a tab
    // after a tap. With "noopener" the browser answers nothing, so being asked is all this can tell.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, text.c_str());
    return true;
}

}  // namespace Zuzuvidi::Web
