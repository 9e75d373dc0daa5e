/*
 * Checks the life of the stored profile: loading on the first frame, saving, recovery from text
 * that cannot be fully read, and the reset button that wipes the store. A manager component reads
 * the "Profile" entry, holds one shared record for the run and writes it back on Save or when it
 * is destroyed. When the text is bad, the original is first copied under a backup key, and into a
 * file if a folder is known. The reset tests add the progress and resource services, because their
 * live values must start over together with the store.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/Log.h"
#include "engine/store/MemoryPreferenceStore.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/Button.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"
#include "progress/profile/ResetProfileBtn.h"
#include "progress/resources/ResourceStorage.h"
#include "support/TestWorld.h"

using namespace Zuzuvidi;
using namespace Zuzuvidi::Profile;
using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;

namespace {

// Binary mode keeps line ends as they are, so a backup is compared byte for byte. A file that
// cannot be opened gives empty text.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ProfileManagerTests : public ::testing::Test {
protected:
    // The component belongs to the world, and its profile is not loaded until a frame runs or
    // RequireProfile asks for it. An empty folder leaves the choice of backup place to the
    // manager.
    ProfileManager& AddManager(std::filesystem::path backupFolder = {}) {
        return world.Create("Project").AddComponent<ProfileManager>(store, clock, std::move(backupFolder));
    }

    // The world goes first at the end: its services save into the store while they are destroyed.
    Engine::CapturingLogSink log;
    Engine::MemoryPreferenceStore store;
    // 08:00 UTC is 10:00 local time here, so a backup name built from local time would differ from
    // the UTC stamp the tests expect.
    Engine::FakeWallClock clock{DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc), TimeSpan(2, 0, 0)};
    TestWorld world;
};

}  // namespace

TEST_F(ProfileManagerTests, FirstStartCreatesTheProfileOnTheFirstFrame) {
    ProfileManager& manager = AddManager();
    EXPECT_EQ(manager.ActiveProfile(), nullptr);
    EXPECT_FALSE(store.HasKey("Profile"));

    world.Frames(1);
    ASSERT_NE(manager.ActiveProfile(), nullptr);
    const std::string text = store.GetString("Profile");
    EXPECT_EQ(text, ProfileToJson(PlayerProfile{}, clock));
    // The number of flushes is left open; what matters is that the new profile has reached the
    // store at least once.
    EXPECT_GE(store.SaveCount(), 1);
    EXPECT_TRUE(manager.ActiveProfile()->SameContent(ProfileFromJson(text, clock).profile));
    EXPECT_EQ(manager.ActiveProfile()->Lives, 5);
    EXPECT_FALSE(manager.Recovery().has_value());
    EXPECT_EQ(manager.ActiveProfileName(), "Player");
}

// Other services may hold the record's address, so loading again or setting another profile has to
// copy values into the same object. Replacing the object would leave them with a dangling pointer.
TEST_F(ProfileManagerTests, LoadsTheStoredRecordAndKeepsItsAddressForTheRun) {
    store.SetString("Profile", R"({"PlayerName":"Kim","Lives":1,"Extra":true})");
    ProfileManager& manager = AddManager();
    world.Frames(1);
    PlayerProfile* record = manager.ActiveProfile();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->PlayerName, "Kim");
    EXPECT_EQ(record->Lives, 1);

    // A later load or a new value never replaces the shared record.
    manager.Initialize();
    PlayerProfile other;
    other.Lives = 4;
    manager.SetActiveProfile(other);
    EXPECT_EQ(manager.ActiveProfile(), record);
    EXPECT_EQ(record->Lives, 4);

    // The unknown member was dropped while reading, so the first save after a load removes it from
    // the store.
    manager.Save();
    EXPECT_EQ(store.GetString("Profile").find("Extra"), std::string::npos);
}

// Without a loaded record there is nothing to write. Saving defaults at this point would overwrite
// a stored profile that has not been read yet.
TEST_F(ProfileManagerTests, SaveBeforeTheFirstLoadLogsAndWritesNothing) {
    ProfileManager& manager = AddManager();
    manager.Save();
    EXPECT_TRUE(log.Contains("!!! _activeProfile is null !"));
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_EQ(store.SaveCount(), 0);
}

TEST_F(ProfileManagerTests, DestroyingTheManagerWritesTheRecordOnceMore) {
    ProfileManager& manager = AddManager();
    world.Frames(1);
    // Changed without calling Save, so the value can reach the store only through the write made
    // during destruction.
    manager.ActiveProfile()->Lives = 2;
    world.Scene().Destroy(manager.GetGameObject());
    world.Frames(1);
    EXPECT_EQ(ProfileFromJson(store.GetString("Profile"), clock).profile.Lives, 2);
}

// RequireProfile does not wait for the first frame: it loads on the spot and logs the early read.
// ActiveProfile, by contrast, is still null at this point.
TEST_F(ProfileManagerTests, ReadingBeforeTheFirstFrameLoadsAtOnce) {
    store.SetString("Profile", R"({"Lives":3})");
    ProfileManager& manager = AddManager();
    EXPECT_EQ(manager.RequireProfile().Lives, 3);
    EXPECT_TRUE(log.Contains("read before its first load"));
}

TEST_F(ProfileManagerTests, UnreadableTextIsKeptAsideAndAFreshProfileStarts) {
    Engine::Testing::TempFolder folder;
    // A record cut off in the middle, valid JSON whose root is an array, and bytes that are not
    // JSON. They take the same recovery path.
    const std::string cases[] = {R"({"Lives":3,"PlayerName":"Ki)", "[]", "\x01garbage"};
    for (const std::string& original : cases) {
        SCOPED_TRACE(original);
        // The store and the world are new for each case, while the folder and the clock are
        // shared. The backup files therefore compete for names with the same time stamp.
        Engine::MemoryPreferenceStore saved;
        TestWorld run;
        saved.SetString("Profile", original);
        saved.SetInt("LevelNum1", 7);
        // Cleared so that messages from the previous case cannot satisfy the checks below.
        log.Clear();
        ProfileManager& manager =
            run.Create("Project").AddComponent<ProfileManager>(saved, clock, folder.Path());
        run.Frames(1);

        ASSERT_TRUE(manager.Recovery().has_value());
        const ProfileRecovery& recovery = *manager.Recovery();
        EXPECT_EQ(recovery.status, ProfileReadStatus::Unreadable);
        // Searching backwards from position 0 tests for a prefix. The end of the key is left open,
        // since something may follow the time stamp to keep names apart.
        EXPECT_EQ(recovery.backupKey.rfind("Profile_unreadable_20240501T080000Z", 0), 0u)
            << recovery.backupKey;
        EXPECT_EQ(saved.GetString(recovery.backupKey), original);
        ASSERT_FALSE(recovery.backupFile.empty());
        EXPECT_EQ(recovery.backupFile.parent_path(), folder.Path());
        EXPECT_EQ(ReadFile(recovery.backupFile), original);
        EXPECT_TRUE(log.Contains("cannot be read"));
        EXPECT_TRUE(log.Contains(recovery.backupKey));
        EXPECT_TRUE(log.Contains(recovery.backupFile.string()));
        EXPECT_NE(recovery.PlayerMessage().find("new game"), std::string::npos);

        // The game goes on with a fresh, stored profile; other entries are untouched.
        ASSERT_NE(manager.ActiveProfile(), nullptr);
        EXPECT_TRUE(manager.ActiveProfile()->SameContent(PlayerProfile{}));
        EXPECT_EQ(saved.GetString("Profile"), ProfileToJson(PlayerProfile{}, clock));
        EXPECT_EQ(saved.GetInt("LevelNum1"), 7);
    }
    // Three recoveries in the same second: three files, none replaced.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 3);
}

// One bad member does not discard the rest: the name and the upgrade survive and Lives falls back
// to 5. The full original is still backed up, because the next save replaces it with the repaired
// record.
TEST_F(ProfileManagerTests, DamagedMembersAreBackedUpAndTheReadableOnesKept) {
    const std::string original = R"({"PlayerName":"Bo","Lives":"five","Upgrades":{"Upgrade1MainTable":2}})";
    store.SetString("Profile", original);
    ProfileManager& manager = AddManager();
    world.Frames(1);
    ASSERT_TRUE(manager.Recovery().has_value());
    EXPECT_EQ(manager.Recovery()->status, ProfileReadStatus::Damaged);
    EXPECT_EQ(store.GetString(manager.Recovery()->backupKey), original);
    EXPECT_TRUE(manager.Recovery()->backupFile.empty());  // a memory store has no folder
    EXPECT_NE(manager.Recovery()->reason.find("Lives"), std::string::npos);
    EXPECT_EQ(manager.ActiveProfile()->PlayerName, "Bo");
    EXPECT_EQ(manager.ActiveProfile()->Upgrades.at("Upgrade1MainTable"), 2);
    EXPECT_EQ(manager.ActiveProfile()->Lives, 5);
}

TEST_F(ProfileManagerTests, FileStoreBackupGoesNextToTheStoreFile) {
    Engine::Testing::TempFolder folder;
    std::filesystem::path backupFile;
    {
        // The store is declared before the world, so the world is destroyed first and the
        // manager's final save still finds an open store. Both are gone when the database is
        // opened again below.
        Engine::SqlitePreferenceStore fileStore(folder.Path(), clock);
        fileStore.SetString("Profile", "not json");
        fileStore.Save();
        TestWorld run;
        ProfileManager& manager = run.Create("Project").AddComponent<ProfileManager>(fileStore, clock);
        run.Frames(1);
        ASSERT_TRUE(manager.Recovery().has_value());
        backupFile = manager.Recovery()->backupFile;
    }
    EXPECT_EQ(backupFile.parent_path(), folder.Path());
    EXPECT_EQ(ReadFile(backupFile), "not json");
    // The copy under its key survived the restart too.
    Engine::SqlitePreferenceStore reopened(folder.Path(), clock);
    bool found = false;
    // The key contains a time stamp, so the copy is found by its prefix together with its content.
    for (const auto& entry : reopened.Entries()) {
        found = found || (entry.key.rfind(ProfileManager::BackupKeyPrefix, 0) == 0 &&
                          Engine::PreferenceValueText(entry.value) == "not json");
    }
    EXPECT_TRUE(found);
}

namespace {

class ResetProfileBtnTests : public ProfileManagerTests {
protected:
    void SetUp() override {
        // "First" is registered first and gets build index 0, which the reset test checks after
        // the scene change. The marker objects tell which scene is loaded.
        world.World().RegisterScene("First", [](Engine::Scene& scene) { scene.CreateObject("FirstMarker"); });
        world.World().RegisterScene("Map", [](Engine::Scene& scene) { scene.CreateObject("MapMarker"); });
        world.World().LoadScene("Map");
        world.Frames(1);
        auto& project = world.World().ProjectContainer();
        // The order matters: a manager created without arguments takes its store and clock from
        // the container, and the progress service needs the manager there in turn.
        project.Bind<Engine::PreferenceStore>(store);
        project.Bind<const Engine::WallClock>(clock);
        // The services live in the project scene, apart from the map scene that the reset
        // replaces.
        auto& services = world.World().ProjectScene().CreateObject("Services");
        manager = &services.AddComponent<ProfileManager>();
        project.Bind(*manager);
        progress = &services.AddComponent<ProgressManager>();
        project.Bind(*progress);
        wallet = &services.AddComponent<ResourceStorage>(*progress, ResourceLimits::Unlimited());
        project.Bind(*wallet);
        auto& buttonObject = world.Create("ResetButton");
        uiButton = &buttonObject.AddComponent<Engine::Button>();
        button = &buttonObject.AddComponent<ResetProfileBtn>();
        // The first frame loads the profile and grants the starting boosters, so the tests begin
        // from a running game.
        world.Frames(1);
    }

    ProfileManager* manager = nullptr;
    ProgressManager* progress = nullptr;
    ResourceStorage* wallet = nullptr;
    ResetProfileBtn* button = nullptr;
    Engine::Button* uiButton = nullptr;
};

}  // namespace

TEST_F(ResetProfileBtnTests, FifteenthTapWipesTheStoreAndLoadsTheFirstScene) {
    wallet->AddResource(Resource::Sugar, 40);
    progress->AddLevelNum(1);
    progress->SubtractLife();
    store.SetInt("Tutor1_1", 1);
    // Fourteen taps are merely counted. The level entry and the map scene are unchanged even after
    // a frame.
    for (int tap = 1; tap <= 14; ++tap) {
        uiButton->Click();
    }
    EXPECT_EQ(button->Clicks(), 14);
    world.Frames(1);
    EXPECT_EQ(store.GetInt("LevelNum1"), 1);
    EXPECT_NE(world.Scene().FindObject("MapMarker"), nullptr);

    // The store is wiped within the click itself, but the new scene appears after the next frame,
    // so the scene checks wait for it.
    uiButton->Click();
    EXPECT_EQ(store.GetInt("LevelNum1"), 0);
    EXPECT_FALSE(store.HasKey("Tutor1_1"));
    EXPECT_EQ(store.GetInt("Sugar"), 0);
    // The live record and wallet start over, so no later save restores the old values.
    EXPECT_EQ(manager->ActiveProfile()->Lives, 5);
    EXPECT_EQ(store.GetString("Profile"), ProfileToJson(PlayerProfile{}, clock));
    EXPECT_EQ(wallet->GetResource(Resource::Sugar), 0);
    // The wipe also removed the booster entries, so the starting stock of 5 is granted again.
    EXPECT_EQ(progress->GetBoosterCount(Boosters::BonusMoney), 5);
    world.Frames(1);
    EXPECT_NE(world.Scene().FindObject("FirstMarker"), nullptr);
    EXPECT_EQ(world.Scene().BuildIndex(), 0);
}

namespace {

// Taps the button from inside a frame, the way input does, so the scene change waits for the frame's end.
class Tapper : public Engine::Component {
public:
    // The callback runs between the fifteenth and the sixteenth tap, which lets a test change the
    // store at exactly that moment.
    Tapper(ResetProfileBtn& button, std::function<void()> between)
        : _button(button), _between(std::move(between)) {}
    void Update() override {
        // Update runs on each frame; the flag limits the tapping to the first, so later frames
        // cannot start another reset.
        if (_done) {
            return;
        }
        _done = true;
        for (int tap = 1; tap <= 15; ++tap) {
            _button.OnClick();
        }
        _between();
        _button.OnClick();
    }

private:
    ResetProfileBtn& _button;
    std::function<void()> _between;
    bool _done = false;
};

}  // namespace

TEST_F(ResetProfileBtnTests, ASixteenthTapInTheSameFrameChangesNothing) {
    // Between the fifteenth and the sixteenth tap the game writes progress again; the sixteenth must not wipe
    // it.
    world.World().ProjectScene().CreateObject("Input").AddComponent<Tapper>(
        *button, [&] { progress->AddLevelNum(2); });
    world.Frames(1);
    // The level written after the reset is still there, so the sixteenth tap did not wipe the
    // store a second time.
    EXPECT_EQ(store.GetInt("LevelNum2"), 1);
    EXPECT_NE(world.Scene().FindObject("FirstMarker"), nullptr);
}
