#pragma once
// Local key-value storage of strings and booleans (settings, flags, recent
// servers) in an SQLite file in the writable folder. Every write is committed
// before it returns, so a value survives a crash of the process right after the
// write. A damaged file (not a database, failing its check) is reported, set
// aside under a name no earlier one holds and replaced by an empty store
// instead of stopping the client. A file that cannot be written (a full disk,
// an input/output error) is not damage: it is left as it is, its values are
// read from it, and changes are kept for this run only (readOnly()).

#include <filesystem>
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

    // True when the store had to be recreated because the file was unusable.
    bool wasReset() const { return wasReset_; }
    bool isOpen() const { return db_ != nullptr; }
    // True when the file could not be written at the start: the values it
    // held are served, and what is set now is lost when the client exits.
    bool readOnly() const { return readOnly_; }

private:
    enum class Opened { Ok, Damaged, Unwritable };
    Opened open();
    bool openSnapshot();
    bool prepareStatements();
    std::optional<std::string> get(std::string_view key) const;
    void closeStatements();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    const char* vfs_ = nullptr;
    bool wasReset_ = false;
    bool readOnly_ = false;
};

}  // namespace kh::platform
