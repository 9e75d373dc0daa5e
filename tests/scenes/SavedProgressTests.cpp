#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Log.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "level/Level.h"
#include "level/outcome/WinLose.h"
#include "progress/resources/ResourceStorage.h"
#include "scenes/GameSession.h"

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

TEST_F(SavedProgress, ADamagedStoreIsKeptAsideAndThePlayerIsTold) {
    std::filesystem::create_directories(folder.Path());
    std::ofstream(folder / SqlitePreferenceStore::FileName) << "";
    auto session = NewSession();
    ASSERT_TRUE(session);
    EXPECT_NE(session->StartupNotice().find("preferences.db.unreadable-"), std::string::npos)
        << session->StartupNotice();
}

}  // namespace
