#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TextCaps.h"

namespace kh::platform {

namespace {

// The one table of the store, made when the file has none.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// Runs a statement; its result code (SQLITE_OK on success), logged when it fails.
int exec(sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        logError(std::string("KeyValueStore: ") + sql + ": " + (err ? err : sqlite3_errstr(rc)));
        sqlite3_free(err);
    }
    return rc;
}

void bindText(sqlite3_stmt* st, int index, std::string_view text) {
    sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Only these say the file itself is bad; every other failure (a full disk,
// an input/output error, a lock, a folder that cannot be written) leaves a
// healthy file behind it.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A path as the file part of an SQLite URI.
std::string uriPath(const std::filesystem::path& file) {
    std::string out;
    for (unsigned char c : file.string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The first of "<file>.corrupt", "<file>.corrupt.1", ... that does not exist:
// a store set aside earlier is never overwritten by a later one.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::error_code ec;
    for (int n = 0;; ++n) {
        auto aside = file;
        aside += n == 0 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) return aside;
    }
}

// The store is a few pages: SQLite's page cache grows with the pages it reads
// instead of starting each connection with a block of 20 (86 KB). Set before
// SQLite's first use; later it is refused and changes nothing.
void sizeCacheToTheStore() {
    static const bool done = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) == SQLITE_OK;
    (void)done;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, const char* vfs) : file_(std::move(file)), vfs_(vfs) {
    sizeCacheToTheStore();
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    const Opened opened = open();
    if (opened == Opened::Ok) return;
    if (opened == Opened::Unwritable) {
        logError("KeyValueStore: " + file_.string() +
                 " cannot be written (is the disk full?); its values are read, changes are kept until the client exits");
        readOnly_ = true;
        if (!openSnapshot()) logError("KeyValueStore: cannot read " + file_.string() + "; values will not be kept");
        return;
    }
    // The file is damaged: keep it aside for inspection and start with an empty store.
    logError("KeyValueStore: " + file_.string() + " is damaged; it is kept aside and an empty store starts");
    std::filesystem::rename(file_, asideName(file_), ec);
    if (ec) std::filesystem::remove(file_, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        auto side = file_;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
    wasReset_ = true;
    if (open() != Opened::Ok) logError("KeyValueStore: cannot create " + file_.string() + "; values will not be kept");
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

bool KeyValueStore::prepareStatements() {
    return sqlite3_prepare_v2(db_, "SELECT value FROM kv WHERE key = ?1", -1, &select_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
}

KeyValueStore::Opened KeyValueStore::open() {
    auto fail = [this](int rc) {
        closeStatements();
        sqlite3_close(db_);
        db_ = nullptr;
        return isDamage(rc) ? Opened::Damaged : Opened::Unwritable;
    };
    // The store holds the device's login code: its file and the side files
    // SQLite makes beside it (with the file's rights) are the owner's alone,
    // also those an older run left.
    auto keepPrivate = [this] {
        if (file_ == ":memory:") return;
        Files::keepPrivate(file_);
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            auto side = file_;
            side += suffix;
            Files::keepPrivate(side);
        }
    };
    int rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs_);
    if (rc != SQLITE_OK) return fail(rc);
    keepPrivate();
    sqlite3_busy_timeout(db_, 200);
    // WAL with NORMAL sync: a commit reaches the operating system before the
    // call returns, so it survives a crash of the process, without an fsync per
    // write that would stall a frame.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
        rc = exec(db_, sql);
        if (rc != SQLITE_OK) return fail(rc);
    }
    keepPrivate();
    // A damaged file can open and still fail on the first real read.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        if (rc == SQLITE_ROW)
            rc = std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok"
                     ? SQLITE_OK
                     : SQLITE_CORRUPT;
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_OK) return fail(rc);
    if (!prepareStatements()) return fail(sqlite3_errcode(db_));
    return Opened::Ok;
}

bool KeyValueStore::openSnapshot() {
    // The values are copied from the file, opened read-only, into a store in
    // memory; nothing is written to the file or beside it. A read-only open
    // that needs the shared-memory side file falls back to reading the main
    // file alone.
    sqlite3* source = nullptr;
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
            const std::string uri = "file:" + uriPath(file_) + query;
            if (sqlite3_open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs_) == SQLITE_OK &&
                sqlite3_exec(source, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK)
                break;
            sqlite3_close(source);
            source = nullptr;
        }
    }
    if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(source);
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    if (source != nullptr) {
        if (sqlite3_backup* copy = sqlite3_backup_init(db_, "main", source, "main")) {
            sqlite3_backup_step(copy, -1);
            sqlite3_backup_finish(copy);
        }
        sqlite3_close(source);
    }
    if (exec(db_, kCreateTable) != SQLITE_OK ||
        !prepareStatements()) {
        closeStatements();
        sqlite3_close(db_);
        db_ = nullptr;
        return false;
    }
    return true;
}

std::optional<std::string> KeyValueStore::get(std::string_view key) const {
    if (db_ == nullptr) return std::nullopt;
    sqlite3_reset(select_);
    bindText(select_, 1, key);
    std::optional<std::string> out;
    int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
        // A value longer than any the client writes is damage or a hostile
        // copy: the client reads only its start (never inside a character).
        const auto bytes = static_cast<std::size_t>(sqlite3_column_bytes(select_, 0));
        out = std::string(text ? text : "", std::min(bytes, kMaxListBytes + 4));
        if (capUtf8(*out, kMaxListBytes))
            logWarning("KeyValueStore: the value of " + std::string(key) + " is " + std::to_string(bytes) +
                       " bytes, read as its first " + std::to_string(out->size()));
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
    // Held for this run; not kept when the file cannot be written.
    return !readOnly_;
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
    return rc == SQLITE_DONE && !readOnly_;
}

}  // namespace kh::platform
