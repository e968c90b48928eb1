/*
 * Finds, reads, writes and digests files, and keeps the writable folder closed to other users. The
 * constructor makes that folder and corrects the rights of what is already in it; writeFileAtomic
 * prepares a private temporary before it writes any byte. Name lookups walk the search folders in
 * the order they were added and end at the packaged folder. Failures in the constructor are only
 * logged.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/Log.h"
#include "platform/OpenSsl.h"

namespace kh::platform {

namespace {

constexpr fs::perms kPrivateFolder = fs::perms::owner_all;
constexpr fs::perms kPrivateFile = fs::perms::owner_read | fs::perms::owner_write;

// Sets `want` on an entry whose rights differ; false when that fails.
bool giveRights(const fs::path& path, fs::perms want) {
    std::error_code ec;
    const auto st = fs::symlink_status(path, ec);
    if (ec) return false;
    if ((st.permissions() & fs::perms::mask) == want) return true;
    fs::permissions(path, want, fs::perm_options::replace, ec);
    return !ec;
}

}  // namespace

Files::Files(fs::path writableFolder, fs::path packagedFolder)
    : writable_(std::move(writableFolder)), packaged_(std::move(packagedFolder)) {
    std::error_code ec;
    fs::create_directories(writable_, ec);
    if (ec) logError("Files: cannot create writable folder " + writable_.string() + ": " + ec.message());
    // The store holds the login code of the device: no other user of the
    // machine may read it, nor anything else the game keeps here.
    if (!giveRights(writable_, kPrivateFolder))
        logWarning("Files: cannot make " + writable_.string() + " private to its owner");
    int failed = 0;
    for (auto it = fs::recursive_directory_iterator(writable_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const auto type = it->symlink_status(ec).type();
        // A folder gets its rights before increment() steps into it, so one its owner could not
        // list is opened up in time. Links match neither branch, because the type is the link's
        // own, so no file elsewhere is changed through one.
        if (type == fs::file_type::directory) failed += giveRights(it->path(), kPrivateFolder) ? 0 : 1;
        else if (type == fs::file_type::regular) failed += giveRights(it->path(), kPrivateFile) ? 0 : 1;
    }
    if (failed > 0)
        logWarning("Files: " + std::to_string(failed) + " entries of " + writable_.string() +
                   " keep rights beyond their owner's");
}

std::string Files::nameForPlayer(const fs::path& file) const {
    for (const fs::path& folder : {writable_, packaged_}) {
        if (folder.empty()) continue;
        // A path outside the folder comes out starting with "..": against /opt/game,
        // /opt/game/res/a.lua gives res/a.lua, but /opt/game2/a.lua gives ../game2/a.lua, which a
        // plain prefix test would have accepted. The result is empty when one path is absolute and
        // the other relative.
        const fs::path rel = file.lexically_normal().lexically_relative(folder.lexically_normal());
        if (!rel.empty() && *rel.begin() != "..") return rel.string() + " (in " + folder.string() + ")";
    }
    return file.string();
}

bool Files::keepPrivate(const fs::path& file, bool create) {
    std::error_code ec;
    if (create && !fs::exists(file, ec)) {
        // Made with the owner's rights alone, never readable by others for a moment.
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) ::close(fd);
    }
    return fs::is_regular_file(file, ec) && giveRights(file, kPrivateFile);
}

fs::path Files::defaultWritableFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "keelhaven";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return fs::path(home) / ".local" / "share" / "keelhaven";
    }
    return fs::current_path() / "keelhaven-data";
}

void Files::addSearchPath(const fs::path& folder) {
    search_.push_back(folder.is_absolute() ? folder : packaged_ / folder);
}

void Files::setSearchPaths(std::vector<fs::path> folders) {
    search_.clear();
    for (auto& f : folders) addSearchPath(f);
}

std::vector<fs::path> Files::allPathsFor(std::string_view name) const {
    std::vector<fs::path> out;
    if (name.empty()) return out;
    fs::path p{std::string(name)};
    std::error_code ec;
    if (p.is_absolute()) {
        if (fs::is_regular_file(p, ec)) out.push_back(p);
        return out;
    }
    auto add = [&](const fs::path& candidate) {
        if (!fs::is_regular_file(candidate, ec)) return;
        // A folder may be listed twice or be the packaged one; the same path, compared as text, is
        // given once.
        for (const auto& seen : out)
            if (seen == candidate) return;
        out.push_back(candidate);
    };
    for (const auto& folder : search_) add(folder / p);
    add(packaged_ / p);
    return out;
}

std::optional<fs::path> Files::fullPathFor(std::string_view name) const {
    if (name.empty()) return std::nullopt;
    fs::path p{std::string(name)};
    std::error_code ec;
    if (p.is_absolute()) {
        if (fs::is_regular_file(p, ec)) return p;
        return std::nullopt;
    }
    for (const auto& folder : search_) {
        fs::path candidate = folder / p;
        if (fs::is_regular_file(candidate, ec)) return candidate;
    }
    fs::path packaged = packaged_ / p;
    if (fs::is_regular_file(packaged, ec)) return packaged;
    return std::nullopt;
}

std::string Files::readText(std::string_view name) const {
    auto path = fullPathFor(name);
    if (!path) return {};
    // A missing, an unreadable and an empty file give the same empty text here.
    return readFile(*path).value_or(std::string{});
}

std::optional<std::string> Files::readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return text;
}

bool Files::writeFileAtomic(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path temp = path;
    temp += ".tmp";
    {
        // Done before the stream opens the file: truncating keeps the 0600, and the rename carries
        // it to the target, whatever rights the old file had.
        keepPrivate(temp, /*create=*/true);
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushed and tested while the temporary can still be dropped, so a full disk leaves the
        // old file in place. The stream closes at the end of this block, before the rename.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temp, ec);
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

bool Files::exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

bool Files::copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    if (to.has_parent_path()) fs::create_directories(to.parent_path(), ec);
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool Files::createDirectory(const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so its result is passed
    // over and the outcome checked instead.
    return !ec && fs::is_directory(path, ec);
}

bool Files::removeDirectory(const fs::path& path) {
    std::error_code ec;
    fs::remove_all(path, ec);
    // A path that was not there counts as success here, unlike in removeFile, which then returns
    // false.
    return !ec;
}

bool Files::removeFile(const fs::path& path) {
    std::error_code ec;
    return fs::remove(path, ec) && !ec;
}

namespace {

// Owns one digest run from start to hex(). It gives its result once, since finishing ends the run,
// and must not be copied, or both copies would free the same context.
struct DigestContext {
    DigestContext() : ctx((initOpenSsl(), EVP_MD_CTX_new())) { EVP_DigestInit_ex(ctx, EVP_md5(), nullptr); }
    ~DigestContext() { EVP_MD_CTX_free(ctx); }
    void update(const void* data, std::size_t n) { EVP_DigestUpdate(ctx, data, n); }
    std::string hex() {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int len = 0;
        EVP_DigestFinal_ex(ctx, digest, &len);
        static const char* digits = "0123456789abcdef";
        std::string out;
        for (unsigned int i = 0; i < len; ++i) {
            // High half first: 0xa5 gives 10 and 5, so "a5"; the 16 bytes of an MD5 make 32
            // digits.
            out.push_back(digits[digest[i] >> 4]);
            out.push_back(digits[digest[i] & 0xf]);
        }
        return out;
    }
    EVP_MD_CTX* ctx;
};

}  // namespace

std::optional<std::string> Files::md5OfFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    DigestContext d;
    char buf[64 * 1024];
    while (in) {
        in.read(buf, sizeof buf);
        // The last read falls short but still counts its bytes: a file of 100000 gives 65536, then
        // 34464. A size that is an exact multiple ends with a read of 0, which is skipped.
        if (in.gcount() > 0) d.update(buf, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad()) return std::nullopt;
    return d.hex();
}

std::string Files::md5OfBytes(std::string_view bytes) {
    DigestContext d;
    d.update(bytes.data(), bytes.size());
    return d.hex();
}

}  // namespace kh::platform
