#pragma once
// The lose window's debrief: when the level is lost it fills the window's lines with the moments that cost
// it, one a line in the order they happened ("41 s: 3 clients left without their orders"), hides the lines
// it does not need, and says so plainly when no single slip stands out. Each moment has a "show me" button
// that replays it, shown only when the run kept the level to replay.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/debrief/LevelMoments.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Nixa::Localization {
class LocalizationManager;
struct RequiredTextKey;
}  // namespace Nixa::Localization

namespace Zuzuvidi::Debrief {

class LevelMomentLog;
class ShowMeWindow;

// Every key the debrief shows, counted ones marked, for the content check.
std::vector<Nixa::Localization::RequiredTextKey> DebriefTextKeys();

// A moment in the player's language.
std::string MomentText(const Moment& moment, const Nixa::Localization::LocalizationManager& texts);

class DebriefLines : public Engine::Component {
public:
    // Set on the scene: the window's lines, top to bottom.
    std::vector<Engine::Text*> lines;
    // Set on the scene (optional): a "show me" button beside each line, and the window a replay plays under.
    std::vector<Engine::Button*> showMeButtons;
    ShowMeWindow* showMeWindow = nullptr;

    void Construct(Engine::Container& container) override;
    void Awake() override;
    void OnDestroy() override;

    void Refresh();
    // The moments the lines tell, in their order.
    const std::vector<Moment>& Shown() const { return _moments; }

private:
    LevelMomentLog* _log = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    std::vector<Moment> _moments;
    Engine::Subscription _lost;
    Engine::Subscriptions _showMeClicks;
};

}  // namespace Zuzuvidi::Debrief
