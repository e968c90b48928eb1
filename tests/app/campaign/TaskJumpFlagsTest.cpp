// The shipped daily tasks and achievements and the flags their Go takes: every
// flag the Go knows is named by some row (else its mode has no way in from the
// task lists), and every row names a flag the Go knows (else the Go falls back
// to the hub). Read from the shipped files, as the client ships them.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../tables/TableLint.h"
#include "TestPaths.h"
#include "app/campaign/screens/TaskJumps.h"
#include "platform/Files.h"

using namespace kh;

namespace {

// The findings of one owner's table: flags no row names, names no flag has.
std::vector<std::string> jumpFindings(const test::lint::RawTable& table, taskjumps::Owner owner, const std::string& lists) {
    std::vector<std::string> out;
    const int jump = table.column("jump");
    if (jump == 0) return {table.file + ": no jump column"};
    const auto known = taskjumps::names(owner);
    std::set<std::string> carried;
    for (const auto& row : table.rows) {
        const auto name = table.cell(row, jump);
        if (name.empty()) continue;
        carried.insert(name);
        if (std::find(known.begin(), known.end(), name) == known.end())
            out.push_back(table.file + " row " + row.key + " column jump: \"" + name + "\" is no jump flag of the " + lists);
    }
    for (const auto& flag : known)
        if (!carried.count(std::string(flag)))
            out.push_back(table.file + ": no row carries the jump flag " + std::string(flag) + ", so its mode has no way in from the " +
                          lists);
    return out;
}

test::lint::RawTable shipped(const std::string& file) {
    const auto text = platform::Files::readFile(std::string(test::sourceDir()) + "/res/config/" + file);
    return test::lint::RawTable::read(file, text.value_or(""));
}

}  // namespace

TEST(TaskJumpFlags, EveryFlagHasARowAndEveryRowAFlag) {
    for (const auto& f : jumpFindings(shipped("everydayTaskReward.txt"), taskjumps::Owner::DailyTasks, "daily tasks"))
        ADD_FAILURE() << f;
    for (const auto& f : jumpFindings(shipped("achievement.txt"), taskjumps::Owner::Achievements, "achievements"))
        ADD_FAILURE() << f;
}

TEST(TaskJumpFlags, AFlagNoRowCarriesAndANameNoFlagHasAreNamed) {
    const auto tasks = test::lint::RawTable::read("everydayTaskReward.txt",
                                                  "id\ttaskname\tjump\nint\tloc\ttext\n1\t\tcampaign\n2\t\tarena\n");
    const auto found = jumpFindings(tasks, taskjumps::Owner::DailyTasks, "daily tasks");
    EXPECT_NE(std::find(found.begin(), found.end(),
                        "everydayTaskReward.txt row 2 column jump: \"arena\" is no jump flag of the daily tasks"),
              found.end());
    EXPECT_NE(std::find(found.begin(), found.end(),
                        "everydayTaskReward.txt: no row carries the jump flag zhsh_flag, so its mode has no way in from "
                        "the daily tasks"),
              found.end());
}
