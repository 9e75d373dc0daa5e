// Which windows the map opens by itself on each visit, through the real map scene and the real way back
// from a won level: the burger batch and the timed offers each keep their own rule for when they are due,
// and one visit opens at most one of them, never over a window already open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/DateTime.h"
#include "level/MapHandOff.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/WindowEvents.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/windows/LevelWindowsFixture.h"

namespace {

using namespace Zuzuvidi;
using Names = std::vector<std::string>;

const std::string Burgers = "RavavudOzivizWindow";
const std::string SugarOffer = "SugarOfferScreen";
const std::string MastersHelp = "MastersHelpOffer";

// Long enough for a window due a real second after the map opens, and for one that would follow another.
constexpr double SettleSeconds = 3.0;

class MapVisits : public WindowsTest::LevelWindowsFixture {
public:
    explicit MapVisits(int levelsWon) : LevelWindowsFixture(levelsWon + 1) {
        session->Store().SetInt("CakeCount", 5);
        _shown = Project().Get<UI::WindowEvents>().ShowHandler.Subscribe(
            [this](UI::BaseWindow& window) { shown.push_back(window.WindowName()); });
    }

    // The map opens (the app started, or the map loaded again) and the player looks at it for a while.
    void OpenMap() {
        shown.clear();
        session->LoadMap();
        session->Advance(SettleSeconds);
    }
    // From the map the player plays the next level, wins it and continues to the map.
    void WinALevel() {
        TapMapPlayIfShown();
        std::string error;
        ASSERT_NE(Bot::TapToPlay(*session, error), nullptr) << error;
        Win();
        shown.clear();
        ASSERT_TRUE(Press("WinWindow", "Continue"));
        ASSERT_EQ(SceneName(), "MapScene");
        session->Advance(SettleSeconds);
    }
    // What the player does with the window that opened by itself, and a while after.
    void Dismiss(const std::string& window) {
        ASSERT_EQ(Top(), window);
        ASSERT_TRUE(Press(window, window == Burgers ? "Claim" : "HideButton"));
        session->Advance(SettleSeconds);
        EXPECT_EQ(Top(), "none") << "a window followed the one closed";
    }

    Engine::Container& Project() { return session->World().ProjectContainer(); }
    ResourceStorage& Wallet() { return Project().Get<ResourceStorage>(); }

    Names shown;  // windows shown since the visit began

private:
    Engine::Subscription _shown;
};

std::string Describe(const Names& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text.empty() ? "nothing" : text;
}

TEST(MapVisitWindows, AFirstVisitOpensAtMostOneWindowByItself) {
    struct Case {
        int levelsWon;
        Names opens;
    };
    const Case cases[] = {
        {0, {}},            // a fresh player: nothing is due
        {4, {SugarOffer}},  // the Sugar offer is due, the burger batch not yet unlocked
        {10, {Burgers}},    // both due: the batch opens, the offer waits for a later visit
    };
    for (const Case& c : cases) {
        MapVisits f(c.levelsWon);
        f.OpenMap();
        EXPECT_EQ(Describe(f.shown), Describe(c.opens)) << c.levelsWon << " levels won";
        if (!c.opens.empty()) {
            f.Dismiss(c.opens.front());
        }
    }
}

// One player from level 10 on, visit after visit: what opens by itself, and the player closes it.
TEST(MapVisitWindows, EachDueWindowGetsAVisitOfItsOwn) {
    enum class Arrival { Start, AfterAWin, NextDay };
    struct Visit {
        const char* what;
        Arrival arrival;
        int sugarAdded;
        Names opens;
    };
    const Visit visits[] = {
        {"level 10, a batch and the Sugar offer due", Arrival::Start, 0, {Burgers}},
        {"after a win: the offer held back last visit", Arrival::AfterAWin, 0, {SugarOffer}},
        {"after a win: the batch claimed, the offer seen today", Arrival::AfterAWin, 0, {}},
        {"after a win with 30 Sugar: the masters' help, due once a day",
         Arrival::AfterAWin,
         30,
         {MastersHelp}},
        {"after a win: everything seen today", Arrival::AfterAWin, 0, {}},
        {"the next day: the batch is due again", Arrival::NextDay, 0, {Burgers}},
        {"after a win the next day: today's Sugar offer", Arrival::AfterAWin, 0, {SugarOffer}},
        {"after a win the next day: the masters' help", Arrival::AfterAWin, 0, {MastersHelp}},
        {"after a win the next day: nothing left", Arrival::AfterAWin, 0, {}},
    };
    MapVisits f(10);
    for (const Visit& visit : visits) {
        f.Wallet().AddResource(Resource::Sugar, visit.sugarAdded);
        switch (visit.arrival) {
            case Arrival::Start:
                f.OpenMap();
                break;
            case Arrival::AfterAWin:
                f.WinALevel();
                break;
            case Arrival::NextDay:
                f.clock.Advance(Engine::TimeSpan::FromDays(1));
                f.OpenMap();
                break;
        }
        ASSERT_EQ(Describe(f.shown), Describe(visit.opens)) << visit.what;
        if (!visit.opens.empty()) {
            f.Dismiss(visit.opens.front());
        }
    }
}

// Windows already open when a due window's moment comes: it does not open over them and stays due.
TEST(MapVisitWindows, ADueWindowNeverOpensOverAnother) {
    {
        // The player heads for the next level within the map's first second: no offer over the briefing
        // or the loading level, and the Sugar offer is still due at the next visit.
        MapVisits f(4);
        f.session->LoadMap();
        f.session->Advance(0.2);
        f.TapMapPlayIfShown();
        ASSERT_EQ(f.Top(), "BriefingWindow");
        f.session->Advance(SettleSeconds);
        EXPECT_EQ(Describe(f.shown), "BriefingWindow");
        EXPECT_FALSE(f.Project().Get<Profile::ProfileManager>().RequireProfile().SugarOfferShown);
        f.OpenMap();
        EXPECT_EQ(Describe(f.shown), SugarOffer);
    }
    {
        // After a restart the map reopens the level's briefing: the due batch does not cover it.
        MapVisits f(10);
        auto& handOff = f.Project().Get<MapHandOff>();
        handOff.LastRest = 1;
        handOff.OpenBriefing = true;
        f.OpenMap();
        EXPECT_EQ(Describe(f.shown), "BriefingWindow");
        EXPECT_EQ(f.Top(), "BriefingWindow");
    }
}

}  // namespace
