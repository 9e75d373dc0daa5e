// One full profile save as the game does it many times a session: serialise the whole record, store the text
// under "Profile" and flush the SQLite store durably (WAL, synchronous=FULL). The record is a mid-game one:
// every kitchen and food upgrade of three restaurants set, a snapshot of them, deliveries on their way,
// reward products and notifications. The serialisation alone is measured too, to split the cost.

#include <benchmark/benchmark.h>

#include "engine/store/SqlitePreferenceStore.h"
#include "engine/store/TempFolder.h"
#include "progress/ProgressManager.h"
#include "progress/profile/ProfileManager.h"

namespace {

using namespace Zuzuvidi;
using Engine::DateTime;
using Engine::DateTimeKind;

const Engine::FakeWallClock& Clock() {
    static const Engine::FakeWallClock clock(DateTime(2024, 5, 1, 8, 0, 0, DateTimeKind::Utc),
                                             Engine::TimeSpan(2, 0, 0));
    return clock;
}

void FillMidGame(ProgressManager& progress) {
    for (int restaurant = 1; restaurant <= 3; ++restaurant) {
        for (UpgradeEnum upgrade : AllValues<UpgradeEnum>()) {
            progress.SetUpgradeLevel(restaurant, upgrade, 1);
        }
        for (FoodComponentEnum food : AllValues<FoodComponentEnum>()) {
            progress.SetFoodUpgradeLevel(restaurant, food, 2);
        }
    }
    progress.GetProfileManager().ActiveProfile()->LastUpgrades =
        progress.GetProfileManager().ActiveProfile()->Upgrades;
    for (int i = 0; i < 3; ++i) {
        progress.AddDeliveryNote(
            std::make_shared<Profile::DeliveryNote>("Grill" + std::to_string(i + 1), Clock().Now(), 3600));
    }
    for (const char* product : {"Sugar10", "Sugar50", "Lives", "Cake", "Glimbleberry500"}) {
        Profile::RewardProductInfo& info = progress.GetRewardProductInfo(product);
        info = {600, Clock().Now(), 2, 3, true};
        progress.SetNotifyTime(product);
    }
}

void ProfileSaveOnSqlite(benchmark::State& state) {
    Engine::Testing::TempFolder folder;
    Engine::SqlitePreferenceStore store(folder.Path(), Clock());
    Profile::ProfileManager profiles(store, Clock());
    ProgressManager progress(profiles, store, Clock());
    profiles.Initialize();
    FillMidGame(progress);
    std::size_t bytes = 0;
    for (auto _ : state) {
        profiles.ActiveProfile()->Lives = static_cast<int>(state.iterations() % 5);
        profiles.Save();
        bytes = store.GetString("Profile").size();
    }
    if (store.PendingCount() != 0) {
        state.SkipWithError("a save was not flushed");
    }
    state.counters["profile_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(ProfileSaveOnSqlite)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ProfileSerialiseOnly(benchmark::State& state) {
    Engine::MemoryPreferenceStore store;
    Profile::ProfileManager profiles(store, Clock());
    ProgressManager progress(profiles, store, Clock());
    profiles.Initialize();
    FillMidGame(progress);
    for (auto _ : state) {
        benchmark::DoNotOptimize(Profile::ProfileToJson(*profiles.ActiveProfile(), Clock()));
    }
}
BENCHMARK(ProfileSerialiseOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
