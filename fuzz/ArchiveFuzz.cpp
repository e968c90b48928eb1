// Hot-update packages (unzipArchive): the input is written as a zip file and
// unpacked into a fresh target folder. Afterwards nothing may lie outside the
// target, an archive that failed leaves the target empty, and every file it
// reports lies in the target with the size the headers of its entry declare. Every run cleans up after itself.

#include <zip.h>

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "FuzzInput.h"
#include "TempDir.h"
#include "platform/Archive.h"

namespace fs = std::filesystem;

namespace {

// The names of a folder's entries.
std::set<std::string> list(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec)) names.insert(e.path().filename().string());
    return names;
}

// The size the headers of each entry declare, by the file its name reaches
// (the last of entries reaching one file stands).
std::map<std::string, zip_uint64_t> declaredSizes(const fs::path& zip) {
    std::map<std::string, zip_uint64_t> sizes;
    int err = 0;
    zip_t* z = zip_open(zip.c_str(), ZIP_RDONLY, &err);
    if (z == nullptr) return sizes;
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) == 0 && st.name != nullptr)
            sizes[fs::path(st.name).lexically_normal().string()] = st.size;
    }
    zip_discard(z);
    return sizes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // One folder for the process: <tmp>/archive.zip and <tmp>/outer/target/.
    static kh::test::TempDir sandbox;
    kh::fuzz::QuietLog quiet;
    const fs::path zip = sandbox / "archive.zip";
    const fs::path outer = sandbox / "outer";
    const fs::path target = outer / "target";
    std::error_code ec;
    fs::remove_all(outer, ec);
    fs::create_directories(outer, ec);
    kh::fuzz::writeInput(zip, data, size);

    auto result = kh::platform::unzipArchive(zip, target);

    KH_FUZZ_CHECK(list(sandbox.path()) == (std::set<std::string>{"archive.zip", "outer"}));
    auto outside = list(outer);
    KH_FUZZ_CHECK(outside.empty() || outside == std::set<std::string>{"target"});
    for (const auto& e : fs::recursive_directory_iterator(target, ec)) {
        KH_FUZZ_CHECK(!e.is_symlink());
        KH_FUZZ_CHECK(e.path().filename().string().rfind(".unzip-staging-", 0) != 0);
    }
    if (result.ok) {
        KH_FUZZ_CHECK(result.error.empty());
        const auto declared = declaredSizes(zip);
        for (const auto& name : result.files) {
            KH_FUZZ_CHECK(fs::is_regular_file(target / name));
            const auto it = declared.find(fs::path(name).lexically_normal().string());
            KH_FUZZ_CHECK(it != declared.end() && fs::file_size(target / name, ec) == it->second);
        }
    } else {
        KH_FUZZ_CHECK(!result.error.empty());
        KH_FUZZ_CHECK(result.files.empty());
        KH_FUZZ_CHECK(list(target).empty());
    }
    fs::remove_all(outer, ec);
    return 0;
}
