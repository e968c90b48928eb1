// Hot-update packages (unzipArchive): the input is written as a zip file and
// unpacked into a fresh target folder. Afterwards nothing may lie outside the
// target, an archive that failed leaves the target empty, and every file it
// reports lies in the target. Every run cleans up after itself.

#include <filesystem>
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
        for (const auto& name : result.files) KH_FUZZ_CHECK(fs::is_regular_file(target / name));
    } else {
        KH_FUZZ_CHECK(!result.error.empty());
        KH_FUZZ_CHECK(result.files.empty());
        KH_FUZZ_CHECK(list(target).empty());
    }
    fs::remove_all(outer, ec);
    return 0;
}
