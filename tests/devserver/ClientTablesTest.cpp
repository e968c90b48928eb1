// A world's own tables for the client of a run (ClientTables.h): written after
// the shipped file's header lines into the client's config folder, removed at
// the next start whatever the next world is, and refused when they name no
// shipped table or a path out of the folder. The devserver started with
// --client-tables writes the tables of the world it plays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ClientTables.h"
#include "DevServer.h"
#include "Options.h"
#include "TempDir.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using kh::devserver::writeClientTables;

namespace {

std::string fileText(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Folders {
    kh::test::TempDir dir;
    fs::path shipped = dir.path() / "shipped";
    fs::path client = dir.path() / "client" / "res" / "config";
    Folders() {
        fs::create_directories(shipped);
        std::ofstream(shipped / "A.txt") << "id\tname\nint\tloc\n1\tx\n2\ty\n";
        std::ofstream(shipped / "B.txt") << "id\tday\nint\tlist\n1\t|2026|1|5\n";
    }
};

}  // namespace

TEST(ClientTables, AWorldsTablesReplaceTheLastRunsAndNoneLeaveTheShippedOnes) {
    Folders f;
    std::string error;
    ASSERT_TRUE(writeClientTables({{"tables", {{"A.txt", "2\ty\n"}, {"B.txt", "1\t|2027|1|5\n"}}}}, f.shipped, f.client, error))
        << error;
    EXPECT_EQ(fileText(f.client / "A.txt"), "id\tname\nint\tloc\n2\ty\n");
    EXPECT_EQ(fileText(f.client / "B.txt"), "id\tday\nint\tlist\n1\t|2027|1|5\n");

    // The next world narrows one table: the other is the shipped one again.
    ASSERT_TRUE(writeClientTables({{"tables", {{"A.txt", "1\tx\n"}}}}, f.shipped, f.client, error)) << error;
    EXPECT_EQ(fileText(f.client / "A.txt"), "id\tname\nint\tloc\n1\tx\n");
    EXPECT_FALSE(fs::exists(f.client / "B.txt"));

    // A world without tables (the standard one) leaves none behind.
    ASSERT_TRUE(writeClientTables(nullptr, f.shipped, f.client, error)) << error;
    EXPECT_FALSE(fs::exists(f.client / "A.txt"));

    // A file the client's folder holds of its own (an update) stays.
    std::ofstream(f.client / "C.txt") << "updated";
    ASSERT_TRUE(writeClientTables({{"tables", {{"A.txt", "1\tx\n"}}}}, f.shipped, f.client, error)) << error;
    ASSERT_TRUE(writeClientTables(nullptr, f.shipped, f.client, error)) << error;
    EXPECT_EQ(fileText(f.client / "C.txt"), "updated");
}

TEST(ClientTables, TablesThatNameNoShippedFileOrLeaveTheFolderAreRefused) {
    Folders f;
    const struct {
        nlohmann::json world;
        std::string error;
    } cases[] = {
        {{{"tables", {{"Missing.txt", "1\n"}}}}, "tables: no shipped table Missing.txt in " + f.shipped.string()},
        {{{"tables", {{"../A.txt", "1\n"}}}}, "tables: ../A.txt is no table file with its rows"},
        {{{"tables", {{"A.txt", 3}}}}, "tables: A.txt is no table file with its rows"},
        {{{"tables", "A.txt"}}, "tables: not an object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(writeClientTables(c.world, f.shipped, f.client, error)) << c.world.dump();
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(fs::exists(f.dir.path() / "client" / "res" / "A.txt"));
    }
}

// The guild tournament's world in its playoffs: the client of the run reads
// the season its server stands in, not the shipped calendar.
TEST(ClientTables, TheDevserverWritesTheTablesOfTheWorldItPlays) {
    kh::test::TempDir dir;
    kh::devserver::Options options;
    options.quiet = true;
    options.root = fs::path(kh::test::sourceDir()) / "res";
    options.world = fs::path(kh::test::sourceDir()) / "devserver" / "worlds" / "guild-tournament-fight.json";
    options.clientTables = dir.path() / "res" / "config";
    kh::devserver::DevServer server(options);
    std::string error;
    ASSERT_TRUE(server.start(error)) << error;
    server.stop();

    std::ifstream world(options.world);
    const auto rows = nlohmann::json::parse(world)["tables"]["NewGuildBattleData.txt"].get<std::string>();
    const std::string shipped = fileText(options.root / "config" / "NewGuildBattleData.txt");
    const auto headers = shipped.substr(0, shipped.find('\n', shipped.find('\n') + 1) + 1);
    EXPECT_EQ(fileText(options.clientTables / "NewGuildBattleData.txt"), headers + rows);

    kh::devserver::Options without = options;
    without.world = fs::path(kh::test::sourceDir()) / "devserver" / "worlds" / "standard.json";
    kh::devserver::DevServer standard(without);
    ASSERT_TRUE(standard.start(error)) << error;
    standard.stop();
    EXPECT_FALSE(fs::exists(options.clientTables / "NewGuildBattleData.txt"));
}
