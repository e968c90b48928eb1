#pragma once
// Local key-value storage of strings and booleans (settings, flags, recent
// servers) in an SQLite file in the writable folder. Every write is committed
// before it returns, so a value survives a crash of the process right after the
// write. A damaged file (not a database, failing its check) is reported, set
// aside under a name no earlier one holds and replaced by an empty store
// instead of stopping the client. A file that cannot be written (a full disk,
// an input/output error) is not damage: it is left as it is, its values are
// read from it, and changes are kept for this run only (readOnly()).
//
// The values are read once, at the start, and held: reads need no SQLite.
// SQLite is loaded (with dlopen) for the start and for writes, and poll(),
// called once a frame, closes the file and lets the library go once no write
// has run for idleUnload; the next write opens them again.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ModuleSet.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kh::platform {

class KeyValueStore : public Module<KeyValueStore> {
public:
    // vfs: the SQLite file layer to use (nullptr: the default one; tests
    // name one that fails its writes).
    explicit KeyValueStore(std::filesystem::path file, const char* vfs = nullptr);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const;
    bool setStringForKey(std::string_view key, std::string_view value);
    bool getBoolForKey(std::string_view key, bool fallback = false) const;
    bool setBoolForKey(std::string_view key, bool value);
    bool hasKey(std::string_view key) const;
    bool removeKey(std::string_view key);

    // Closes the file and unloads SQLite once no write has run for
    // idleUnload. Never blocks.
    void poll();
    // How long the store keeps its file open and SQLite loaded after a write.
    void setIdleUnload(std::chrono::milliseconds after) { idleUnload_ = after; }
    // SQLite is loaded for this store (it started or wrote within idleUnload).
    bool holdsLibrary() const { return sqlite_ != nullptr; }
    static constexpr std::chrono::milliseconds kIdleUnload{5000};

    // True when the store had to be recreated because the file was unusable.
    bool wasReset() const { return wasReset_; }
    bool isOpen() const { return usable_; }
    // True when the file could not be written at the start: the values it
    // held are served, and what is set now is lost when the client exits.
    bool readOnly() const { return readOnly_; }

    struct Sqlite;  // SQLite's functions, while loaded

private:
    enum class Opened { Ok, Damaged, Unwritable, NoLibrary };
    Opened open();
    void setAside();
    Opened readValues();
    bool openSnapshot();
    bool prepareStatements();
    bool connect();
    bool writeHeld();
    bool step(sqlite3_stmt* statement, std::string_view key, const std::string* value);
    std::optional<std::string> get(std::string_view key) const;
    void closeStatements();
    void close();

    std::filesystem::path file_;
    std::shared_ptr<const Sqlite> sqlite_;
    // Every value of the store, as read at the start and written since.
    std::map<std::string, std::string, std::less<>> values_;
    std::chrono::steady_clock::time_point lastUse_{};
    std::chrono::milliseconds idleUnload_ = kIdleUnload;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    const char* vfs_ = nullptr;
    bool usable_ = false;
    // The file was opened for writing: its write-ahead log is copied back at the end.
    bool logPending_ = false;
    // The file lost the values held (set aside, or gone while the store was
    // idle): the next write that opens it writes every value again.
    bool rewriteHeld_ = false;
    bool wasReset_ = false;
    bool readOnly_ = false;
};

}  // namespace kh::platform
