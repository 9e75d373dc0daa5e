#pragma once
// The lose window's debrief: when the level is lost it fills the window's lines with the moments that cost
// it, one a line in the order they happened ("41 s: 3 clients left without their orders"), hides the lines
// it does not need, and says so plainly when no single slip stands out.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "meta/debrief/LevelMoments.h"

namespace Engine {
class Text;
}

namespace Nixa::Localization {
class LocalizationManager;
struct RequiredTextKey;
}  // namespace Nixa::Localization

namespace Zuzuvidi::Debrief {

class LevelMomentLog;

// Every key the debrief shows, counted ones marked, for the content check.
std::vector<Nixa::Localization::RequiredTextKey> DebriefTextKeys();

// A moment in the player's language.
std::string MomentText(const Moment& moment, const Nixa::Localization::LocalizationManager& texts);

class DebriefLines : public Engine::Component {
public:
    // Set on the scene: the window's lines, top to bottom.
    std::vector<Engine::Text*> lines;

    void Construct(Engine::Container& container) override;
    void OnDestroy() override { _lost.Reset(); }

    void Refresh();

private:
    LevelMomentLog* _log = nullptr;
    Nixa::Localization::LocalizationManager* _texts = nullptr;
    Engine::Subscription _lost;
};

}  // namespace Zuzuvidi::Debrief
