#include "platform/KeyValueStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SharedLibrary.h"
#include "platform/TextCaps.h"

namespace kh::platform {

// SQLite (1.2 MiB of code once run) is loaded while a store starts or
// writes, and unloaded when the stores have written nothing for a while.
struct KeyValueStore::Sqlite {
    Sqlite() {
        library.bind(config, "sqlite3_config");
        library.bind(open_v2, "sqlite3_open_v2");
        library.bind(close_v2, "sqlite3_close");
        library.bind(db_config, "sqlite3_db_config");
        library.bind(busy_timeout, "sqlite3_busy_timeout");
        library.bind(exec, "sqlite3_exec");
        library.bind(free, "sqlite3_free");
        library.bind(errstr, "sqlite3_errstr");
        library.bind(errmsg, "sqlite3_errmsg");
        library.bind(errcode, "sqlite3_errcode");
        library.bind(prepare_v2, "sqlite3_prepare_v2");
        library.bind(step, "sqlite3_step");
        library.bind(reset, "sqlite3_reset");
        library.bind(finalize, "sqlite3_finalize");
        library.bind(bind_text, "sqlite3_bind_text");
        library.bind(column_text, "sqlite3_column_text");
        library.bind(column_bytes, "sqlite3_column_bytes");
        // The store is a few pages: SQLite's page cache grows with the pages
        // it reads instead of starting each connection with a block of 20
        // (86 KB). Set before SQLite's first use after it is loaded; when it
        // is in use already (loaded by another part of the process) it is
        // refused and changes nothing.
        if (library.usable()) config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    }

    SharedLibrary library{"libsqlite3.so.0"};
    decltype(&sqlite3_config) config = nullptr;
    decltype(&sqlite3_open_v2) open_v2 = nullptr;
    decltype(&sqlite3_close) close_v2 = nullptr;
    decltype(&sqlite3_db_config) db_config = nullptr;
    decltype(&sqlite3_busy_timeout) busy_timeout = nullptr;
    decltype(&sqlite3_exec) exec = nullptr;
    decltype(&sqlite3_free) free = nullptr;
    decltype(&sqlite3_errstr) errstr = nullptr;
    decltype(&sqlite3_errmsg) errmsg = nullptr;
    decltype(&sqlite3_errcode) errcode = nullptr;
    decltype(&sqlite3_prepare_v2) prepare_v2 = nullptr;
    decltype(&sqlite3_step) step = nullptr;
    decltype(&sqlite3_reset) reset = nullptr;
    decltype(&sqlite3_finalize) finalize = nullptr;
    decltype(&sqlite3_bind_text) bind_text = nullptr;
    decltype(&sqlite3_column_text) column_text = nullptr;
    decltype(&sqlite3_column_bytes) column_bytes = nullptr;
};

namespace {

using Sqlite = KeyValueStore::Sqlite;

LoadedWhileHeld<Sqlite> sqliteLibrary;

// The one table of the store, made when the file has none.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)";

// Runs a statement; its result code (SQLITE_OK on success), logged when it fails.
int exec(const Sqlite& sql3, sqlite3* db, const char* sql) {
    char* err = nullptr;
    int rc = sql3.exec(db, sql, nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        logError(std::string("KeyValueStore: ") + sql + ": " + (err ? err : sql3.errstr(rc)));
        sql3.free(err);
    }
    return rc;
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

// Reads every row of the kv table of db into values; false when it cannot
// be read (the result code in rc).
bool readRows(const Sqlite& sql3, sqlite3* db, StoreValues& values, int& rc) {
    sqlite3_stmt* all = nullptr;
    rc = sql3.prepare_v2(db, "SELECT key, value FROM kv", -1, &all, nullptr);
    if (rc != SQLITE_OK) return false;
    while ((rc = sql3.step(all)) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sql3.column_text(all, 0));
        const auto keyBytes = static_cast<std::size_t>(sql3.column_bytes(all, 0));
        const auto* text = reinterpret_cast<const char*>(sql3.column_text(all, 1));
        // A value longer than any the client writes is damage or a hostile
        // copy: only its start is held (its cut is logged when read).
        const auto bytes = static_cast<std::size_t>(sql3.column_bytes(all, 1));
        values[std::string(key ? key : "", keyBytes)] = std::string(text ? text : "", std::min(bytes, kMaxListBytes + 4));
    }
    sql3.finalize(all);
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return true;
}

}  // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file, const char* vfs) : file_(std::move(file)), vfs_(vfs) {
    std::error_code ec;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
    lastUse_ = std::chrono::steady_clock::now();
    Opened opened = open();
    if (opened == Opened::Ok) opened = readValues();
    if (opened == Opened::Ok) {
        syncKept();
        return;
    }
    if (opened == Opened::NoLibrary) return;
    if (opened == Opened::Unwritable) {
        const char* why = unwritable_ == Unwritable::IsFolder   ? "it is a folder"
                          : unwritable_ == Unwritable::NoAccess ? "no permission"
                                                                : "is the disk full?";
        logError("KeyValueStore: " + file_.string() + " cannot be written (" + why +
                 "); its values are read, changes are kept until the client exits");
        readOnly_ = true;
        if (!openSnapshot()) logError("KeyValueStore: cannot read " + file_.string() + "; values will not be kept");
        // A file that cannot be read at all (a folder in its place) still has
        // its values in the copy kept beside it.
        if (values_.empty())
            if (const auto kept = Files::readFile(keptCopyOf(file_)))
                if (auto copy = decodeKeptValues(*kept)) values_ = std::move(*copy);
        return;
    }
    // The file is damaged: its values come back from the copy kept beside it
    // or from what the file still yields, the file is kept aside for
    // inspection, and a new one holds the values recovered.
    recover();
    setAside();
    if (open() != Opened::Ok) {
        logError("KeyValueStore: cannot create " + file_.string() + "; values will not be kept");
        return;
    }
    if (writeHeld()) {
        rewriteHeld_ = false;
        writeKept();
    }
}

std::filesystem::path KeyValueStore::keptCopyOf(const std::filesystem::path& file) {
    auto kept = file;
    kept += ".kept";
    return kept;
}

void KeyValueStore::recover() {
    values_.clear();
    StoreValues salvaged;
    const bool whole = salvageRows(salvaged);
    const auto kept = Files::readFile(keptCopyOf(file_));
    auto copy = kept ? decodeKeptValues(*kept) : std::nullopt;
    if (copy) {
        // The copy is the last commit as a whole; what the damaged file still
        // reads may hold values of a page that the damage altered.
        values_ = std::move(*copy);
        recoveredFromCopy_ = true;
        logError("KeyValueStore: " + file_.string() + " is damaged; its " + std::to_string(values_.size()) +
                 " values are restored from the copy kept beside it, the damaged file is kept aside");
        return;
    }
    if (kept) logError("KeyValueStore: the copy kept beside " + file_.string() + " is damaged too");
    values_ = std::move(salvaged);
    lostValues_ = !whole;
    logError("KeyValueStore: " + file_.string() + " is damaged and has no good copy beside it; " +
             std::to_string(values_.size()) + " values read from it" +
             (whole ? "" : ", the others are lost") + "; the damaged file is kept aside");
}

bool KeyValueStore::salvageRows(StoreValues& values) {
    // Read as it is, without its side files and without writing anything;
    // the rows read before a damaged page stop the reading are kept.
    std::string why;
    if (!sqlite_) sqlite_ = sqliteLibrary.acquire(why);
    if (!sqlite_) return false;
    const Sqlite& sql3 = *sqlite_;
    const std::string uri = "file:" + uriPath(file_) + "?mode=ro&immutable=1";
    sqlite3* source = nullptr;
    int rc = sql3.open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs_);
    const bool whole = rc == SQLITE_OK && readRows(sql3, source, values, rc);
    sql3.close_v2(source);
    return whole;
}

bool KeyValueStore::writeKept() {
    if (file_ == ":memory:") return true;
    if (Files::writeFileAtomic(keptCopyOf(file_), encodeKeptValues(values_))) {
        keptFailed_ = false;
        return true;
    }
    if (!keptFailed_) logError("KeyValueStore: cannot write the copy of the values beside " + file_.string());
    keptFailed_ = true;
    return false;
}

void KeyValueStore::syncKept() {
    // Also makes the copy of a store that an earlier version wrote without one.
    if (file_ == ":memory:") return;
    const auto kept = Files::readFile(keptCopyOf(file_));
    if (!kept || *kept != encodeKeptValues(values_)) writeKept();
}

void KeyValueStore::noteUnwritable(int rc) {
    std::error_code ec;
    const int primary = rc & 0xff;
    if (std::filesystem::is_directory(file_, ec)) {
        unwritable_ = Unwritable::IsFolder;
        return;
    }
    const auto folder = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
    const bool exists = std::filesystem::exists(file_, ec);
    const bool noAccess = exists ? ::access(file_.c_str(), W_OK) != 0 : ::access(folder.c_str(), W_OK) != 0;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM || noAccess) {
        unwritable_ = Unwritable::NoAccess;
        return;
    }
    // A full disk, or an input/output error, its likeliest cause.
    unwritable_ = Unwritable::DiskFull;
}

KeyValueStore::~KeyValueStore() {
    // The file was opened for writing this run: its write-ahead log is
    // copied into it and removed as the store ends, as when the store held
    // its file all along (a copy of the file alone then holds every value).
    if (logPending_ && db_ == nullptr && !readOnly_ && usable_) open();
    if (db_ != nullptr) sqlite_->db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    close();
}

void KeyValueStore::setAside() {
    close();
    std::error_code ec;
    std::filesystem::rename(file_, asideName(file_), ec);
    if (ec) std::filesystem::remove(file_, ec);
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        auto side = file_;
        side += suffix;
        std::filesystem::remove(side, ec);
    }
    wasReset_ = true;
    rewriteHeld_ = true;
}

void KeyValueStore::closeStatements() {
    if (!sqlite_) return;
    sqlite_->finalize(upsert_);
    sqlite_->finalize(delete_);
    upsert_ = delete_ = nullptr;
}

void KeyValueStore::close() {
    closeStatements();
    if (db_ != nullptr) sqlite_->close_v2(db_);
    db_ = nullptr;
    sqlite_.reset();
}

void KeyValueStore::poll() {
    if (sqlite_ && std::chrono::steady_clock::now() - lastUse_ >= idleUnload_) close();
}

bool KeyValueStore::prepareStatements() {
    return sqlite_->prepare_v2(db_,
                               "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                               "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                               -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite_->prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
}

KeyValueStore::Opened KeyValueStore::open() {
    std::string why;
    if (!sqlite_) sqlite_ = sqliteLibrary.acquire(why);
    if (!sqlite_) {
        logError("KeyValueStore: " + why + "; values will not be kept");
        return Opened::NoLibrary;
    }
    const Sqlite& sql3 = *sqlite_;
    auto fail = [this](int rc) {
        close();
        if (isDamage(rc)) return Opened::Damaged;
        noteUnwritable(rc);
        return Opened::Unwritable;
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
    int rc = sql3.open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs_);
    if (rc != SQLITE_OK) return fail(rc);
    keepPrivate();
    sql3.busy_timeout(db_, 200);
    // Closing the file when the store goes idle leaves the write-ahead log to
    // the next open (or the automatic checkpoint of a later commit) instead of
    // copying it back with a sync that would stall the frame.
    sql3.db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // WAL with NORMAL sync: a commit reaches the operating system before the
    // call returns, so it survives a crash of the process, without an fsync per
    // write that would stall a frame.
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
        rc = exec(sql3, db_, sql);
        if (rc != SQLITE_OK) return fail(rc);
    }
    keepPrivate();
    // A damaged file can open and still fail on the first real read.
    sqlite3_stmt* check = nullptr;
    rc = sql3.prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sql3.step(check);
        if (rc == SQLITE_ROW)
            rc = std::string_view(reinterpret_cast<const char*>(sql3.column_text(check, 0))) == "ok"
                     ? SQLITE_OK
                     : SQLITE_CORRUPT;
    }
    sql3.finalize(check);
    if (rc != SQLITE_OK) return fail(rc);
    if (!prepareStatements()) return fail(sql3.errcode(db_));
    usable_ = true;
    logPending_ = true;
    return Opened::Ok;
}

KeyValueStore::Opened KeyValueStore::readValues() {
    int rc = SQLITE_OK;
    if (readRows(*sqlite_, db_, values_, rc)) return Opened::Ok;
    logError(std::string("KeyValueStore: read failed: ") + sqlite_->errstr(rc));
    values_.clear();
    close();
    usable_ = false;
    return isDamage(rc) ? Opened::Damaged : Opened::Unwritable;
}

bool KeyValueStore::openSnapshot() {
    // The values are read from the file, opened read-only, and held; nothing
    // is written to the file or beside it. A read-only open that needs the
    // shared-memory side file falls back to reading the main file alone.
    std::string why;
    sqlite_ = sqliteLibrary.acquire(why);
    if (!sqlite_) return false;
    const Sqlite& sql3 = *sqlite_;
    std::error_code ec;
    if (std::filesystem::exists(file_, ec)) {
        for (const char* query : {"?mode=ro", "?mode=ro&immutable=1"}) {
            const std::string uri = "file:" + uriPath(file_) + query;
            sqlite3* source = nullptr;
            std::map<std::string, std::string, std::less<>> read;
            int rc = SQLITE_OK;
            const bool ok = sql3.open_v2(uri.c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, vfs_) == SQLITE_OK &&
                            sql3.exec(source, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
            // A file with no table yet holds no values.
            if (ok && !readRows(sql3, source, read, rc)) read.clear();
            sql3.close_v2(source);
            if (ok) {
                values_ = std::move(read);
                break;
            }
        }
    }
    // Nothing more is read from or written to the file this run.
    sqlite_.reset();
    usable_ = true;
    return true;
}

bool KeyValueStore::connect() {
    lastUse_ = std::chrono::steady_clock::now();
    if (db_ != nullptr) return true;
    // A file removed while the store was idle is made again with every value held.
    std::error_code ec;
    if (!values_.empty() && !std::filesystem::exists(file_, ec)) rewriteHeld_ = true;
    Opened opened = open();
    // Damaged since the start: set aside and replaced by the values held.
    if (opened == Opened::Damaged) {
        logError("KeyValueStore: " + file_.string() + " is damaged; it is kept aside and the values are written anew");
        setAside();
        opened = open();
    }
    if (opened == Opened::Ok) {
        if (!rewriteHeld_ || writeHeld()) {
            rewriteHeld_ = false;
            return true;
        }
        close();
    }
    // A store that could be opened at the start stays usable: its values
    // are held, and a later write tries the file again.
    usable_ = true;
    logError("KeyValueStore: cannot open " + file_.string() + "; the write is not kept");
    return false;
}

bool KeyValueStore::writeHeld() {
    if (exec(*sqlite_, db_, "BEGIN") != SQLITE_OK) return false;
    for (const auto& [key, value] : values_)
        if (!step(upsert_, key, &value)) {
            exec(*sqlite_, db_, "ROLLBACK");
            return false;
        }
    return exec(*sqlite_, db_, "COMMIT") == SQLITE_OK;
}

bool KeyValueStore::step(sqlite3_stmt* statement, std::string_view key, const std::string* value) {
    const Sqlite& sql3 = *sqlite_;
    sql3.reset(statement);
    sql3.bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value != nullptr)
        sql3.bind_text(statement, 2, value->data(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    const int rc = sql3.step(statement);
    sql3.reset(statement);
    if (rc == SQLITE_DONE) return true;
    logError(std::string("KeyValueStore: write failed: ") + sql3.errmsg(db_));
    return false;
}

std::optional<std::string> KeyValueStore::get(std::string_view key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    std::string out = it->second;
    if (capUtf8(out, kMaxListBytes))
        logWarning("KeyValueStore: the value of " + std::string(key) + " is over " +
                   std::to_string(kMaxListBytes) + " bytes, read as its first " + std::to_string(out.size()));
    return out;
}

std::string KeyValueStore::getStringForKey(std::string_view key, std::string_view fallback) const {
    auto v = get(key);
    return v ? *v : std::string(fallback);
}

bool KeyValueStore::setStringForKey(std::string_view key, std::string_view value) {
    if (!usable_) return false;
    // Held for this run; not kept when the file cannot be written.
    if (readOnly_) {
        values_[std::string(key)] = std::string(value);
        return false;
    }
    if (!connect()) return false;
    const std::string text(value);
    if (!step(upsert_, key, &text)) return false;
    values_[std::string(key)] = std::string(text, 0, std::min(text.size(), kMaxListBytes + 4));
    writeKept();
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

bool KeyValueStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

bool KeyValueStore::removeKey(std::string_view key) {
    if (!usable_) return false;
    const auto it = values_.find(key);
    if (readOnly_) {
        if (it != values_.end()) values_.erase(it);
        return false;
    }
    if (!connect() || !step(delete_, key, nullptr)) return false;
    if (const auto held = values_.find(key); held != values_.end()) values_.erase(held);
    writeKept();
    return true;
}

namespace {

constexpr std::string_view kKeptForm = "keelhaven store values 1\n";
constexpr std::string_view kDigestMark = "md5 ";

}  // namespace

std::string encodeKeptValues(const StoreValues& values) {
    std::string body(kKeptForm);
    for (const auto& [key, value] : values) {
        body += std::to_string(key.size()) + ' ' + std::to_string(value.size()) + '\n';
        body += key;
        body += value;
        body += '\n';
    }
    return body + std::string(kDigestMark) + Files::md5OfBytes(body) + '\n';
}

std::optional<StoreValues> decodeKeptValues(std::string_view bytes) {
    // The digest line: "md5 " and 32 hex digits, last.
    constexpr std::size_t kDigestLine = kDigestMark.size() + 32 + 1;
    if (bytes.size() < kKeptForm.size() + kDigestLine) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kDigestLine);
    const std::string_view digest = bytes.substr(body.size());
    if (digest.substr(0, kDigestMark.size()) != kDigestMark || digest.back() != '\n' ||
        digest.substr(kDigestMark.size(), 32) != Files::md5OfBytes(body))
        return std::nullopt;
    if (body.substr(0, kKeptForm.size()) != kKeptForm) return std::nullopt;
    StoreValues values;
    std::size_t at = kKeptForm.size();
    auto number = [&](char end) -> std::optional<std::size_t> {
        std::size_t n = 0;
        const char* first = body.data() + at;
        const char* last = body.data() + body.size();
        auto [ptr, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || ptr == first || ptr == last || *ptr != end) return std::nullopt;
        at = static_cast<std::size_t>(ptr - body.data()) + 1;
        return n;
    };
    while (at < body.size()) {
        const auto keyBytes = number(' ');
        const auto valueBytes = keyBytes ? number('\n') : std::nullopt;
        if (!valueBytes || *keyBytes > body.size() - at || *valueBytes > body.size() - at - *keyBytes ||
            body.size() - at - *keyBytes - *valueBytes < 1)
            return std::nullopt;
        std::string key(body.substr(at, *keyBytes));
        at += *keyBytes;
        std::string value(body.substr(at, std::min(*valueBytes, kMaxListBytes + 4)));
        at += *valueBytes;
        if (body[at] != '\n') return std::nullopt;
        ++at;
        values[std::move(key)] = std::move(value);
    }
    return values;
}

}  // namespace kh::platform
