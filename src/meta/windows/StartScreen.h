#pragma once
// The start screen's part of the game: it keeps the level it was shown for and, on the tap, starts the level
// and reports the tap. Showing and hiding the screen itself belong to the scene's view.

#include "engine/Component.h"

namespace Zuzuvidi {
class Level;
}

namespace Zuzuvidi::UI {

class IWindowAnalytics;

class StartScreen : public Engine::Component {
public:
    void Construct(Engine::Container& container) override;
    void Show(Level& level);
    // False when the level cannot start now (already started, decided or not shown yet).
    bool OnTapToPlayClick();

private:
    Level* _level = nullptr;
    IWindowAnalytics* _analytics = nullptr;
};

}  // namespace Zuzuvidi::UI
