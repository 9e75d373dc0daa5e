/*
 * Keeps one player record in memory and moves it as a whole to and from a preference store. Start,
 * Initialize and RequireProfile all lead to the same load, and the first one to run does the work,
 * because an existing record turns later loads into no-ops. Stored text is parsed and copied into
 * the record, with a backup taken first when it could not be read whole; saving serialises the
 * record, sets it under one key and flushes. Services not given to the constructor must arrive
 * through Construct before that first load, which otherwise settles for a default record.
 */
#include "progress/profile/ProfileManager.h"

#include <system_error>

#include "engine/Container.h"
#include "engine/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/store/SqlitePreferenceStore.h"
#include "engine/time/TimeText.h"

namespace Zuzuvidi::Profile {

std::string ProfileRecovery::PlayerMessage() const {
    // The file path is preferred; without a file copy the text names the preference key, which
    // KeepUnreadable fills in for every recovery.
    std::string where = backupFile.empty() ? "under the save entry " + backupKey : backupFile.string();
    if (status == ProfileReadStatus::Damaged) {
        return "Part of your saved progress could not be read; the rest was kept. A copy of the saved data "
               "is "
               "in " +
               where + ".";
    }
    return "Your saved progress could not be read, so a new game was started. A copy of the saved data is "
           "in " +
           where + ".";
}

ProfileManager::ProfileManager(Engine::PreferenceStore& store, const Engine::WallClock& clock,
                               std::filesystem::path backupFolder)
    : _store(&store), _clock(&clock), _backupFolder(std::move(backupFolder)) {}

ProfileManager::~ProfileManager() = default;

void ProfileManager::Construct(Engine::Container& container) {
    // Services passed to the constructor win; the container is asked only for those still null.
    if (_store == nullptr) {
        _store = &container.Get<Engine::PreferenceStore>();
    }
    if (_clock == nullptr) {
        _clock = &container.Get<const Engine::WallClock>();
    }
}

void ProfileManager::Start() {
    LoadProfile();
}

void ProfileManager::Initialize() {
    LoadProfile();
}

void ProfileManager::OnDestroy() {
    // A manager that never loaded has nothing to write, and skipping the call avoids logging a
    // null-profile error at shutdown.
    if (_activeProfile) {
        SaveActiveProfile();
    }
}

void ProfileManager::SetActiveProfile(const PlayerProfile& profile) {
    // Assigning in place also replaces the memory-only resource list, so a fresh or newly parsed
    // value empties it.
    if (_activeProfile) {
        *_activeProfile = profile;
    } else {
        _activeProfile = std::make_unique<PlayerProfile>(profile);
    }
}

PlayerProfile& ProfileManager::RequireProfile() {
    if (!_activeProfile) {
        Engine::Log::Warning("Profile: read before its first load; loading it now");
        LoadProfile();
    }
    // Every path through LoadProfile leaves a record behind, even without services, so this
    // dereference holds.
    return *_activeProfile;
}

const std::string& ProfileManager::ActiveProfileName() const {
    static const std::string name = "Player";
    return name;
}

void ProfileManager::Save() {
    SaveActiveProfile();
}

void ProfileManager::ResetToNewProfile() {
    SetActiveProfile(PlayerProfile{});
    // The notice described the previous record, and its backup key may have been wiped along with
    // the store.
    _recovery.reset();
    SaveActiveProfile();
}

void ProfileManager::LoadProfile() {
    // The record is shared by reference from its first load on; a later load call changes nothing.
    if (_activeProfile) {
        return;
    }
    if (_store == nullptr || _clock == nullptr) {
        Engine::Log::Error(
            "Profile: no preference store or clock was given; the profile lives in memory only");
        _activeProfile = std::make_unique<PlayerProfile>();
        return;
    }
    // On a clean store the defaults are written first and then read back below, so a first run
    // takes the same path as later ones.
    if (!_store->HasKey(ProfileKey)) {
        CreateProfile();
    }
    const std::string text = _store->GetString(ProfileKey);
    ProfileReadResult result = ProfileFromJson(text, *_clock, ProfileKey);
    switch (result.status) {
        case ProfileReadStatus::Read:
            SetActiveProfile(result.profile);
            break;
        case ProfileReadStatus::Damaged:
            // The readable members are kept; the original text is kept aside before any save can replace it.
            KeepUnreadable(text, result);
            // Nothing is saved here, so the damaged text stays under ProfileKey until the next
            // save; a run ending before that would back it up again next time.
            SetActiveProfile(result.profile);
            break;
        case ProfileReadStatus::Unreadable:
            // The backup must come first, since SaveActiveProfile below overwrites the text under
            // ProfileKey.
            KeepUnreadable(text, result);
            SetActiveProfile(PlayerProfile{});
            SaveActiveProfile();
            break;
    }
}

void ProfileManager::CreateProfile() {
    SetActiveProfile(PlayerProfile{});
    SaveActiveProfile();
}

void ProfileManager::SaveActiveProfile() {
    if (!_activeProfile) {
        Engine::Log::Error("!!! _activeProfile is null !");
        return;
    }
    if (_store == nullptr || _clock == nullptr) {
        Engine::Log::Error("Profile: no preference store; the profile was not saved");
        return;
    }
    _store->SetString(ProfileKey, ProfileToJson(*_activeProfile, *_clock));
    _store->Save();
}

std::filesystem::path ProfileManager::BackupFolder() const {
    if (!_backupFolder.empty()) {
        return _backupFolder;
    }
    // The cast gives null for a null store or another store type; the empty path returned then
    // means no file copy.
    if (const auto* fileStore = dynamic_cast<const Engine::SqlitePreferenceStore*>(_store)) {
        return fileStore->FilePath().parent_path();
    }
    return {};
}

void ProfileManager::KeepUnreadable(const std::string& text, ProfileReadResult& result) {
    const Engine::DateTime utc = _clock->UtcNow();
    const std::string stamp = Engine::FormatDateKey(utc) + "T" + Engine::FormatTwoDigits(utc.Hour()) +
                              Engine::FormatTwoDigits(utc.Minute()) + Engine::FormatTwoDigits(utc.Second()) +
                              "Z";

    // A new key for every recovery, so an earlier copy is never replaced.
    std::string key = BackupKeyPrefix + stamp;
    // Counting starts at 2, so a second recovery within the same second gets the suffix "_2" and a
    // third "_3".
    for (int n = 2; _store->HasKey(key); ++n) {
        key = BackupKeyPrefix + stamp + "_" + std::to_string(n);
    }
    _store->SetString(key, text);
    // A failed flush only changes the log text; the file copy is still attempted.
    const bool flushed = _store->Save();

    std::filesystem::path file;
    std::string fileError;
    const std::filesystem::path folder = BackupFolder();
    if (!folder.empty()) {
        if (Engine::EnsureDataFolder(folder, fileError)) {
            std::filesystem::path candidate = folder / ("profile.unreadable-" + stamp + ".json");
            std::error_code ec;
            // With an error code, exists() returns false on failure instead of throwing, which
            // ends the search and leaves the write to report the problem.
            for (int n = 2; std::filesystem::exists(candidate, ec); ++n) {
                candidate = folder / ("profile.unreadable-" + stamp + "_" + std::to_string(n) + ".json");
            }
            // The path is recorded only after a successful write, so backupFile never names a copy
            // that failed.
            if (Engine::WriteOwnerOnlyFile(candidate, text, fileError)) {
                file = candidate;
            }
        }
    }

    std::string reason = result.errors.ToString();
    if (!reason.empty() && reason.back() == '\n') {
        reason.pop_back();
    }
    std::string where = "under the key \"" + key + "\"";
    if (!flushed) {
        where += " (not yet durable: the store could not be flushed)";
    }
    if (!file.empty()) {
        where += " and in " + file.string();
    } else if (!fileError.empty()) {
        where += " (no file copy: " + fileError + ")";
    }
    // Only damaged or unreadable results reach this method, so anything not damaged means the
    // caller starts a new profile right after it returns.
    const bool damaged = result.status == ProfileReadStatus::Damaged;
    Engine::Log::Error(Engine::Log::Cat(
        "Profile: the stored profile ", damaged ? "has damaged members" : "cannot be read",
        "; the original text was kept ", where, "; ",
        damaged ? "the readable members were loaded" : "a new profile was started", ". ", reason));

    _recovery = ProfileRecovery{result.status, key, file, reason};
}

}  // namespace Zuzuvidi::Profile
