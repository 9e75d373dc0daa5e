#pragma once
// The preference store on disk: one SQLite file in the data folder, opened through one connection in WAL mode
// with synchronous=FULL. Reads and writes go to an in-memory copy, so a write is visible at once; the writes
// since the last flush are kept as pending changes, and Save() applies them all in one transaction, which is
// durable when Save returns.
//
// A store file that cannot be read (foreign bytes, a damaged page, a newer schema) is never dropped: it is
// renamed aside as "preferences.db.unreadable-<UTC time>" (with its -wal and -shm companions), an error
// naming both paths is logged, and the store starts fresh; MovedAsidePath() tells the game where the old file
// is. A file that merely cannot be opened now (no permission, disk error) is left untouched: the store then
// keeps its values in memory only and every Save reports failure.
//
// One run at a time writes a data folder: a writable store holds an exclusive lock on "preferences.lock" in
// the folder for its whole life, and a second one opened meanwhile (in this process or another) does not open
// the file at all and reports InUse(). A read-only store takes no lock, creates nothing, writes nothing and
// moves nothing aside: it reads what the last flush left, and reports a file it cannot read.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/store/MemoryPreferenceStore.h"
#include "engine/time/WallClock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FileName = "preferences.db";
    // Kept in the file's user_version; a file with a higher number was written by a newer game.
    static constexpr int SchemaVersion = 1;

    static constexpr const char* LockFileName = "preferences.lock";

    enum class Access { ReadWrite, ReadOnly };

    // Opens or creates the store in `folder` (created owner-only when missing). The clock stamps the name of
    // a file moved aside. ReadOnly opens an existing file only (see the header comment).
    SqlitePreferenceStore(const std::filesystem::path& folder, const WallClock& clock,
                          Access access = Access::ReadWrite);
    // Flushes what is still pending, then closes the file.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;
    // The file's own problem, else its copy's (SetCopyProblem).
    SaveProblem LastSaveProblem() const override {
        return _saveProblem != SaveProblem::None ? _saveProblem : _copyProblem;
    }
    // Where the platform keeps the file's lasting copy (a web page's browser storage), what went wrong the
    // last time it was written; None once it was written again. The player hears of it as of the file's.
    void SetCopyProblem(SaveProblem problem) { _copyProblem = problem; }
    bool Checkpoint() override;
    std::vector<PreferenceEntry> Entries() const override;

    const std::filesystem::path& FilePath() const { return _path; }
    // False when the file could not be opened or created; see OpenError.
    bool IsPersistent() const { return _db != nullptr; }
    const std::string& OpenError() const { return _openError; }
    // True when another store held the folder's lock, so this one did not open the file.
    bool InUse() const { return _inUse; }
    // Read-only: true when the folder holds no store file yet.
    bool NoSaveYet() const { return _noSaveYet; }
    // Read-only: true when the file exists but could not be read (OpenError says why).
    bool Unreadable() const { return _unreadable; }
    // Where an unreadable store file was moved when the store opened; empty when none was.
    const std::filesystem::path& MovedAsidePath() const { return _movedAsidePath; }
    // Why that file could not be read.
    const std::string& MovedAsideReason() const { return _movedAsideReason; }
    // Writes not yet flushed (one per key, plus one for a pending DeleteAll).
    std::size_t PendingCount() const { return _pending.size() + (_pendingDeleteAll ? 1 : 0); }

private:
    enum class OpenOutcome { Opened, Unreadable, Unavailable };
    struct OpenResult {
        OpenOutcome outcome;
        std::string reason;
    };

    void Open(const WallClock& clock);
    void OpenReadOnly();
    bool Lock(const std::filesystem::path& folder);
    OpenResult OpenExisting(bool readOnly = false);
    OpenResult CreateFresh();
    OpenResult Configure();
    OpenResult LoadEntries();
    OpenResult PrepareStatements();
    bool MoveAside(const WallClock& clock, std::string& error);
    void Close();
    void Record(std::string_view key, std::optional<PreferenceValue> value);
    void Set(std::string_view key, PreferenceValue value);
    // The file holds this value for the key and no write of the key waits.
    bool AlreadyStored(std::string_view key, const PreferenceValue& value) const;

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _deleteAll = nullptr;

    MemoryPreferenceStore _values;
    // Key -> the value to write, or nothing to delete it; applied after a pending DeleteAll.
    std::map<std::string, std::optional<PreferenceValue>, std::less<>> _pending;
    bool _pendingDeleteAll = false;

    std::string _openError;
    int _lockFd = -1;
    bool _readOnly = false;
    bool _inUse = false;
    bool _noSaveYet = false;
    bool _unreadable = false;
    bool _reportedUnsaved = false;
    SaveProblem _saveProblem = SaveProblem::None;
    SaveProblem _copyProblem = SaveProblem::None;
    std::filesystem::path _movedAsidePath;
    std::string _movedAsideReason;
};

}  // namespace Engine
