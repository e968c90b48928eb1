// The dependency rule over the sources: a file includes only files of its own
// library or of the libraries its library is built on (its CMake link line,
// closed over the lines of those). The libraries, their folders and their
// link lines come from the build's layer list (LayerList.h), so the rule is
// the one the build links by. A wrong include fails here with its file and
// line, before it turns into a link order that happens to work.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "LayerList.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using kh::test::LayerList;

TEST(Layering, EveryIncludeGoesToTheOwnLibraryOrOneItIsBuiltOn) {
    const auto& layers = LayerList::ofBuild();
    ASSERT_EQ(layers.error, "");
    const fs::path root = kh::test::sourceDir();
    const std::regex include(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::string faults;
    std::string unmapped;
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        ++files;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const auto* library = layers.ofFile(relative);
        if (library == nullptr) {
            unmapped += relative + "\n";
            continue;
        }
        const auto allowed = layers.reach(library->name);
        int n = 0;
        for (const auto& line : kh::test::readLines(entry.path().string())) {
            ++n;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1];
            // Includes of a file beside the source are written from the
            // source root too; anything else (a test helper) names no
            // library of ours.
            const auto* used = layers.ofInclude(target);
            if (used == nullptr || allowed.contains(used->name)) continue;
            faults += relative + ":" + std::to_string(n) + ": " + library->name + " includes \"" + target + "\" of " +
                      used->name + "\n";
        }
    }
    EXPECT_GT(files, 500);
    EXPECT_EQ(unmapped, "") << "sources that belong to no library of the layer list";
    EXPECT_EQ(faults, "");
}
