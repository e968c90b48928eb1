#pragma once
// Version files of the hot update and the comparison of versions.
//
// A version file is text: lines end with a line feed, carriage returns are
// removed, a line splits at each ":" into fields. "verlua:" + version gives
// the script version, "vercpp:" + version the native version, and a line of
// four fields path:md5:size:file one package (keyed by file; a later line
// replaces an earlier one). Every other line is ignored.
//
// A package's `path` is the folder of the writable folder that its content
// occupies and `file` the archive's name. Both come from the network, so a
// file whose path is not a plain relative folder below "res/" or whose file
// is not a plain file name is refused as a whole.

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

struct PackageEntry {
    std::string path;
    std::string md5;
    std::string sizeText;
    long long size = -1;  // -1 when sizeText is not a whole number
    std::string file;
};

struct VersionFile {
    std::optional<std::string> verlua;  // script version
    std::optional<std::string> vercpp;  // native version
    std::vector<PackageEntry> entries;  // in order of first appearance

    const PackageEntry* find(std::string_view file) const;
};

struct VersionParse {
    std::optional<VersionFile> file;  // nothing when refused
    std::string error;                // why it was refused
};

VersionParse parseVersionFile(std::string_view text);

// True for a folder "res/..." of plain relative components.
bool isSafePackagePath(std::string_view path);
// True for a plain file name (no folder, not "." or "..").
bool isSafePackageFile(std::string_view file);

// 1 when x is older than y, -1 when newer, 0 when the same.
int verNumberComp(const std::optional<std::string>& x, const std::optional<std::string>& y);
// 1 when x is older than y in any part (part by part, no order), else 0.
int cppVerNumberComp(const std::optional<std::string>& x, const std::optional<std::string>& y);

enum class CompareResult { Newest = 1, Old = 2, NativeTooOld = 3 };

struct VersionComparison {
    CompareResult result = CompareResult::Newest;
    // Packages to download, in the new file's order.
    std::vector<PackageEntry> packages;
    long long totalSize = 0;  // sum of their listed sizes
};

// Packages named in `damaged` (their installed files no longer match what was
// installed) are planned again even when the versions match, so that a
// damaged file is fetched again rather than served as it is.
VersionComparison compareVersion(const VersionFile& oldFile, const VersionFile& newFile,
                                 const std::set<std::string>& damaged = {});

// The record of the files each package installed (versionFiles.txt): one line
// package:packageMd5:size:md5:path per file, the path last. A file a later
// package installed again belongs to the later one. Lines that do not parse
// are dropped: the record only decides what is checked, never what is served.
struct InstalledFile {
    std::string package;     // the package's archive name, as in the version file
    std::string packageMd5;  // the package's MD5 when it was installed
    long long size = 0;
    std::string md5;
    std::string path;  // below the writable folder, "res/..."
};

std::vector<InstalledFile> parseInstalledFiles(std::string_view text);
std::string formatInstalledFiles(const std::vector<InstalledFile>& files);
// The record after an update: the earlier lines of packages the new version
// file still lists with the same MD5 and whose file no fresh line replaces,
// then the fresh lines.
std::vector<InstalledFile> mergeInstalledFiles(const std::vector<InstalledFile>& earlier,
                                               const std::vector<InstalledFile>& fresh,
                                               const VersionFile& newFile);
// The lines of the record that describe the installed version: their package
// is listed in `installed` with the MD5 it had when the file was written.
std::vector<InstalledFile> currentInstalledFiles(const std::vector<InstalledFile>& record,
                                                 const VersionFile& installed);

}  // namespace kh
