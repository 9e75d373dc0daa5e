#pragma once
// Opens a web page (the privacy policy, its "learn more") in a new tab of the player's browser. Only http
// and https addresses are opened, and the new tab gets no handle on the game's page.

#include "engine/platform/BrowserOpener.h"

namespace Zuzuvidi::Web {

class WebBrowserOpener : public Engine::BrowserOpener {
public:
    // True when the browser was asked to open the address (its popup blocker may still refuse).
    bool Open(std::string_view address) override;
};

}  // namespace Zuzuvidi::Web
