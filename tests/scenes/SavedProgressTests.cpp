#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Text.h"
#include "level/Level.h"
#include "level/outcome/WinLose.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/GameSession.h"
#include "support/FileSizeLimit.h"

namespace {

using namespace Zuzuvidi;
using Engine::SqlitePreferenceStore;

class SavedProgress : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> NewSession() {
        SessionOptions options;
        options.dataDir = folder.Path();
        options.clock = &clock;
        Engine::ContentErrors errors;
        auto session = GameSession::Create(options, errors);
        EXPECT_TRUE(errors.Empty()) << errors.ToString();
        return session;
    }
    // Opens the player's next level and taps its start screen.
    static void StartPlaying(GameSession& session) {
        session.Start();
        session.Advance(0.2);
        session.Input().InjectTap({640, 360});
        session.Advance(0.5);
    }
    // What another process finds on disk now, as `save show` reads it.
    std::int32_t OnDisk(const char* key) {
        SqlitePreferenceStore reader(folder.Path(), clock, SqlitePreferenceStore::Access::ReadOnly);
        EXPECT_TRUE(reader.IsPersistent()) << reader.OpenError();
        return reader.GetInt(key, -1);
    }

    Engine::Testing::TempFolder folder;
    Engine::FakeWallClock clock;
};

TEST_F(SavedProgress, AWinIsOnDiskAtOnceAndTheJournalHoldsNothingOfIt) {
    auto session = NewSession();
    ASSERT_TRUE(session);
    StartPlaying(*session);
    auto& scene = session->World().ActiveScene();
    scene.FindObjectOfType<WinLose>()->WinByCheat();
    // Before the win window shows: a game killed now keeps the level.
    EXPECT_EQ(OnDisk("LevelNum1"), 1);
    const std::filesystem::path journal = folder / (std::string(SqlitePreferenceStore::FileName) + "-wal");
    EXPECT_EQ(std::filesystem::file_size(journal), 0u) << "a journal lost now costs nothing";

    session->Advance(2.5);
    const int paid =
        session->World().ProjectContainer().Get<ResourceStorage>().GetResource(Resource::Glimbleberry);
    ASSERT_GT(paid, 0);
    EXPECT_EQ(OnDisk("Glimbleberry"), paid) << "the payout is on disk while its window shows";
}

// In a child process whose files may not grow (a full disk, for every user): a won level cannot be saved,
// the player is told over the game and plays on, and once there is room the next save lands and the notice
// goes. The exit code names the expectation that failed (0: all held).
[[noreturn]] void PlayWithoutRoom(GameSession& session) {
    ::Testing::FileSizeLimit limit(1024);
    if (!limit.Applied()) {
        _exit(10);
    }
    session.World().ActiveScene().FindObjectOfType<WinLose>()->WinByCheat();
    session.Advance(2.5);
    const auto* banner = session.World().ProjectScene().FindObject("SaveProblem");
    if (banner == nullptr || !banner->ActiveSelf()) {
        _exit(11);
    }
    const auto* text = session.World().ProjectScene().FindObject("SaveProblemCanvas/SaveProblem/Text");
    if (text == nullptr ||
        text->GetComponent<Engine::Text>()->GetText().find("could not be saved") == std::string::npos) {
        _exit(12);
    }
    if (session.Store().GetInt("LevelNum1") != 1) {
        _exit(13);  // the game goes on with the win it holds
    }
    if (!limit.Lift() || !session.Store().Save()) {
        _exit(14);
    }
    session.Advance(0.1);
    if (banner->ActiveSelf()) {
        _exit(15);
    }
    _exit(0);
}

TEST_F(SavedProgress, ASaveWithoutRoomIsToldToThePlayerWhoPlaysOn) {
    // The whole run lives in the child, so no store connection crosses the fork.
    const pid_t child = fork();
    if (child == 0) {
        auto session = NewSession();
        if (!session) {
            _exit(9);
        }
        StartPlaying(*session);
        PlayWithoutRoom(*session);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(OnDisk("LevelNum1"), 1) << "the win saved once there was room";
}

TEST_F(SavedProgress, ANormalRunLogsNoWarningOrError) {
    Engine::CapturingLogSink log;
    for (int run = 0; run < 2; ++run) {
        auto session = NewSession();
        ASSERT_TRUE(session);
        StartPlaying(*session);
        session->World().ActiveScene().FindObjectOfType<WinLose>()->WinByCheat();
        session->Advance(2.5);
        session->Input().InjectTap({640, 360 + 110});  // the result panel's button
        session->Advance(0.5);
    }
    for (const auto& entry : log.Entries()) {
        EXPECT_LT(entry.level, Engine::LogLevel::Warning) << entry.text;
    }
}

// The start screen's notice: hidden, or shown with its text.
std::string SaveNoticeOnScreen(GameSession& session) {
    session.Start();
    session.Advance(0.2);
    auto* notice = session.World().ActiveScene().FindObject("SaveNotice");
    EXPECT_NE(notice, nullptr);
    if (notice == nullptr || !notice->ActiveInHierarchy()) {
        return "(hidden)";
    }
    return notice->GetComponent<Engine::Text>()->GetText();
}

TEST_F(SavedProgress, TheStartScreenTellsThePlayerWhereADamagedSaveWasKept) {
    EXPECT_EQ(SaveNoticeOnScreen(*NewSession()), "(hidden)");

    struct Case {
        const char* name;
        std::string storeBytes;  // written over the store file
        std::string keptAs;      // the start of the name the old data is kept under
    };
    const Case cases[] = {
        {"an empty store file", "", (folder / "preferences.db.unreadable-").string()},
        {"a store file of foreign bytes", std::string(4096, 'x'),
         (folder / "preferences.db.unreadable-").string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(folder / SqlitePreferenceStore::FileName, std::ios::binary | std::ios::trunc)
            << c.storeBytes;
        auto session = NewSession();
        ASSERT_TRUE(session);
        const std::string shown = SaveNoticeOnScreen(*session);
        EXPECT_EQ(
            shown.rfind(
                "Your saved game could not be read, so a new game was started. The old data is kept in " +
                    c.keptAs,
                0),
            0u)
            << shown;
        EXPECT_EQ(session->StartupNotice(), shown);
    }
}

TEST_F(SavedProgress, AnUnreadableProfileIsNamedOnTheStartScreenToo) {
    {
        SqlitePreferenceStore store(folder.Path(), clock);
        store.SetString("Profile", "{\"Lives\":");
    }
    auto session = NewSession();
    ASSERT_TRUE(session);
    const std::string shown = SaveNoticeOnScreen(*session);
    EXPECT_NE(shown.find((folder / "profile.unreadable-").string()), std::string::npos) << shown;
}

}  // namespace
