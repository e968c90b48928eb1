#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/Log.h"

namespace kh::platform {

namespace {

bool exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        logError(std::string("KeyValueStore: ") + sql + ": " + (err ? err : sqlite3_errstr(rc)));
        sqlite3_free(err);
        return false;
    }
    return true;
}

void bindText(sqlite3_stmt* st, int index, std::string_view text) {
    sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    if (open()) return;
    // The file is corrupt or not a database: keep it aside for inspection and
    // start with an empty store.
    logError("KeyValueStore: " + file_.string() + " is unreadable; starting with an empty store");
    auto aside = file_;
    aside += ".corrupt";
    std::filesystem::rename(file_, aside, ec);
    if (ec) std::filesystem::remove(file_, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        auto side = file_;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
    wasReset_ = true;
    if (!open()) logError("KeyValueStore: cannot create " + file_.string() + "; values will not be kept");
}

KeyValueStore::~KeyValueStore() {
    closeStatements();
    if (db_ != nullptr) sqlite3_close(db_);
}

void KeyValueStore::closeStatements() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    select_ = upsert_ = delete_ = nullptr;
}

bool KeyValueStore::open() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, 200);
    // WAL with NORMAL sync: a commit reaches the operating system before the
    // call returns, so it survives a crash of the process, without an fsync per
    // write that would stall a frame.
    bool ok = exec(db_, "PRAGMA journal_mode=WAL") && exec(db_, "PRAGMA synchronous=NORMAL") &&
              exec(db_, "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)");
    if (ok) {
        // A damaged file can open and still fail on the first real read.
        sqlite3_stmt* check = nullptr;
        ok = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW &&
             std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    ok = ok && sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_,
                            "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &upsert_, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
    if (!ok) {
        closeStatements();
        sqlite3_close(db_);
        db_ = nullptr;
    }
    return ok;
}

std::optional<std::string> KeyValueStore::get(std::string_view key) const {
    if (db_ == nullptr) return std::nullopt;
    sqlite3_reset(select_);
    bindText(select_, 1, key);
    std::optional<std::string> out;
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        out = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    } else if (rc != SQLITE_DONE) {
        logError(std::string("KeyValueStore: read failed: ") + sqlite3_errmsg(db_));
    }
    sqlite3_reset(select_);
    return out;
}

std::string KeyValueStore::getStringForKey(std::string_view key, std::string_view fallback) const {
    auto v = get(key);
    return v ? *v : std::string(fallback);
}

bool KeyValueStore::setStringForKey(std::string_view key, std::string_view value) {
    if (db_ == nullptr) return false;
    sqlite3_reset(upsert_);
    bindText(upsert_, 1, key);
    bindText(upsert_, 2, value);
    int rc = sqlite3_step(upsert_);
    sqlite3_reset(upsert_);
    if (rc != SQLITE_DONE) {
        logError(std::string("KeyValueStore: write failed: ") + sqlite3_errmsg(db_));
        return false;
    }
    return true;
}

bool KeyValueStore::getBoolForKey(std::string_view key, bool fallback) const {
    auto v = get(key);
    if (!v) return fallback;
    if (*v == "true" || *v == "1") return true;
    if (*v == "false" || *v == "0") return false;
    return fallback;
}

bool KeyValueStore::setBoolForKey(std::string_view key, bool value) {
    return setStringForKey(key, value ? "true" : "false");
}

bool KeyValueStore::hasKey(std::string_view key) const { return get(key).has_value(); }

bool KeyValueStore::removeKey(std::string_view key) {
    if (db_ == nullptr) return false;
    sqlite3_reset(delete_);
    bindText(delete_, 1, key);
    int rc = sqlite3_step(delete_);
    sqlite3_reset(delete_);
    return rc == SQLITE_DONE;
}

}  // namespace kh::platform
