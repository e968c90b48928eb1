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
// Beside the file the store keeps a copy of every value as of its last
// commit ("<file>.kept", with its digest), written after each write. When the
// file is found damaged, the values come back from that copy; without a good
// copy, from what the damaged file still yields. lostValues() says whether
// something could not be recovered, so that the player can be told.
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
    // Why the file cannot be written, when readOnly().
    enum class Unwritable { None, DiskFull, IsFolder, NoAccess };
    Unwritable unwritable() const { return unwritable_; }
    // The file was damaged and neither the copy kept beside it nor the file
    // itself gave back every value (the player's identity may be among them).
    bool lostValues() const { return lostValues_; }
    // The values recovered from the copy kept beside a damaged file.
    bool recoveredFromCopy() const { return recoveredFromCopy_; }
    const std::filesystem::path& file() const { return file_; }
    // The copy of the values kept beside `file`.
    static std::filesystem::path keptCopyOf(const std::filesystem::path& file);

    struct Sqlite;  // SQLite's functions, while loaded

private:
    enum class Opened { Ok, Damaged, Unwritable, NoLibrary };
    Opened open();
    void recover();
    bool salvageRows(std::map<std::string, std::string, std::less<>>& values);
    bool writeKept();
    void syncKept();
    void noteUnwritable(int rc);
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
    bool lostValues_ = false;
    bool recoveredFromCopy_ = false;
    // The copy beside the file could not be written: logged once.
    bool keptFailed_ = false;
    Unwritable unwritable_ = Unwritable::None;
};

// The copy of a store's values as it is kept beside the file: a first line
// naming the form, each value's key and value with their lengths, and the
// digest of all that. decodeKeptValues gives nothing for a copy that is cut,
// altered or not of this form.
using StoreValues = std::map<std::string, std::string, std::less<>>;
std::string encodeKeptValues(const StoreValues& values);
std::optional<StoreValues> decodeKeptValues(std::string_view bytes);

}  // namespace kh::platform
