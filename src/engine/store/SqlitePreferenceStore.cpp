/*
 * Keeps preferences in an SQLite file and serves all reads from memory. Opening loads the rows
 * into _values; setters and deletes change _values at once and note the change in _pending, which
 * Save writes in one transaction. For writing, the constructor takes a lock, then opens or creates
 * the file, and sets an unreadable one aside to start afresh. If no file can be opened, the store
 * goes on in memory and Save returns false. Read-only access skips the lock and the recovery. The
 * destructor saves what is pending and closes the database before it releases the lock.
 */
#include "engine/store/SqlitePreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/Bit.h"
#include "engine/Log.h"
#include "engine/platform/DataFolder.h"

namespace Engine {
namespace {

// STRICT makes SQLite enforce the declared types, and ANY keeps a value in the form it was bound,
// without conversion. LoadEntries depends on this when it compares the stored form with the type
// column, whose numbers are those of PreferenceType.
constexpr const char* kCreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";

// A NaN float cannot be stored as an SQLite real (it would become NULL), so it is kept as this text.
constexpr const char* kNaNText = "NaN";

// Separates faults in the file's contents, for which Open moves the file aside, from circumstances
// such as a locked or inaccessible file, which leave it in place. The low byte of an extended
// result code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
bool IsContentError(int code, sqlite3* db = nullptr) {
    const int primary = code & 0xff;
    if (primary == SQLITE_ERROR && db != nullptr) {
        // A header whose format numbers this library does not know (one damaged byte does it) is reported
        // as a plain error, but it is the file that is at fault.
        const char* message = sqlite3_errmsg(db);
        return message != nullptr && std::strstr(message, "unsupported file format") != nullptr;
    }
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_SCHEMA || primary == SQLITE_MISMATCH || primary == SQLITE_CONSTRAINT;
}

// A "file:" address for SQLite: the characters that mean something in an address are escaped.
std::string FileUri(const std::filesystem::path& path, const char* parameters) {
    // SQLite decodes percent escapes and splits the address at ? and #, so a folder "a#b" must
    // appear as "a%23b" or the path would be cut short.
    std::string uri = "file:";
    for (const char c : path.string()) {
        if (c == '?' || c == '#' || c == '%') {
            // Room for the percent sign, two hex digits and the terminator.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?" + parameters;
}

// What a failed write means to the player: no room left, or a file or folder the game may not write.
PreferenceStore::SaveProblem ProblemOf(int code) {
    // Masked to the primary code because Configure and OpenExisting switch extended codes on for
    // the connection.
    switch (code & 0xff) {
        case SQLITE_FULL:
            return PreferenceStore::SaveProblem::DiskFull;
        case SQLITE_IOERR:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return PreferenceStore::SaveProblem::CannotWrite;
        default:
            return PreferenceStore::SaveProblem::Other;
    }
}

// Joins the general text for the code with the connection's latest message when the two differ.
// Call it before any further SQLite call on the connection, which may replace that message.
std::string ErrorText(sqlite3* db, int code) {
    std::string text = sqlite3_errstr(code);
    if (db != nullptr) {
        const char* message = sqlite3_errmsg(db);
        if (message != nullptr && text != message) {
            text += ": ";
            text += message;
        }
    }
    return text;
}

// Runs a statement and gives its first column of every row.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    // Rows are appended to what the vector already holds, so a caller that reuses it must clear it
    // first.
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    // Nothing needs finalizing here, as a failed prepare leaves the statement null.
    if (rc != SQLITE_OK) {
        return rc;
    }
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        // An SQL NULL comes back as a null pointer and is stored as an empty string.
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Runs a prepared statement that needs no result rows and leaves it ready for its next use.
// Clearing the bindings also drops SQLite's pointers to text bound with SQLITE_STATIC, so that
// text has to live only until this returns.
int StepOnce(sqlite3_stmt* statement) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

// Fixed-width fields from year down to second make the resulting file names sort by time.
std::string TimeStamp(DateTime utc) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d%02d%02d-%02d%02d%02dZ", utc.Year(), utc.Month(), utc.Day(),
                  utc.Hour(), utc.Minute(), utc.Second());
    return buffer;
}

// Syncing a folder makes created and renamed names in it durable, which syncing a file does not
// guarantee. It is best effort: a failure is ignored.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

// A failure to open is not reported to the caller directly: it leaves _db null with the reason in
// _openError, and the object remains usable in memory.
SqlitePreferenceStore::SqlitePreferenceStore(const std::filesystem::path& folder, const WallClock& clock,
                                             Access access)
    : _path(folder / FileName), _readOnly(access == Access::ReadOnly) {
    if (_readOnly) {
        OpenReadOnly();
        return;
    }
    std::string error;
    // The folder has to exist before the lock file can be created in it.
    if (!EnsureDataFolder(folder, error)) {
        _openError = error;
        Log::Error(Log::Cat("Store: ", error, "; preferences are kept in memory only and will not be saved"));
        return;
    }
    // Taken before the store file is touched, so two runs cannot both recover or write it.
    if (!Lock(folder)) {
        Log::Error(
            Log::Cat("Store: ", _openError, "; preferences are kept in memory only and will not be saved"));
        return;
    }
    Open(clock);
}

// Save needs the open database, and the lock is given up last so that another run cannot start on
// the file while this one is still closing it. Without a database, pending changes are dropped.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (PendingCount() > 0 && _db != nullptr) {
        Save();
    }
    Close();
    if (_lockFd >= 0) {
        // Closing the descriptor releases the lock.
        ::close(_lockFd);
    }
}

bool SqlitePreferenceStore::Lock(const std::filesystem::path& folder) {
    const std::filesystem::path lockPath = folder / LockFileName;
    // O_NOFOLLOW refuses a symbolic link in place of the lock file, and 0600 gives access to the
    // owner alone. The file stays on disk afterwards; the lock on it is what counts, not its
    // existence.
    _lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (_lockFd < 0) {
        _openError = Log::Cat("cannot open the lock file ", lockPath.string(), ": ", std::strerror(errno));
        return false;
    }
    // flock locks belong to the open file description, so a second store in this process is refused too.
    if (::flock(_lockFd, LOCK_EX | LOCK_NB) != 0) {
        // Copied at once, because the close below may overwrite errno.
        const int cause = errno;
        ::close(_lockFd);
        _lockFd = -1;
        // With LOCK_NB a held lock fails immediately with EWOULDBLOCK and does not wait. Only this
        // cause sets _inUse; others are reported as plain lock failures.
        if (cause == EWOULDBLOCK) {
            _inUse = true;
            _openError = Log::Cat("the save in ", folder.string(), " is in use by another run of the game");
        } else {
            _openError = Log::Cat("cannot lock ", lockPath.string(), ": ", std::strerror(cause));
        }
        return false;
    }
    return true;
}

// Does not move a file aside or start a new one. The outcome is left in the members: _noSaveYet
// for a missing file, _unreadable for bad contents, and _openError with the text for any failure.
void SqlitePreferenceStore::OpenReadOnly() {
    std::error_code status;
    if (!std::filesystem::exists(_path, status)) {
        _noSaveYet = true;
        _openError = Log::Cat("there is no saved game in ", _path.parent_path().string());
        return;
    }
    OpenResult result = OpenExisting(true);
    if (result.outcome == OpenOutcome::Opened) {
        return;
    }
    Close();
    // Loading may have stored some rows before it met a bad one; a partial set of preferences must
    // not be served.
    _values.DeleteAll();
    _unreadable = result.outcome == OpenOutcome::Unreadable;
    _openError = Log::Cat(_unreadable ? "store file " : "cannot open store file ", _path.string(),
                          _unreadable ? " cannot be read (" : " (", result.reason, ")");
}

// An unreadable file gets one recovery attempt: close, move aside, create afresh. A file that is
// merely unavailable skips this and stays where it is, since its contents may be perfectly good.
void SqlitePreferenceStore::Open(const WallClock& clock) {
    std::error_code status;
    const bool exists = std::filesystem::exists(_path, status);
    OpenResult result = exists ? OpenExisting() : CreateFresh();

    if (result.outcome == OpenOutcome::Unreadable) {
        // Closing must not checkpoint a leftover journal into the file being set aside.
        if (_db != nullptr) {
            sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
        Close();
        std::string moveError;
        if (!MoveAside(clock, moveError)) {
            // Keep the file where it is rather than risk it; run from memory.
            _openError = Log::Cat("store file ", _path.string(), " cannot be read (", result.reason,
                                  ") and cannot be moved aside (", moveError, ")");
            Log::Error(Log::Cat("Store: ", _openError, "; preferences are kept in memory only"));
            return;
        }
        _movedAsideReason = result.reason;
        Log::Error(Log::Cat("Store: store file ", _path.string(), " cannot be read (", result.reason,
                            "); it was moved aside to ", _movedAsidePath.string(),
                            " and a fresh store was started"));
        // The second result is final: anything but Opened falls through to the memory-only case
        // below.
        result = CreateFresh();
    }
    if (result.outcome != OpenOutcome::Opened) {
        Close();
        _values.DeleteAll();
        _openError = Log::Cat("cannot open store file ", _path.string(), ": ", result.reason);
        Log::Error(
            Log::Cat("Store: ", _openError, "; preferences are kept in memory only and will not be saved"));
    }
}

// Unreadable tells Open that the file may be set aside, Unavailable that it must be left alone.
// After a failure the connection may still be open, and both callers close it.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenExisting(bool readOnly) {
    std::error_code status;
    if (std::filesystem::is_regular_file(_path, status) && std::filesystem::file_size(_path, status) == 0) {
        // Every store written holds at least its schema; an empty file lost its contents.
        return {OpenOutcome::Unreadable, "the file holds 0 bytes"};
    }
    int rc = SQLITE_OK;
    if (!readOnly) {
        // SQLITE_OPEN_CREATE is left out, so a file that vanished after the existence check gives
        // an error and not a new empty database.
        rc = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    } else {
        // Without a journal every flushed write is in the file itself: reading it as immutable creates no
        // companion files. With one (a run is going on, or one stopped abruptly) the journal must be read.
        const bool journal = std::filesystem::exists(_path.string() + "-wal", status);
        const std::string uri = FileUri(_path, journal ? "mode=ro" : "immutable=1");
        rc = sqlite3_open_v2(uri.c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW,
                             nullptr);
    }
    if (rc != SQLITE_OK) {
        return {IsContentError(rc, _db) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable,
                ErrorText(_db, rc)};
    }
    // Everything is checked before anything is written, so a file that turns out to be unreadable or foreign
    // is moved aside exactly as it was found.
    sqlite3_busy_timeout(_db, 1000);
    sqlite3_extended_result_codes(_db, 1);
    std::vector<std::string> rows;
    if (const int check = Query(_db, "PRAGMA quick_check", rows); check != SQLITE_OK) {
        return {IsContentError(check, _db) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable,
                ErrorText(_db, check)};
    }
    // The check answers with the single row "ok" or with rows describing problems, of which the
    // first goes into the reason.
    if (rows.empty() || rows.front() != "ok") {
        return {OpenOutcome::Unreadable,
                "integrity check failed: " + (rows.empty() ? "no answer" : rows.front())};
    }
    rows.clear();
    if (const int version = Query(_db, "PRAGMA user_version", rows); version != SQLITE_OK || rows.empty()) {
        return {OpenOutcome::Unreadable, "no schema version: " + ErrorText(_db, version)};
    }
    const int schema = std::atoi(rows.front().c_str());
    // A newer layout cannot be interpreted here, so the file is kept aside unchanged and not
    // loaded by guesswork.
    if (schema > SchemaVersion) {
        return {OpenOutcome::Unreadable,
                Log::Cat("schema version ", schema, " is newer than this game's ", SchemaVersion)};
    }
    if (schema == 0) {
        // An empty database (a first run that stopped before the schema was written) gets the schema now;
        // anything else is another program's file.
        rows.clear();
        Query(_db, "SELECT count(*) FROM sqlite_schema", rows);
        if (rows.empty() || rows.front() != "0") {
            return {OpenOutcome::Unreadable, "it holds tables of another program (no schema version)"};
        }
        // An empty database is a valid store without entries. A read-only open stops here, since
        // it may not write the schema.
        if (readOnly) {
            return {OpenOutcome::Opened, {}};
        }
        if (OpenResult configured = Configure(); configured.outcome != OpenOutcome::Opened) {
            return configured;
        }
        // Table and version are written in one transaction. If the run stops halfway, the database
        // is still empty with version 0, which this same branch accepts at the next start.
        const std::string create = std::string("BEGIN; ") + kCreateSchema +
                                   "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT;";
        if (const int created = Exec(_db, create.c_str()); created != SQLITE_OK) {
            return {OpenOutcome::Unavailable, "cannot write the schema: " + ErrorText(_db, created)};
        }
    }
    if (OpenResult loaded = LoadEntries(); loaded.outcome != OpenOutcome::Opened) {
        return loaded;
    }
    // Read-only access ends before the journal mode is changed and needs none of the write
    // statements.
    if (readOnly) {
        return {OpenOutcome::Opened, {}};
    }
    // Runs a second time for a database that was given its schema above; it only repeats the same
    // settings.
    if (OpenResult configured = Configure(); configured.outcome != OpenOutcome::Opened) {
        return configured;
    }
    return PrepareStatements();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::CreateFresh() {
    // Drops rows that an attempt on the old file may have loaded before it failed.
    _values.DeleteAll();
    // Create the file owner-only; SQLite gives its -wal and -shm files the same permissions.
    const int fd = ::open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    // O_EXCL makes the creation fail when something already has that name, so an existing file is
    // not overwritten.
    if (fd < 0) {
        return {OpenOutcome::Unavailable, Log::Cat("cannot create the file: ", std::strerror(errno))};
    }
    ::close(fd);
    // SQLite treats the empty file just made as an empty database, so opening it without the
    // create flag is enough.
    const int rc =
        sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc != SQLITE_OK) {
        return {OpenOutcome::Unavailable, ErrorText(_db, rc)};
    }
    if (OpenResult configured = Configure(); configured.outcome != OpenOutcome::Opened) {
        // Whatever the cause, the outcome becomes Unavailable: a file created a moment ago holds
        // nothing worth setting aside.
        return {OpenOutcome::Unavailable, configured.reason};
    }
    const std::string create = std::string("BEGIN; ") + kCreateSchema +
                               "; PRAGMA user_version = " + std::to_string(SchemaVersion) + "; COMMIT;";
    if (const int created = Exec(_db, create.c_str()); created != SQLITE_OK) {
        return {OpenOutcome::Unavailable, "cannot write the schema: " + ErrorText(_db, created)};
    }
    // Without this the file's name could be missing from the folder after a power loss, even
    // though its contents had been synced.
    SyncFolder(_path.parent_path());
    return PrepareStatements();
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::Configure() {
    // Lets SQLite wait up to 1000 ms for another connection's lock before it reports the database
    // as busy.
    sqlite3_busy_timeout(_db, 1000);
    sqlite3_extended_result_codes(_db, 1);
    std::vector<std::string> rows;
    if (const int rc = Query(_db, "PRAGMA journal_mode = WAL", rows); rc != SQLITE_OK) {
        return {IsContentError(rc, _db) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable,
                ErrorText(_db, rc)};
    }
    if (rows.empty() || rows.front() != "wal") {
        return {OpenOutcome::Unavailable, "the file system does not support the write-ahead journal"};
    }
    // With the write-ahead journal, FULL syncs the journal at each commit. A lower level could
    // lose the latest commits in a power loss, and Save promises that they are durable.
    if (const int rc = Exec(_db, "PRAGMA synchronous = FULL"); rc != SQLITE_OK) {
        return {OpenOutcome::Unavailable, ErrorText(_db, rc)};
    }
    return {OpenOutcome::Opened, {}};
}

// Checks each row against its declared type and stops at the first that does not fit; the whole
// file then counts as unreadable. Rows read up to then stay in _values until the caller's failure
// path clears them.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::LoadEntries() {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc != SQLITE_OK) {
        // A plain SQLITE_ERROR on this fixed query means that the table or a column is missing, so
        // here it counts as a fault of the contents.
        return {IsContentError(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenOutcome::Unreadable
                                                                  : OpenOutcome::Unavailable,
                "the preference table is missing or malformed: " + ErrorText(_db, rc)};
    }
    std::string bad;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const char* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        // The length is taken from SQLite and not from the terminator, so text with a zero byte
        // inside keeps its full length. Asking for the text first makes the byte count refer to
        // that form.
        const std::string key(keyText ? keyText : "",
                              static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
        const int type = sqlite3_column_int(select, 1);
        const int storage = sqlite3_column_type(select, 2);
        if (type == static_cast<int>(PreferenceType::Int) && storage == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(select, 2);
            // SQLite integers have 64 bits: 2147483647 still loads, while 2147483648 is refused
            // because the cast could not keep its value.
            if (number < std::numeric_limits<std::int32_t>::min() ||
                number > std::numeric_limits<std::int32_t>::max()) {
                bad = "entry \"" + key + "\" holds an integer out of the 32-bit range";
                break;
            }
            _values.Set(key, static_cast<std::int32_t>(number));
        } else if (type == static_cast<int>(PreferenceType::Float) && storage == SQLITE_FLOAT) {
            // Save widened the float to a double, which is exact, so narrowing it again gives back
            // the same float.
            _values.Set(key, static_cast<float>(sqlite3_column_double(select, 2)));
        } else if (type == static_cast<int>(PreferenceType::Float) && storage == SQLITE_TEXT &&
                   std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(select, 2)), kNaNText) ==
                       0) {
            _values.Set(key, std::numeric_limits<float>::quiet_NaN());
        } else if (type == static_cast<int>(PreferenceType::String) && storage == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 2));
            _values.Set(key, std::string(text ? text : "",
                                         static_cast<std::size_t>(sqlite3_column_bytes(select, 2))));
        } else {
            bad = "entry \"" + key + "\" holds a value that does not match its type";
            break;
        }
    }
    // A break on a bad row leaves rc at SQLITE_ROW, which is no step error. The message is fetched
    // before the statement is finalized, while it still belongs to the failed step.
    const std::string stepError = rc == SQLITE_DONE || rc == SQLITE_ROW ? std::string() : ErrorText(_db, rc);
    sqlite3_finalize(select);
    if (!bad.empty()) {
        return {OpenOutcome::Unreadable, bad};
    }
    if (!stepError.empty()) {
        return {IsContentError(rc) ? OpenOutcome::Unreadable : OpenOutcome::Unavailable, stepError};
    }
    return {OpenOutcome::Opened, {}};
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::PrepareStatements() {
    // Prepared once per connection and reused by each Save. BEGIN IMMEDIATE takes the write lock
    // at the start, so a conflict with another writer shows there and not midway through the
    // entries.
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&_begin, "BEGIN IMMEDIATE"},
        {&_commit, "COMMIT"},
        {&_rollback, "ROLLBACK"},
        {&_upsert, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
        {&_delete, "DELETE FROM prefs WHERE key = ?1"},
        {&_deleteAll, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        if (const int rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
            rc != SQLITE_OK) {
            return {IsContentError(rc) || (rc & 0xff) == SQLITE_ERROR ? OpenOutcome::Unreadable
                                                                      : OpenOutcome::Unavailable,
                    ErrorText(_db, rc)};
        }
    }
    return {OpenOutcome::Opened, {}};
}

// The database must be closed before this is called. If the time-stamped name is taken, "-2", "-3"
// and so on are tried until one is free.
bool SqlitePreferenceStore::MoveAside(const WallClock& clock, std::string& error) {
    const std::string base = _path.string() + ".unreadable-" + TimeStamp(clock.UtcNow());
    std::filesystem::path aside = base;
    std::error_code status;
    for (int attempt = 2; std::filesystem::exists(aside, status); ++attempt) {
        aside = base + "-" + std::to_string(attempt);
    }
    // Renaming within the same folder leaves the contents untouched. If it fails, nothing has been
    // moved yet and the caller can leave everything in place.
    std::filesystem::rename(_path, aside, status);
    if (status) {
        error = status.message();
        return false;
    }
    // The journal files belong to the old file: keep them with it, and keep them away from the fresh one.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path companion = _path.string() + suffix;
        if (std::filesystem::exists(companion, status)) {
            std::filesystem::rename(companion, aside.string() + suffix, status);
            // A journal that cannot be moved is removed, because SQLite would pair it by name with
            // the fresh file.
            if (status) {
                std::filesystem::remove(companion, status);
            }
        }
    }
    SyncFolder(_path.parent_path());
    _movedAsidePath = aside;
    return true;
}

// Statements go first, since sqlite3_close refuses to close a connection that still has any.
// Finalizing null does nothing and the pointers are reset, so this can be called after a partial
// open and more than once.
void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&_begin, &_commit, &_rollback, &_upsert, &_delete, &_deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr) {
        sqlite3_close(_db);
        _db = nullptr;
    }
}

// This and the other getters read only the memory copy, so they see unsaved changes and keep
// working without a database.
std::int32_t SqlitePreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return _values.GetInt(key, defaultValue);
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return _values.HasKey(key);
}

std::vector<PreferenceEntry> SqlitePreferenceStore::Entries() const {
    return _values.Entries();
}

// Keeps only the latest change for each key, with nullopt standing for a deletion. Setting a key
// to 1, then to 2, then deleting it leaves one pending deletion.
void SqlitePreferenceStore::Record(std::string_view key, std::optional<PreferenceValue> value) {
    const auto found = _pending.find(key);
    if (found != _pending.end()) {
        found->second = std::move(value);
    } else {
        _pending.emplace(std::string(key), std::move(value));
    }
}

bool SqlitePreferenceStore::AlreadyStored(std::string_view key, const PreferenceValue& value) const {
    // With a change pending, _values no longer mirrors the file. If the file holds 5 and the key
    // is set to 6 and then to 5, the second write must be recorded too, or Save would write 6.
    if (_pendingDeleteAll || _pending.find(key) != _pending.end()) {
        return false;
    }
    const PreferenceValue* held = _values.Find(key);
    // Comparing the types first also guarantees that the std::get<float> below finds a float and
    // does not throw.
    if (held == nullptr || held->index() != value.index()) {
        return false;
    }
    if (const auto* real = std::get_if<float>(&value)) {
        // Bit for bit: 0 and -0 are different values to keep, and a NaN equals nothing.
        return std::bit_cast<std::uint32_t>(*real) == std::bit_cast<std::uint32_t>(std::get<float>(*held));
    }
    return *held == value;
}

void SqlitePreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // Storing what the file holds already costs no flush (a start stores several values it just read).
    if (AlreadyStored(key, value)) {
        return;
    }
    // The copy for memory has to be made before the value is moved into _pending.
    _values.Set(key, value);
    Record(key, std::move(value));
}

void SqlitePreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

// Recorded even when the key is unknown; the DELETE then simply matches no row.
void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    _values.DeleteKey(key);
    Record(key, std::nullopt);
}

void SqlitePreferenceStore::DeleteAll() {
    _values.DeleteAll();
    // Earlier changes no longer matter once everything is deleted. Writes made after this collect
    // in _pending again, and Save applies them after the deletion.
    _pending.clear();
    _pendingDeleteAll = true;
}

bool SqlitePreferenceStore::Save() {
    if (_readOnly) {
        // A read-only store writes nothing, so it reports success only as long as nothing was
        // changed in memory.
        return PendingCount() == 0;
    }
    if (_db == nullptr) {
        _saveProblem = SaveProblem::CannotWrite;
        // Said once: the game saves often, and the reason does not change.
        if (!_reportedUnsaved) {
            _reportedUnsaved = true;
            Log::Error(Log::Cat("Store: cannot save preferences: ", _openError));
        }
        return false;
    }
    if (PendingCount() == 0) {
        _saveProblem = SaveProblem::None;
        return true;
    }
    // Shared exit for a failed step. The reason is fetched before the rollback, which could
    // replace the message, and the rollback runs only if a transaction is still open, because some
    // errors make SQLite end it by itself. _pending is left alone, so the next Save repeats the
    // whole set.
    auto fail = [this](const char* step, int rc) {
        _saveProblem = ProblemOf(rc);
        const std::string reason = ErrorText(_db, rc);
        if (sqlite3_get_autocommit(_db) == 0) {
            StepOnce(_rollback);
        }
        Log::Error(Log::Cat("Store: saving preferences to ", _path.string(), " failed while ", step, " (",
                            reason, "); the changes stay pending"));
        return false;
    };
    if (const int rc = StepOnce(_begin); rc != SQLITE_OK) {
        return fail("starting the transaction", rc);
    }
    // Must come before the entries: run afterwards, it would erase the values set since DeleteAll.
    if (_pendingDeleteAll) {
        if (const int rc = StepOnce(_deleteAll); rc != SQLITE_OK) {
            return fail("deleting all entries", rc);
        }
    }
    for (const auto& [key, value] : _pending) {
        int rc = SQLITE_OK;
        if (!value) {
            // SQLITE_STATIC makes SQLite use the key's memory without a copy. That memory belongs
            // to _pending, which does not change until the loop and the commit are over.
            sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            rc = StepOnce(_delete);
        } else {
            sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(_upsert, 2, static_cast<int>(TypeOf(*value)));
            if (const auto* number = std::get_if<std::int32_t>(&*value)) {
                sqlite3_bind_int(_upsert, 3, *number);
            } else if (const auto* real = std::get_if<float>(&*value)) {
                // Written as text to match the branch in LoadEntries that turns this text back
                // into a NaN.
                if (std::isnan(*real)) {
                    sqlite3_bind_text(_upsert, 3, kNaNText, -1, SQLITE_STATIC);
                } else {
                    sqlite3_bind_double(_upsert, 3, static_cast<double>(*real));
                }
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(_upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            rc = StepOnce(_upsert);
        }
        if (rc != SQLITE_OK) {
            return fail("writing an entry", rc);
        }
    }
    if (const int rc = StepOnce(_commit); rc != SQLITE_OK) {
        return fail("committing", rc);
    }
    // Forgotten only after the commit has succeeded; cleared any earlier, a failed commit would
    // lose the changes for later saves.
    _pending.clear();
    _pendingDeleteAll = false;
    _saveProblem = SaveProblem::None;
#ifdef __EMSCRIPTEN__
    // In a web page the file lives in memory until the page writes it out to the browser's storage.
    EM_ASM(if (Module.zzSyncSave) Module.zzSyncSave(););
#endif
    return true;
}

// Moves only what Save has already committed; pending changes are not included, so save first if
// they should be. Without a writable database there is nothing to move and the answer is true.
bool SqlitePreferenceStore::Checkpoint() {
    if (_db == nullptr || _readOnly) {
        return true;
    }
    // TRUNCATE also empties the journal file, so a damaged journal found later holds nothing older.
    const int rc = sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Log::Error(Log::Cat("Store: moving the journal of ", _path.string(), " into the file failed (",
                            ErrorText(_db, rc), ")"));
        // The committed changes are still in the journal after a failure, so no saved value is
        // lost and a later call can try again.
        return false;
    }
    return true;
}

}  // namespace Engine
