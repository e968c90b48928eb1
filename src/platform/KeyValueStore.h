#pragma once
// Local key-value storage of strings and booleans (settings, flags, recent
// servers) in an SQLite file in the writable folder. Every write is committed
// before it returns, so a value survives a crash of the process right after the
// write. A corrupt or unreadable file is reported, set aside
// and replaced by an empty store instead of stopping the client.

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
    explicit KeyValueStore(std::filesystem::path file);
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

private:
    bool open();
    std::optional<std::string> get(std::string_view key) const;
    void closeStatements();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    bool wasReset_ = false;
};

}  // namespace kh::platform
