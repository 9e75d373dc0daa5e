#pragma once
// A session whose active scene holds the map's windows (the briefing, refill, settings, the quit prompt) over
// the map's layout with only the lives view and the settings button working, on a fake clock and with
// test-controlled rewarded ads and analytics.

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "level/boosters/BoostHandler.h"
#include "meta/lives/LivesView.h"
#include "meta/lives/RefillLivesPopup.h"
#include "meta/windows/BoosterButton.h"
#include "meta/windows/BriefingWindow.h"
#include "scenes/GameContent.h"
#include "scenes/MapWindowsBuilder.h"
#include "scenes/windows/LevelWindowsFixture.h"
#include "services/ui/UiLayoutBuilder.h"

namespace WindowsTest {

class MapWindowsFixture : public LevelWindowsFixture {
public:
    explicit MapWindowsFixture(int levelFromOne = 1) : LevelWindowsFixture(levelFromOne) {
        session->World().RegisterScene("WindowsMap", [this](Engine::Scene& scene) {
            auto& canvas = scene.CreateObject("MapUI");
            canvas.AddComponent<Engine::Canvas>();
            windows = Zuzuvidi::BuildMapWindows(scene, canvas, session->Content());
            const auto hud = Zuzuvidi::BuildUiLayout(scene, canvas, *session->Content().Layout("map"),
                                                     session->Content().Texts());
            lives = &Zuzuvidi::AttachLivesView(hud, "Map/TopPanel/Lives", scene.GetContainer());
            Zuzuvidi::AttachSettingsButton(hud, "Map/TopPanel/Settings");
        });
    }

    void Open() {
        session->World().LoadSceneNow("WindowsMap");
        session->Advance(0.2);
    }
    // Offers the restaurant's level (from 0) in the briefing, as the map's level button does.
    void ShowBriefing(int levelIndex, int restaurant = 1) {
        const auto& config = session->Content().Restaurant(restaurant)->config;
        windows.briefing->SetInfo(config, levelIndex, *config.GetLevel(levelIndex).Level, false);
        windows.briefing->Show();
        session->Advance(0.3);
    }
    Zuzuvidi::UI::BoosterButton& Booster(int index) { return *windows.briefing->BoosterButtons().at(index); }
    Zuzuvidi::BoostHandler& Boosts() {
        return session->World().ProjectContainer().Get<Zuzuvidi::BoostHandler>();
    }

    Zuzuvidi::MapWindows windows;
    Zuzuvidi::UI::LivesView* lives = nullptr;
};

}  // namespace WindowsTest
