// The lose window's "show me": a level lost by a player (a bot that plays, then stops) is played again from
// its start on a session of its own and reaches each moment as it happened, and closing the replay, however
// it is closed, leaves the lose window, the save, the wallet and the analytics exactly as they were.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/RecordedRun.h"
#include "app/ReplayCommand.h"
#include "app/SaveCommand.h"
#include "app/ShowMe.h"
#include "app/SimBoosters.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "meta/debrief/DebriefLines.h"
#include "meta/debrief/LevelMomentLog.h"
#include "meta/windows/WindowQueries.h"
#include "progress/ProgressManager.h"
#include "scenes/GameSession.h"
#include "scenes/bot/Bot.h"
#include "scenes/bot/LevelRun.h"
#include "scenes/bot/MapRun.h"
#include "scenes/bot/ScreenPoints.h"

namespace {

namespace fs = std::filesystem;
using namespace Zuzuvidi;
using Debrief::FactKind;
using Debrief::LevelFact;

// A level the casual bot cannot win when it stops playing halfway.
constexpr int LostLevel = 11;
constexpr double BotSeconds = 40.0;

std::map<std::string, std::string> FilesOf(const fs::path& dir) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            files[entry.path().filename().string()] = bytes.str();
        }
    }
    return files;
}

// What the player owns and what the game has written: none of it may change while a replay shows.
struct PlayerState {
    std::string save;
    int berries = 0;
    int sugar = 0;
    int lives = 0;
    std::map<std::string, std::string> files;
    bool operator==(const PlayerState&) const = default;
};

std::vector<LevelFact> FactsUntil(const std::vector<LevelFact>& facts, float second) {
    std::vector<LevelFact> until;
    for (const auto& fact : facts) {
        if (fact.time <= second) {
            until.push_back(fact);
        }
    }
    return until;
}

std::string Describe(const std::vector<LevelFact>& facts) {
    std::string text;
    for (const auto& fact : facts) {
        text += std::to_string(fact.time) + ":" + std::to_string(static_cast<int>(fact.kind)) + " ";
    }
    return text;
}

class ShowMeReplay : public ::testing::Test {
protected:
    ShowMeReplay() : dir(fs::temp_directory_path() / ("zz-showme-" + std::to_string(::getpid()))) {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~ShowMeReplay() override {
        session.reset();
        fs::remove_all(dir);
    }

    // A player's session on a save in the test's folder, with the level kept for "show me" unless told.
    void Open(bool keepLevels = true, std::size_t maxSteps = App::LevelTape::MaxSteps) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        SessionOptions options;
        options.dataDir = dir;
        options.seed = 3;
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        ASSERT_NE(session, nullptr) << errors.ToString();
        if (keepLevels) {
            showMe = &App::InstallShowMe(*session, nullptr, maxSteps);
        }
        session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), LostLevel - 1);
    }

    bool Tap(const std::string& name) {
        Engine::GameObject* object = Bot::FindSceneObject(session->World(), name);
        const auto point = object != nullptr && object->ActiveInHierarchy()
                               ? Bot::ScreenPointOf(session->World(), *object)
                               : std::nullopt;
        if (!point || !session->Input().InjectTap(*point)) {
            return false;
        }
        session->Tick();
        return true;
    }

    // From the map, as a player goes: the truck, its briefing's play button, the start screen; then the bot
    // plays for a while and stops.
    void LoseFromTheMap() {
        session->LoadMap();
        std::string error;
        ASSERT_EQ(Bot::OpenNextLevel(*session, 1, error), Bot::MapVisit::LevelOpened) << error;
        ASSERT_NE(Bot::TapToPlay(*session, error), nullptr) << error;
        PlayThenStop();
    }

    // The bot plays the level on screen for a while and stops; the level is lost and its window opens.
    void PlayThenStop() {
        Bot::LevelBot bot(*Bot::ProfileNamed("casual"), 7);
        ASSERT_TRUE(bot.Attach(session->World()));
        for (int frame = 0; frame < static_cast<int>(BotSeconds * 60); ++frame) {
            bot.Step(session->Input(), session->World().GetTime().RealtimeSinceStartup());
            session->Tick();
        }
        ASSERT_GT(bot.Taps(), 10);
        ASSERT_TRUE(Bot::TickUntil(*session, 600.0, [&] {
            return UI::TopWindowName(session->World().ActiveScene()) == "LoseWindow";
        }));
        session->Advance(1.0);
    }

    Debrief::DebriefLines& Lines() {
        return *session->World().ActiveScene().FindObjectOfType<Debrief::DebriefLines>(true);
    }
    const Debrief::LevelMomentLog& Log() {
        return *session->World().ActiveScene().FindObjectOfType<Debrief::LevelMomentLog>(true);
    }
    bool ShowMeShown(int moment) {
        const auto* button = Bot::FindSceneObject(session->World(), "ShowMe" + std::to_string(moment));
        return button != nullptr && button->ActiveInHierarchy();
    }

    // Replays each moment of the lose window and closes it, each a different way.
    void CheckEveryMoment();

    PlayerState Player() {
        ProgressManager& progress = session->Progress();
        return {App::SaveToJson(session->Store().Entries()), progress.GetResources(Resource::Glimbleberry),
                progress.GetResources(Resource::Sugar), progress.GetLives(), FilesOf(dir)};
    }

    fs::path dir;
    std::unique_ptr<GameSession> session;
    App::ShowMe* showMe = nullptr;
};

TEST_F(ShowMeReplay, EachMomentReplaysAsItHappenedAndClosingChangesNothing) {
    // Played plain, and with pre-game boosters switched on before it (they change how the kitchen cooks).
    for (const auto& boosters :
         {std::vector<Boosters>{}, {Boosters::InstantCooking, Boosters::BurnProtection}}) {
        SCOPED_TRACE(boosters.empty() ? "no boosters" : "two boosters");
        Open();
        App::ArmBoosters(*session, boosters);
        LoseFromTheMap();
        CheckEveryMoment();
        session.reset();
    }
}

void ShowMeReplay::CheckEveryMoment() {
    const auto moments = Lines().Shown();
    ASSERT_GE(moments.size(), 2u);
    const std::vector<LevelFact> real = Log().Facts();
    const PlayerState before = Player();
    // One way out per moment: a tap anywhere, the back key, or waiting until the moment has been shown.
    enum class Out { Tap, Back, Wait };
    const Out ways[] = {Out::Tap, Out::Back, Out::Wait};
    for (std::size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE("moment " + std::to_string(i + 1));
        const Debrief::Moment& moment = moments[i];
        ASSERT_TRUE(ShowMeShown(static_cast<int>(i) + 1));
        ASSERT_TRUE(Tap("ShowMe" + std::to_string(i + 1)));
        App::MomentReplayer& replayer = showMe->Replayer();
        ASSERT_TRUE(replayer.Showing());
        // Fast-forwarded to a little before the moment, then shown at the pace of the frames.
        EXPECT_LE(replayer.ReplaySeconds(), moment.time - App::MomentReplayer::LeadSeconds + 0.1f);
        EXPECT_GE(replayer.ReplaySeconds(), moment.time - App::MomentReplayer::LeadSeconds);
        EXPECT_EQ(UI::TopWindowName(session->World().ActiveScene()), "ShowMeWindow");
        const double start = session->World().GetTime().RealtimeSinceStartup();
        while (replayer.Showing() && replayer.ReplaySeconds() < moment.time + 0.5f) {
            session->Tick();
        }
        ASSERT_TRUE(replayer.Showing());
        const double shown = session->World().GetTime().RealtimeSinceStartup() - start;
        EXPECT_NEAR(shown, App::MomentReplayer::LeadSeconds + 0.5, 0.2);
        // The replayed level got there by the same events at the same seconds.
        const auto* replayed =
            replayer.ShowingWorld()->ActiveScene().FindObjectOfType<Debrief::LevelMomentLog>();
        ASSERT_NE(replayed, nullptr);
        const auto expected = FactsUntil(real, replayer.ReplaySeconds());
        EXPECT_EQ(Describe(replayed->Facts()), Describe(expected));
        EXPECT_NE(replayer.ShowingWorld()->ProjectScene().FindObject("ReplayMarker"), nullptr);
        switch (ways[i % 3]) {
            case Out::Tap:
                session->Input().InjectTap({100.0f, 100.0f});
                session->Tick();
                break;
            case Out::Back:
                session->Input().InjectKeyDown(Engine::Key::Escape);
                session->Tick();
                break;
            case Out::Wait:
                ASSERT_TRUE(Bot::TickUntil(*session, 10.0, [&] { return !replayer.Showing(); }));
                break;
        }
        EXPECT_FALSE(replayer.Showing());
        session->Advance(0.5);
        EXPECT_EQ(UI::TopWindowName(session->World().ActiveScene()), "LoseWindow");
        EXPECT_TRUE(Player() == before);
    }
}

TEST_F(ShowMeReplay, ALevelThatWasNotKeptOffersNoReplay) {
    // Without the tape, and with a tape too short for the level: no "show me", never a broken one.
    for (const bool kept : {false, true}) {
        SCOPED_TRACE(kept ? "a tape of 8 steps" : "no tape");
        Open(kept, 8);
        LoseFromTheMap();
        ASSERT_FALSE(Lines().Shown().empty());
        for (int moment = 1; moment <= 3; ++moment) {
            EXPECT_FALSE(ShowMeShown(moment));
        }
        session.reset();
        showMe = nullptr;
    }
}

// A run recorded as the window build records it, with a "show me" opened and closed on the lose window and
// the level tried again afterwards, replays to the same results: the replay has the same buttons and windows,
// and the taps on them land as they did.
TEST_F(ShowMeReplay, ARecordedRunThatUsedShowMeReplaysTheSame) {
    const fs::path file = dir.parent_path() / ("zz-showme-run-" + std::to_string(::getpid()) + ".zzr");
    // Outlives the session, which reads its clock until it is gone (the save it writes as it closes).
    App::TapeClocks clocks(Engine::DateTime(2024, 1, 1, 12, 0, 0, Engine::DateTimeKind::Utc),
                           Engine::TimeSpan(), true);
    {
        SessionOptions options;
        options.seed = 3;
        options.clock = &clocks.wall;
        options.realTime = &clocks.realTime;
        Engine::ContentErrors errors;
        session = GameSession::Create(options, errors);
        ASSERT_NE(session, nullptr) << errors.ToString();
        session->Store().SetInt(ProgressManager::LevelNum + std::string("1"), LostLevel - 1);
        App::SessionRecorder recorder(*session, file, App::StartOf(*session, LostLevel, clocks.wall, true),
                                      &clocks);
        showMe = &App::InstallShowMe(*session, &recorder);
        session->Start();
        std::string error;
        ASSERT_NE(Bot::TapToPlay(*session, error), nullptr) << error;
        PlayThenStop();
        ASSERT_TRUE(Tap("ShowMe1"));
        ASSERT_TRUE(showMe->Replayer().Showing());
        session->Advance(1.0);
        // Where the lose window's way to the map is: under the replay, the tap only ends it.
        const auto toTheMap =
            Bot::ScreenPointOf(session->World(), *Bot::FindSceneObject(session->World(), "Close"));
        ASSERT_TRUE(toTheMap.has_value());
        session->Input().InjectTap(*toTheMap);
        session->Tick();
        ASSERT_FALSE(showMe->Replayer().Showing());
        ASSERT_EQ(UI::TopWindowName(session->World().ActiveScene()), "LoseWindow");
        session->Advance(0.5);
        ASSERT_TRUE(Tap("Retry"));
        ASSERT_NE(Bot::TapToPlay(*session, error), nullptr) << error;
        PlayThenStop();
        showMe->Tape().SetNext(nullptr);
    }
    session.reset();
    std::ostringstream out;
    std::ostringstream err;
    App::ReplayOptions replay;
    replay.file = file;
    EXPECT_EQ(App::RunReplay(replay, out, err), 0) << out.str() << err.str();
    EXPECT_NE(out.str().find("2 levels decided"), std::string::npos) << out.str();
    fs::remove(file);
}

}  // namespace
