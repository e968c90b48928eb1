/*
 * Unpacks a zip archive in three passes: the first checks names, links and declared sizes and
 * builds the entry list, the second unpacks that list into a staging folder while counting the
 * real bytes, and the third renames the files into the target. The archive handle must stay open
 * through the second pass. Once the staging folder is named, errors go through one lambda that
 * removes it and empties the file list.
 */
#include "platform/Archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <system_error>

namespace kh::platform {

namespace fs = std::filesystem;

// Only '/' is taken as a separator, so a backslash anywhere refuses the name. ".." is compared as
// a whole component: "a/../b" is refused, "a..b" passes.
bool isSafeEntryName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // drive letters
    fs::path p(name);
    for (const auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

namespace {

struct ZipCloser {
    // zip_discard closes the archive without writing anything back, which suits one opened
    // read-only.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

bool isLink(zip_t* z, zip_uint64_t index) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
    // 120777, a symbolic link.
    mode_t mode = static_cast<mode_t>(attributes >> 16);
    return S_ISLNK(mode);
}

// True when `inner`, made absolute and normal, lies within `folder`.
bool within(const fs::path& folder, const fs::path& inner) {
    // Compares the paths as text, so it works before the target exists. For folder "/t", "/t/x"
    // gives "x" and passes, while "/u" gives "../u" and fails.
    auto f = folder.lexically_normal();
    auto i = inner.lexically_normal();
    auto rel = i.lexically_relative(f);
    return !rel.empty() && *rel.begin() != "..";
}

// Rounds down: a limit of 1.5 MiB is shown as "1 MiB".
std::string mib(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// Why an entry's declared sizes are refused, or nothing; adds the entry to the total.
std::optional<std::string> sizeRefusal(const zip_stat_t& st, std::uint64_t& total, const UnzipLimits& limits) {
    const std::uint64_t size = st.size;
    // Checked before the addition, so an absurd declared size is turned away before it can wrap
    // the total.
    if (size > limits.maxEntryBytes) return "unpacks to more than " + mib(limits.maxEntryBytes);
    total += size;
    if (total > limits.maxTotalBytes) return "brings the archive above " + mib(limits.maxTotalBytes) + " unpacked";
    if (size > limits.ratioFloorBytes) {
        const std::uint64_t packed = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        // A large entry with a packed size of zero or unknown is refused, which also keeps the
        // division from dividing by zero. The quotient is whole: with a limit of 200, 2 MiB packed
        // into 10 KiB gives 204 and is refused, into 11 KiB gives 186 and passes.
        if (packed == 0 || size / packed >= limits.maxRatio) {
            return "expands more than " + std::to_string(limits.maxRatio) + " times";
        }
    }
    return std::nullopt;
}

std::string staging_name() {
    std::random_device rd;
    return ".unzip-staging-" + std::to_string(rd());
}

}  // namespace

UnzipResult unzipArchive(const fs::path& archive, const fs::path& targetFolder, const UnzipLimits& limits) {
    UnzipResult result;
    int err = 0;
    std::unique_ptr<zip_t, ZipCloser> z(zip_open(archive.c_str(), ZIP_RDONLY, &err));
    if (!z) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        result.error = "cannot open archive " + archive.string() + ": " + zip_error_strerror(&ze);
        zip_error_fini(&ze);
        return result;
    }

    // `within` compares text only, so the target is made absolute before entry names are joined to
    // it.
    fs::path target = fs::absolute(targetFolder);
    zip_int64_t count = zip_get_num_entries(z.get(), 0);
    struct Entry {
        zip_uint64_t index;
        std::string name;
        bool folder;
        std::uint64_t declared;  // the size its header gives
    };
    std::vector<Entry> entries;
    std::uint64_t declaredTotal = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        // A name that cannot be read becomes empty, which isSafeEntryName refuses.
        std::string name = raw ? raw : "";
        if (!isSafeEntryName(name)) {
            result.error = "refused archive " + archive.string() + ": unsafe entry \"" + name + "\"";
            return result;
        }
        if (isLink(z.get(), static_cast<zip_uint64_t>(i))) {
            result.error = "refused archive " + archive.string() + ": entry \"" + name + "\" is a link";
            return result;
        }
        if (!within(target, target / name)) {
            result.error = "refused archive " + archive.string() + ": entry \"" + name + "\" leaves the folder";
            return result;
        }
        // The declared sizes are checked before anything is written; the bytes
        // actually unpacked are counted again below, as a header may lie.
        zip_stat_t st;
        zip_stat_init(&st);
        // The declared size is required because the unpacking loop holds the real bytes against
        // it.
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) {
            result.error = "refused archive " + archive.string() + ": entry \"" + name + "\" has no size";
            return result;
        }
        if (auto why = sizeRefusal(st, declaredTotal, limits)) {
            result.error = "refused archive " + archive.string() + ": entry \"" + name + "\" " + *why;
            return result;
        }
        // A trailing slash marks a folder. back() is valid here because empty names were refused
        // above.
        entries.push_back({static_cast<zip_uint64_t>(i), name, name.back() == '/', st.size});
    }

    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) {
        result.error = "cannot create " + target.string() + ": " + ec.message();
        return result;
    }
    // Staging lies inside the target so that the final step can be a rename, which does not work
    // across file systems.
    fs::path staging = target / staging_name();
    // Clearing the staging folder overwrites `ec`, so callers build their message from it in the
    // argument, before the lambda runs.
    auto fail = [&](std::string message) {
        fs::remove_all(staging, ec);
        result.files.clear();
        result.error = std::move(message);
        return result;
    };
    // create_directory is also false when the folder already exists, so unpacking goes on only in
    // a newly made one.
    if (!fs::create_directory(staging, ec)) return fail("cannot create staging folder: " + ec.message());

    // Names that reach the same file ("a", "./a", a repeated entry) are one
    // file: the last entry's bytes stand, and it is moved into place once.
    std::set<std::string> written;
    std::uint64_t unpackedTotal = 0;
    for (const auto& e : entries) {
        fs::path out = staging / e.name;
        if (e.folder) {
            fs::create_directories(out, ec);
            if (ec) return fail("cannot create " + out.string() + ": " + ec.message());
            continue;
        }
        // An archive may list "a/b.txt" without an entry for "a/". An error here shows up when the
        // file is opened.
        fs::create_directories(out.parent_path(), ec);
        std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(z.get(), e.index, 0));
        if (!zf) return fail("cannot read entry \"" + e.name + "\": " + zip_strerror(z.get()));
        std::ofstream os(out, std::ios::binary | std::ios::trunc);
        if (!os) return fail("cannot write " + out.string());
        char buf[64 * 1024];
        std::uint64_t entryBytes = 0;
        for (;;) {
            zip_int64_t n = zip_fread(zf.get(), buf, sizeof buf);
            if (n < 0) return fail("corrupt entry \"" + e.name + "\": " + zip_file_strerror(zf.get()));
            if (n == 0) break;
            entryBytes += static_cast<std::uint64_t>(n);
            unpackedTotal += static_cast<std::uint64_t>(n);
            // Checked before the write, so the chunk that crosses a limit never reaches the disk.
            if (entryBytes > limits.maxEntryBytes || unpackedTotal > limits.maxTotalBytes) {
                return fail("refused archive " + archive.string() + ": entry \"" + e.name +
                            "\" unpacks to more than its limit");
            }
            // A header that says less than the entry holds lies: nothing
            // beyond the size declared (and checked against the limits) is
            // taken.
            if (entryBytes > e.declared) {
                return fail("refused archive " + archive.string() + ": entry \"" + e.name +
                            "\" unpacks to more than the " + std::to_string(e.declared) + " bytes its header declares");
            }
            os.write(buf, n);
        }
        // Too few bytes are refused as well: 90 unpacked of 100 declared is an error.
        if (entryBytes != e.declared) {
            return fail("refused archive " + archive.string() + ": entry \"" + e.name + "\" unpacks to " +
                        std::to_string(entryBytes) + " bytes, its header declares " + std::to_string(e.declared));
        }
        // Closing flushes the buffer, so a full disk may show only now. The stream is tested after
        // it, before the file is listed.
        os.close();
        if (!os) return fail("cannot write " + out.string());
        // The first spelling is the one listed: "a/./b" followed by "a/b" leaves only "a/./b".
        if (written.insert(fs::path(e.name).lexically_normal().string()).second) result.files.push_back(e.name);
    }

    // Everything unpacked: move the files into place.
    for (const auto& name : result.files) {
        fs::path dest = target / name;
        fs::create_directories(dest.parent_path(), ec);
        // A rename cannot put a file over a folder, so a folder in its place is removed with all
        // it holds.
        if (fs::is_directory(dest, ec)) fs::remove_all(dest, ec);
        fs::rename(staging / name, dest, ec);
        if (ec) return fail("cannot move " + name + " into place: " + ec.message());
    }
    // The moves create only the parents of files, so folders that are empty in the archive are
    // made here.
    for (const auto& e : entries) {
        if (e.folder) fs::create_directories(target / e.name, ec);
    }
    fs::remove_all(staging, ec);
    result.ok = true;
    return result;
}

}  // namespace kh::platform
