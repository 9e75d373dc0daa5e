#pragma once
// The advert part of `zuzuvidi script`: commands that start the advertising controller, ask for adverts the
// way the game's buttons and exits do, close the overlay with a tap on its close button, and switch the
// connection; and the values that read the overlay and the grants (docs/scripting.md).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"

namespace Zuzuvidi {
class GameSession;
}

namespace Zuzuvidi::App {

class ScriptAds {
public:
    using TraceLine = std::function<void(const std::string&)>;

    static bool IsCommand(const std::string& command);
    // Checks a command line's form; false with the reason in `error`.
    static bool CheckForm(const std::vector<std::string>& words, std::string& error);
    static bool IsValueName(const std::vector<std::string>& name);
    static constexpr const char* CommandNames =
        "start-ads, show-rewarded, show-interstitial, close-ad, offline";
    static constexpr const char* ValueNames =
        "ad, ad-seconds, rewards, rewarded-ready, ads-inited, continuations, error-window";

    // 0: done; 2: the command could not run (`message` says why).
    int Execute(GameSession& session, const std::vector<std::string>& words, const TraceLine& trace,
                std::string& message);
    std::string Value(GameSession& session, const std::vector<std::string>& name) const;

    // Follows the controller's events into the trace (once the session exists).
    void Attach(GameSession& session, const TraceLine& trace);

private:
    int _grants = 0;
    int _continuations = 0;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Zuzuvidi::App
