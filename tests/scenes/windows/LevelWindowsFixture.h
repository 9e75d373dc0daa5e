/*
 * Runs a whole game session in a test and lets it act like a player, through taps and keys at
 * screen points. The constructor creates the session, binds the fake ads and the recording
 * analytics in its project container and stores which level comes next. Play has to come before
 * Win, Lose or Judge, since those need a level in the active scene. After each action the session
 * is advanced by a fixed time, so windows and scene changes finish before the test looks at them.
 */
#pragma once
// A game session playing one level of restaurant 1 with the real level windows, over a fake clock, rewarded
// ads the test controls and analytics the test reads.
//
//   LevelWindowsFixture f(3);          // level 3 (index 2)
//   f.Play();                          // the map opens it; the start screen is tapped
//   f.Lose();                          // the judge decides; the lose window opens
//   f.Press("LoseWindow", "Retry");

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Container.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Button.h"
#include "level/Level.h"
#include "level/LevelParts.h"
#include "level/outcome/WinLose.h"
#include "meta/windows/BaseWindow.h"
#include "meta/windows/RewardedAds.h"
#include "meta/windows/WindowAnalytics.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/ScreenPoints.h"
#include "scenes/map/MapSceneBuilder.h"

namespace WindowsTest {

// The fields are switches that a test sets before the game asks for an ad.
class FakeRewardedAds : public Zuzuvidi::UI::IRewardedAds {
public:
    bool ready = true;
    bool online = true;
    bool grant = true;  // what the ad's callback says
    int shown = 0;
    bool IsRewardedAdReady() const override { return ready; }
    bool IsInternetReachable() const override { return online; }
    // The callback runs inside this call, so the reward is settled when it returns. When no ad is
    // ready, the callback is not called and shown stays as it was. The online flag plays no part
    // here.
    void ShowRewarded(std::function<void(bool)> callback) override {
        if (!ready) {
            return;
        }
        ++shown;
        callback(grant);
    }
    Engine::Event<>& RewardedLoadedHandler() override { return loaded; }
    Engine::Event<> loaded;
};

// Turns each call into one line of text and keeps the lines in the order they came, so tests
// compare strings instead of setting up expectations.
class RecordingAnalytics : public Zuzuvidi::UI::IWindowAnalytics {
public:
    std::vector<std::string> sent;  // "kind: text"
    void LogEvent(const std::string& name) override { sent.push_back("event: " + name); }
    void LogLevelStart(const std::string& level) override { sent.push_back("level start: " + level); }
    void LogLevelCompleted(const std::string& level) override { sent.push_back("level completed: " + level); }
    void LogLevelFailed(const std::string& level, float score) override {
        // The score is cut to a whole number, so 0.9 is recorded as 0.
        sent.push_back("level failed: " + level + " " + std::to_string(static_cast<int>(score)));
    }
    void LogMilestoneAchieved(const std::string& milestone) override {
        // Unlike the other kinds, no space is added after the colon; a line with one there got it
        // from the milestone text.
        sent.push_back("milestone:" + milestone);
    }
    void LogAttributionLevelAchieved(int rest, int level, int berries) override {
        sent.push_back("attribution: " + std::to_string(rest) + " " + std::to_string(level) + " " +
                       std::to_string(berries));
    }
    void SendProgressionEvent(Zuzuvidi::UI::ProgressionStatus status, const std::string& p1,
                              const std::string& p2, const std::string& p3,
                              std::optional<int> score) override {
        // Indexed by the status value, so the order has to follow ProgressionStatus. A completed
        // event with score 5 reads "progression: complete a b c 5", and without a score the last
        // part is left off.
        const char* names[] = {"start", "complete", "fail"};
        sent.push_back(std::string("progression: ") + names[static_cast<int>(status)] + " " + p1 + " " + p2 +
                       " " + p3 + (score ? " " + std::to_string(*score) : ""));
    }
    void SendDesignEvent(const std::string& text) override { sent.push_back("design: " + text); }
    // Needs the whole line to match, while Count below takes a prefix and so can count every line
    // of one kind.
    bool Has(const std::string& line) const {
        return std::find(sent.begin(), sent.end(), line) != sent.end();
    }
    int Count(const std::string& prefix) const {
        return static_cast<int>(std::count_if(sent.begin(), sent.end(),
                                              [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
};

// A level's money fixed by the test.
class FixedMoney : public Zuzuvidi::ILevelMoney {
public:
    explicit FixedMoney(int money) : _money(money) {}
    int Money() const override { return _money; }

private:
    int _money;
};

class LevelWindowsFixture {
public:
    // Levels are given from one here, but the store holds how many are done: level 3 is written as
    // 2.
    explicit LevelWindowsFixture(int levelFromOne = 1, int restaurant = 1,
                                 Engine::SystemLanguage language = Engine::SystemLanguage::Unknown) {
        Zuzuvidi::SessionOptions options;
        options.clock = &clock;
        options.restaurant = restaurant;
        options.language = language;
        Engine::ContentErrors errors;
        session = Zuzuvidi::GameSession::Create(options, errors);
        EXPECT_TRUE(session) << errors.ToString();
        // Bound before Play starts the session, so the windows of its scenes find the fakes in
        // place.
        auto& project = session->World().ProjectContainer();
        project.Bind<Zuzuvidi::UI::IRewardedAds>(ads);
        project.Bind<Zuzuvidi::UI::IWindowAnalytics>(analytics);
        session->Store().SetInt("LevelNum" + std::to_string(restaurant), levelFromOne - 1);
    }

    // The map opens the level and the start screen is tapped; the level plays.
    Zuzuvidi::Level& Play() {
        session->Start();
        session->Advance(0.2);
        // Does nothing when the map's play button is missing or hidden, so Play also works when no
        // map has to be passed.
        TapMapPlayIfShown();
        std::string error;
        level = Zuzuvidi::Bot::TapToPlay(*session, error);
        EXPECT_NE(level, nullptr) << error;
        return *level;
    }
    void TapMapPlayIfShown() {
        if (auto* play = Zuzuvidi::Bot::FindSceneObject(
                session->World(), Zuzuvidi::MapTruckPlayObject(session->Options().restaurant))) {
            if (play->ActiveInHierarchy()) {
                Tap(*play);
                session->Advance(0.5);
            }
        }
    }
    void Win() {
        // The judge is told the outcome directly, and 2.5 seconds give the level time to end and
        // its window to open.
        Judge().WinByCheat();
        session->Advance(2.5);
    }
    void Lose() {
        Judge().LooseByCheat();
        session->Advance(2.5);
    }
    Zuzuvidi::WinLose& Judge() {
        // Needs a scene with a WinLose in it; the result is used without a null check.
        return *session->World().ActiveScene().FindObjectOfType<Zuzuvidi::WinLose>();
    }

    Zuzuvidi::UI::BaseWindow* Window(const std::string& name) {
        return Zuzuvidi::UI::OpenWindowNamed(session->World().ActiveScene(), name);
    }
    std::string Top() { return Zuzuvidi::UI::TopWindowName(session->World().ActiveScene()); }
    // Null when the window is not open, which lets a test also state that a button is absent.
    Engine::Button* Button(const std::string& window, const std::string& button) {
        auto* open = Window(window);
        return open != nullptr ? Zuzuvidi::UI::WindowButton(*open, button) : nullptr;
    }
    // Taps a window's button where a finger would and lets the tap land.
    bool Press(const std::string& window, const std::string& button) {
        auto* target = Button(window, button);
        if (target == nullptr) {
            // A missing button is recorded as a failure and nothing is tapped, so a test that
            // ignores the result still fails.
            ADD_FAILURE() << "no button " << button << " in an open " << window;
            return false;
        }
        Tap(target->GetGameObject());
        session->Advance(0.3);
        return true;
    }
    void Tap(const Engine::GameObject& object) {
        const auto point = Zuzuvidi::Bot::ScreenPointOf(session->World(), object);
        // An object without a screen point fails the test, but the assertion leaves only this
        // method and the caller carries on.
        ASSERT_TRUE(point) << object.Name();
        session->Input().InjectTap(*point);
        // One tick delivers the tap; callers advance further when they need its result.
        session->Tick();
    }
    void Escape() {
        session->Input().InjectKeyDown(Engine::Key::Escape);
        session->Advance(0.3);
    }
    std::string SceneName() { return session->World().ActiveScene().Name(); }

    // The clock, ads and analytics are declared before the session because it refers to them:
    // members are destroyed in reverse order, so the session goes first.
    Engine::FakeWallClock clock;
    FakeRewardedAds ads;
    RecordingAnalytics analytics;
    std::unique_ptr<Zuzuvidi::GameSession> session;
    // Null until Play has opened a level.
    Zuzuvidi::Level* level = nullptr;
};

}  // namespace WindowsTest
