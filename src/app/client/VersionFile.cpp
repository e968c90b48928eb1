/*
 * Reads the update's version text and the record of installed files, and works out which packages
 * have to be fetched. parseVersionFile turns text into a VersionFile or refuses it whole, and
 * compareVersion sets the installed file against the new one and plans the packages. After an
 * update mergeInstalledFiles makes the next record, which formatInstalledFiles writes in the form
 * parseInstalledFiles reads. The functions keep no state and touch no disk.
 */
#include "app/client/VersionFile.h"

#include <charconv>

namespace kh {

namespace {

// Returns views into text, so the text must outlive the result. Empty fields are kept: "a::b"
// gives three fields and an empty text gives one empty field, which is why callers may read
// element 0 without a check.
std::vector<std::string_view> split(std::string_view text, char sep) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t pos = text.find(sep, start);
        if (pos == std::string_view::npos) {
            out.push_back(text.substr(start));
            return out;
        }
        out.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
}

std::optional<long long> wholeNumber(std::string_view s) {
    if (s.empty()) return std::nullopt;
    // The digit check comes first because from_chars would accept a leading minus sign. With it
    // "-5" and "1x" give nothing, while "007" gives 7.
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A number too large for long long ends here with an error code and counts as no number.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return v;
}

// Does not look for "/" itself: isSafePackagePath has already split at it and isSafePackageFile
// tests for it separately.
bool plainComponent(std::string_view c) {
    if (c.empty() || c == "." || c == "..") return false;
    for (char ch : c)
        if (ch == '\\' || ch == '\0' || ch == ':') return false;
    return true;
}

}  // namespace

const PackageEntry* VersionFile::find(std::string_view file) const {
    for (const auto& e : entries)
        if (e.file == file) return &e;
    return nullptr;
}

bool isSafePackagePath(std::string_view path) {
    while (!path.empty() && path.back() == '/') path.remove_suffix(1);
    auto parts = split(path, '/');
    // "res" or "res/" alone is refused, since a package must name a folder below res. "/res/a"
    // fails too, because its first part is empty, and "res//a" fails on the empty part in the
    // middle.
    if (parts.size() < 2 || parts[0] != "res") return false;
    for (auto p : parts)
        if (!plainComponent(p)) return false;
    return true;
}

bool isSafePackageFile(std::string_view file) {
    return plainComponent(file) && file.find('/') == std::string_view::npos;
}

VersionParse parseVersionFile(std::string_view text) {
    VersionFile vf;
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != '\r') clean += c;
    for (auto line : split(clean, '\n')) {
        auto fields = split(line, ':');
        // Tested before the field count, so a version line is never taken for a package. "verlua:"
        // with nothing after it stores an empty text, which is not the same as a missing version.
        if (fields[0] == "verlua" || fields[0] == "vercpp") {
            if (fields.size() < 2) continue;
            (fields[0] == "verlua" ? vf.verlua : vf.vercpp) = std::string(fields[1]);
            continue;
        }
        if (fields.size() != 4) continue;
        PackageEntry e{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), -1,
                       std::string(fields[3])};
        // One refused package drops the whole file, including the entries already read.
        if (!isSafePackagePath(e.path)) return {std::nullopt, "unsafe package path: " + e.path};
        if (!isSafePackageFile(e.file)) return {std::nullopt, "unsafe package file: " + e.file};
        e.size = wholeNumber(e.sizeText).value_or(-1);
        bool replaced = false;
        // Entries stay unique by file name. A repeated name overwrites the earlier entry where it
        // stands, so the order of first appearance holds.
        for (auto& old : vf.entries) {
            if (old.file == e.file) {
                old = e;
                replaced = true;
            }
        }
        if (!replaced) vf.entries.push_back(std::move(e));
    }
    return {std::move(vf), {}};
}

int verNumberComp(const std::optional<std::string>& x, const std::optional<std::string>& y) {
    // Equal texts count as the same before their form is looked at, so two missing versions
    // compare as 0.
    if (x == y) return 0;
    auto xs = x ? split(*x, '.') : std::vector<std::string_view>{};
    auto ys = y ? split(*y, '.') : std::vector<std::string_view>{};
    // A missing or malformed x counts as older, and is tested before y. "1.2" against "1.2.0"
    // gives 1.
    if (!x || xs.size() != 3) return 1;
    if (!y || ys.size() != 3) return -1;
    for (std::size_t i = 0; i < 3; ++i) {
        auto a = wholeNumber(xs[i]);
        if (!a) return 1;
        auto b = wholeNumber(ys[i]);
        if (!b) return -1;
        // The first differing part decides, compared as numbers: "1.2.9" against "1.10.0" gives 1
        // because 2 is less than 10.
        if (*a < *b) return 1;
        if (*a > *b) return -1;
    }
    return 0;
}

int cppVerNumberComp(const std::optional<std::string>& x, const std::optional<std::string>& y) {
    if (x == y) return 0;
    if (!x || !y) return 1;
    auto xs = split(*x, '.');
    auto ys = split(*y, '.');
    if (xs.size() != 3 || ys.size() != 3) return 1;
    for (std::size_t i = 0; i < 3; ++i) {
        auto a = wholeNumber(xs[i]);
        auto b = wholeNumber(ys[i]);
        if (!a || !b) return 1;
        // There is no early end for a newer part: "1.5.0" against "1.2.9" still gives 1, because 0
        // is less than 9 in the last part.
        if (*a < *b) return 1;
    }
    return 0;
}

VersionComparison compareVersion(const VersionFile& oldFile, const VersionFile& newFile,
                                 const std::set<std::string>& damaged) {
    VersionComparison out;
    if (verNumberComp(oldFile.vercpp, newFile.vercpp) == 1) {
        out.result = CompareResult::NativeTooOld;
        return out;
    }
    // Any difference counts here, so an installed script version newer than the listed one also
    // leads to a plan.
    const bool sameVersion = verNumberComp(oldFile.verlua, newFile.verlua) == 0;
    if (sameVersion && damaged.empty()) {
        out.result = CompareResult::Newest;
        return out;
    }
    for (const auto& e : newFile.entries) {
        const bool repair = damaged.count(e.file) != 0;
        const PackageEntry* old = oldFile.find(e.file);
        // With equal versions just the damaged packages pass. With different versions a package is
        // skipped when its MD5 is unchanged, unless it is damaged.
        if (!repair && (sameVersion || (old != nullptr && old->md5 == e.md5))) continue;
        out.packages.push_back(e);
        // An unreadable size is -1 and adds nothing, so the total can be lower than the real
        // download.
        out.totalSize += e.size > 0 ? e.size : 0;
    }
    // A damaged package the new version no longer lists cannot be fetched:
    // with nothing to fetch the installed version stands.
    out.result = sameVersion && out.packages.empty() ? CompareResult::Newest : CompareResult::Old;
    return out;
}

std::vector<InstalledFile> parseInstalledFiles(std::string_view text) {
    std::vector<InstalledFile> out;
    for (auto line : split(text, '\n')) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        InstalledFile f;
        std::string_view rest = line;
        std::string_view fields[4];
        bool whole = true;
        // Takes four fields off the front and leaves the remainder as the path:
        // "a.zip:AB:12:CD:res/x.png" leaves "res/x.png".
        for (auto& field : fields) {
            auto pos = rest.find(':');
            if (pos == std::string_view::npos) {
                whole = false;
                break;
            }
            field = rest.substr(0, pos);
            rest.remove_prefix(pos + 1);
        }
        auto size = whole ? wholeNumber(fields[2]) : std::nullopt;
        if (!size || fields[0].empty() || !isSafePackageFile(fields[0]) || rest.empty()) continue;
        // Only files below res/ of plain components are ever checked.
        if (!rest.starts_with("res/") || !isSafePackagePath(rest)) continue;
        out.push_back({std::string(fields[0]), std::string(fields[1]), *size, std::string(fields[3]), std::string(rest)});
    }
    return out;
}

std::string formatInstalledFiles(const std::vector<InstalledFile>& files) {
    std::string out;
    for (const auto& f : files)
        out += f.package + ":" + f.packageMd5 + ":" + std::to_string(f.size) + ":" + f.md5 + ":" + f.path + "\n";
    return out;
}

std::vector<InstalledFile> mergeInstalledFiles(const std::vector<InstalledFile>& earlier,
                                               const std::vector<InstalledFile>& fresh,
                                               const VersionFile& newFile) {
    // Fresh paths are gathered first so that an earlier line for the same file gives way,
    // whichever package it came from.
    std::set<std::string> replaced;
    for (const auto& f : fresh) replaced.insert(f.path);
    std::vector<InstalledFile> out;
    for (const auto& f : currentInstalledFiles(earlier, newFile))
        if (replaced.count(f.path) == 0) out.push_back(f);
    // Within the fresh lines, too, a later package's copy of a file wins.
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        bool later = false;
        // Looks ahead for the same path: fresh lines for A, B, A keep B and the second A.
        for (std::size_t k = i + 1; k < fresh.size() && !later; ++k) later = fresh[k].path == fresh[i].path;
        if (!later) out.push_back(fresh[i]);
    }
    return out;
}

std::vector<InstalledFile> currentInstalledFiles(const std::vector<InstalledFile>& record,
                                                 const VersionFile& installed) {
    std::vector<InstalledFile> out;
    for (const auto& f : record) {
        const PackageEntry* p = installed.find(f.package);
        // A line whose package is gone from the list, or is listed with another MD5, is dropped.
        if (p != nullptr && p->md5 == f.packageMd5) out.push_back(f);
    }
    return out;
}

}  // namespace kh
