#pragma once
// Owner of the one in-memory PlayerProfile of the run. It loads the record on its first frame (creating it on
// a clean store), writes the whole record back on every Save() and once more when it is destroyed at
// shutdown. Every user shares the record by reference; it is never replaced during a run (a new value is
// copied into the existing record).
//
// A stored text that cannot be read is never overwritten while it is the only copy: it is first copied under
// its own preference key ("Profile_unreadable_" + UTC time) and to a file in the data folder, an error naming
// both is logged, and the game goes on with a fresh profile. A text that is an object with some damaged
// members keeps its readable members and is backed up the same way. Recovery() tells the UI what happened.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "common/IInitializable.h"
#include "engine/Component.h"
#include "engine/store/PreferenceStore.h"
#include "engine/time/WallClock.h"
#include "progress/profile/PlayerProfile.h"

namespace Engine {
class Container;
}

namespace Zuzuvidi::Profile {

// What the load did with a stored text it could not read whole.
struct ProfileRecovery {
    ProfileReadStatus status = ProfileReadStatus::Unreadable;
    std::string backupKey;             // preference key holding the original text
    std::filesystem::path backupFile;  // copy in the data folder; empty when none could be written
    std::string reason;                // the read errors, one per line
    // A short text for the player: the saved progress could not be read and was kept aside.
    std::string PlayerMessage() const;
};

class ProfileManager : public Engine::Component, public IInitializable {
public:
    static constexpr const char* ProfileKey = "Profile";
    static constexpr const char* BackupKeyPrefix = "Profile_unreadable_";

    // Services come from the container (PreferenceStore and WallClock) at construction time.
    ProfileManager() = default;
    // Services given directly. `backupFolder` is where copies of an unreadable text go; when empty, the
    // folder of a file store is used.
    ProfileManager(Engine::PreferenceStore& store, const Engine::WallClock& clock,
                   std::filesystem::path backupFolder = {});
    ~ProfileManager() override;

    void Construct(Engine::Container& container) override;
    // First frame: loads the profile.
    void Start() override;
    // Shutdown: writes the record one last time.
    void OnDestroy() override;

    // The in-memory record; null until the first load.
    PlayerProfile* ActiveProfile() { return _activeProfile.get(); }
    const PlayerProfile* ActiveProfile() const { return _activeProfile.get(); }
    // Copies the value into the active record (created when absent), so references stay valid.
    void SetActiveProfile(const PlayerProfile& profile);
    template <typename T>
    T* GetActiveProfile() {
        if constexpr (std::is_same_v<T, PlayerProfile>) {
            return _activeProfile.get();
        } else {
            return nullptr;
        }
    }
    // The active record, loading it first when it is read before the first frame.
    PlayerProfile& RequireProfile();

    const std::string& ActiveProfileName() const;

    // Serialises the active record, stores it under "Profile" and flushes the store. Without an active
    // record it logs "!!! _activeProfile is null !" and writes nothing.
    void Save();

    // Replaces the record by a fresh one and saves it (after the store was wiped by the reset button).
    void ResetToNewProfile();

    // Set when the load found a text it could not read whole.
    const std::optional<ProfileRecovery>& Recovery() const { return _recovery; }

    Engine::PreferenceStore* Store() const { return _store; }
    const Engine::WallClock* Clock() const { return _clock; }

    void Initialize() override;

private:
    void LoadProfile();
    void CreateProfile();
    void SaveActiveProfile();
    void KeepUnreadable(const std::string& text, ProfileReadResult& result);
    std::filesystem::path BackupFolder() const;

    Engine::PreferenceStore* _store = nullptr;
    const Engine::WallClock* _clock = nullptr;
    std::filesystem::path _backupFolder;
    std::unique_ptr<PlayerProfile> _activeProfile;
    std::optional<ProfileRecovery> _recovery;
};

}  // namespace Zuzuvidi::Profile
