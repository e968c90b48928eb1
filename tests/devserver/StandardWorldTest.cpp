// The standard world answers by its rules alone. The files that change the standard world: their merge and patch, their
// refusal, and the world files of devserver/worlds/, each of which applies.

#include <google/protobuf/text_format.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "GameServer.h"
#include "TestPaths.h"
#include "MessageTable.h"
#include "world/BattleReport.h"
#include "world/CampaignRows.h"
#include "world/Rules.h"
#include "world/StateKit.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "world.pb.h"

namespace {

// Every request of the standard world is answered by its rule: the world
// scripts no reply, and a world file that extends it may not script one
// (scripted replies are a test's tool, /control/script).
TEST(StandardWorld, EveryRequestIsAnsweredByItsRuleNotAScript) {
    const auto world = kh::devserver::standardWorld();
    EXPECT_TRUE(!world.contains("replies") || world["replies"].empty()) << world["replies"].dump().substr(0, 300);
    nlohmann::json changed;
    std::string error;
    const nlohmann::json scripting = {
        {"extends", "standard"},
        {"merge", {{"replies", {{"DceShipList", nlohmann::json::array({{{"message", "DseShipList"}}})}}}}}};
    EXPECT_FALSE(kh::devserver::changedStandardWorld(scripting, changed, error));
    EXPECT_NE(error.find("scripts no replies"), std::string::npos) << error;
}

// The run's level option changes the commander's level and nothing else of the
// record (the VIP level shares the field name's tail); the login burst sends
// the record from the account's state.
TEST(StandardWorld, PlayerLevelChangesOnlyTheCommandersLevel) {
    auto world = kh::devserver::standardWorld();
    kh::devserver::setPlayerLevel(world, 140);
    const auto* rule = kh::devserver::world::standardRules()->find("DceUserData");
    ASSERT_NE(rule, nullptr);
    nlohmann::json state = world["state"];
    kh::msg::DceUserData request;
    kh::devserver::world::Exchange ex(request, state, "30001", 1798502400);
    (*rule)(ex);
    int records = 0;
    for (const auto& out : ex.out()) {
        const auto* m = dynamic_cast<const kh::msg::DseUserData*>(out.message.get());
        if (m == nullptr) continue;
        EXPECT_EQ(m->level(), 140);
        EXPECT_EQ(m->viplevel(), 1);
        EXPECT_EQ(m->gold(), "1250000");
        ++records;
    }
    EXPECT_EQ(records, 1);
}

// A level-1 account is a new one: a newcomer's 20,000 gold and 100 gems, no
// honour or reputation, its ships at level 1 with the figures of that level
// (no training), so its power is less than the level-12 commander's; the
// level-12 commander keeps what the standard world gives him.
TEST(StandardWorld, ALevelOneAccountHoldsWhatANewcomerHolds) {
    struct Case {
        int level;
        long long gold, gems, honour, power;
        int flagshipLevel, flagshipAttack;
        bool trained;
    };
    const Case cases[] = {
        {12, 1250000, 880, 60, 3745, 11, 420, true},
        {1, 20000, 100, 0, 3159, 1, 320, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        auto world = kh::devserver::standardWorld();
        kh::devserver::setPlayerLevel(world, c.level);
        const auto& state = world["state"];
        namespace w = kh::devserver::world;
        EXPECT_EQ(w::playerFigure(state, "gold"), c.gold);
        EXPECT_EQ(w::playerFigure(state, "cash"), c.gems);
        EXPECT_EQ(w::playerFigure(state, "honour"), c.honour);
        EXPECT_EQ(w::lineUpPower(state), c.power);
        const auto& flagship = state["fleet"]["ships"]["shiplist"][0];
        EXPECT_EQ(flagship.value("level", 0), c.flagshipLevel);
        EXPECT_EQ(flagship.value("attack", 0), c.flagshipAttack) << "10 attack a level above the first";
        EXPECT_EQ(flagship.contains("traindata"), c.trained);
    }
}

// A battle start of each type is answered in its own type, against the
// target asked for, the visitor's fleet attacking, and the report follows
// (a plane stage's target is the mission open next, a tower's the first
// enemy offered; the pirate lines open above the standard commander's level;
// the armada, in port on its days alone, has its own cases in ModeBattlesTest).
TEST(StandardWorld, EachBattleStartTypeGetsAStartOfItsOwnTypeWithTheVisitorsFleet) {
    for (int type : {1, 2, 3, 5, 8, 9, 16, 40, 44, 47}) {
        // The campaign's stages must be open with fights left: 110103, the elite 100001 and the world 10002 are.
        const std::string target = type == 1    ? "110103"
                                   : type == 2  ? "100001"
                                   : type == 40 ? "10002"
                                   : type == 47 ? "1206"
                                   : type == 16 ? "1"
                                                : "110102";
        const std::string key = "DceBattleStart type=" + std::to_string(type) + " targetID=" + target;
        const auto replies = kh::devserver::standardReplies(key);
        ASSERT_GE(replies.size(), 2u) << key;
        EXPECT_EQ(replies[1]["message"], "DseBattleInfo") << key;
        kh::msg::DseBattleStart start;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(replies[0].value("text", ""), &start)) << key;
        EXPECT_EQ(start.type(), type);
        EXPECT_EQ(start.result(), 0) << key;
        EXPECT_EQ(start.targetid(), target) << key;
        EXPECT_EQ(start.atktac().uid(), "30001") << key << ": the visitor's uid";
    }
}

// The world campaign's period is open on whatever day the world is visited.
TEST(StandardWorld, TheWorldCampaignsPeriodBeginsOnTheDayOfTheVisit) {
    const auto* rule = kh::devserver::world::standardRules()->find("DceStageList");
    ASSERT_NE(rule, nullptr);
    for (long long now : {1798502400LL, 1798502400LL + 86399, 1798502400LL + 86400 * 3 + 5}) {
        nlohmann::json state = kh::devserver::standardWorld()["state"];
        kh::msg::DceStageList request;
        request.set_type(40);
        kh::devserver::world::Exchange ex(request, state, "30001", now);
        (*rule)(ex);
        ASSERT_EQ(ex.out().size(), 1u);
        const auto* m = dynamic_cast<const kh::msg::DseStageList*>(ex.out()[0].message.get());
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->type(), 40);
        EXPECT_EQ(m->res(), 0);
        EXPECT_EQ(m->time(), (now - now % 86400) * 1000) << now;
        EXPECT_GT(m->stage_size(), 0);
    }
}

// A change merges into the standard world and then patches it: merged objects
// keep their other keys, a patch adds to a list; the file's own keys stay out.
// An elite campaign opens with the win of its normal campaign's last stage:
// the map plays the elite campaign's opening when the player completes a
// chapter, so an elite stage opened in the middle of one would open unseen.
TEST(StandardWorld, EachEliteCampaignOpensWithTheLastStageOfItsNormalCampaign) {
    namespace world = kh::devserver::world;
    std::map<int, int> lastOf;  // a normal campaign (the id's hundreds within its area) -> its last stage
    for (const auto& s : world::normalStageRows()) lastOf[s.id / 100 % 100] = s.id;
    ASSERT_FALSE(world::eliteStageRows().empty());
    for (const auto& e : world::eliteStageRows()) {
        const int campaign = e.id - 100000;
        ASSERT_TRUE(lastOf.contains(campaign)) << "elite stage " << e.id << ": no normal campaign " << campaign;
        EXPECT_EQ(e.reqStage, lastOf.at(campaign)) << "elite stage " << e.id;
    }
}

TEST(WorldChange, MergesThenPatchesTheStandardWorld) {
    const auto standard = kh::devserver::standardWorld();
    const nlohmann::json file = {
        {"extends", "standard"},
        {"levels", {30}},
        {"merge", {{"time", 1699963800}, {"state", {{"player", {{"viplevel", 3}}}}}}},
        {"patch", {{{"op", "add"}, {"path", "/state/switches/rows/-"}, {"value", {{"id", 7}}}}}}};
    nlohmann::json world;
    std::string error;
    ASSERT_TRUE(kh::devserver::changedStandardWorld(file, world, error)) << error;
    EXPECT_EQ(world["time"], 1699963800);
    EXPECT_EQ(world["state"]["player"]["viplevel"], 3);
    EXPECT_EQ(world["state"]["player"]["name"], standard["state"]["player"]["name"]) << "the record's other fields stay";
    EXPECT_EQ(world["state"]["switches"]["rows"].size(), standard["state"]["switches"]["rows"].size() + 1);
    EXPECT_EQ(world["state"]["switches"]["rows"].back()["id"], 7);
    EXPECT_FALSE(world.contains("levels"));
    EXPECT_EQ(world["rules"], "standard");
}

TEST(WorldChange, RefusesAFileThatDoesNotApply) {
    struct Case {
        const char* what;
        nlohmann::json file;
    };
    const std::vector<Case> cases = {
        {"no extends", {{"merge", {{"time", 5}}}}},
        {"another base", {{"extends", "minimal"}}},
        {"merge not an object", {{"extends", "standard"}, {"merge", {1, 2}}}},
        {"a patch on a missing path", {{"extends", "standard"}, {"patch", {{{"op", "replace"}, {"path", "/state/nowhere/x"}, {"value", 1}}}}}},
        {"a failed test", {{"extends", "standard"}, {"patch", {{{"op", "test"}, {"path", "/rules"}, {"value", "none"}}}}}},
    };
    for (const auto& c : cases) {
        nlohmann::json world;
        std::string error;
        EXPECT_FALSE(kh::devserver::changedStandardWorld(c.file, world, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

// Every world file of the repository applies to the standard world as it is
// now, and one that sets the clock lets it run.
TEST(WorldChange, EveryWorldFileApplies) {
    const std::filesystem::path dir = std::filesystem::path(kh::test::sourceDir()) / "devserver" / "worlds";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto file = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(file.is_discarded()) << entry.path() << " is not JSON";
        nlohmann::json world;
        std::string error;
        EXPECT_TRUE(kh::devserver::changedStandardWorld(file, world, error)) << entry.path() << ": " << error;
        kh::devserver::GameWorld game;
        EXPECT_TRUE(kh::devserver::GameWorld::fromJson(world, game, error)) << entry.path() << ": " << error;
        // A world set at an instant runs its clock from there: its wars' cool-downs end, its schedules move on.
        EXPECT_TRUE(game.time == 0 || game.timeRuns) << entry.path() << " stands still at " << game.time;
        ++files;
    }
    EXPECT_GT(files, 0);
}

// The parameters of the standard world's switch rows (an event's prices,
// items and editions, what its screen and its rule read), by switch id.
std::map<long long, nlohmann::json> standardSwitchParameters() {
    std::map<long long, nlohmann::json> out;
    const auto switches = kh::devserver::standardWorld()["state"]["switches"];
    for (const char* list : {"rows", "closed"})
        for (const auto& row : switches.value(list, nlohmann::json::array()))
            if (row.contains("para") && row["para"] != "") out.emplace(row.value("id", 0LL), row["para"]);
    return out;
}

// A world narrows the switch rows it sends (which, and when), never what
// they carry: a row it names without parameters keeps the standard row's,
// one it gives parameters of its own keeps them, and the rows it leaves
// alone are as they were.
TEST(WorldChange, ASwitchRowAWorldNamesKeepsItsParameters) {
    const auto paras = standardSwitchParameters();
    ASSERT_TRUE(paras.count(32) && paras.count(121)) << "the standard world prices the limited captains and the urgent dispatch";
    const nlohmann::json file = {
        {"extends", "standard"},
        {"merge", {{"state", {{"switches", {{"closed", nlohmann::json::array()},
                                            {"rows", {{{"id", 121}, {"enable", true}},
                                                      {{"id", 63}, {"para", "1"}},
                                                      {{"id", 7}}}}}}}}}},
        {"patch", {{{"op", "add"}, {"path", "/state/switches/rows/-"}, {"value", {{"id", 32}, {"start", 5}}}}}}};
    nlohmann::json world;
    std::string error;
    ASSERT_TRUE(kh::devserver::changedStandardWorld(file, world, error)) << error;
    const auto& rows = world["state"]["switches"]["rows"];
    ASSERT_EQ(rows.size(), 4u);
    const auto para = [&rows](std::size_t i) { return rows[i].value("para", nlohmann::json()); };
    EXPECT_EQ(para(0), paras.at(121)) << "a row merged bare";
    EXPECT_EQ(para(1), "1") << "a row with parameters of its own";
    EXPECT_TRUE(para(2).is_null()) << "a row the standard world gives none";
    EXPECT_EQ(para(3), paras.at(32)) << "a row patched in bare";
    EXPECT_EQ(rows[3].value("start", 0), 5) << "its own window";
}

// Every world file of the repository sends each switch row with the
// parameters the standard world gives it, or with parameters of its own.
TEST(WorldChange, NoWorldFileSendsASwitchRowWithoutItsParameters) {
    const auto paras = standardSwitchParameters();
    const std::filesystem::path dir = std::filesystem::path(kh::test::sourceDir()) / "devserver" / "worlds";
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        const auto file = nlohmann::json::parse(in, nullptr, false);
        nlohmann::json world;
        std::string error;
        ASSERT_TRUE(kh::devserver::changedStandardWorld(file, world, error)) << entry.path() << ": " << error;
        const auto& switches = world["state"]["switches"];
        for (const char* list : {"rows", "closed"})
            for (const auto& row : switches.value(list, nlohmann::json::array())) {
                const auto para = paras.find(row.value("id", 0LL));
                if (para == paras.end()) continue;
                EXPECT_TRUE(row.contains("para") && row["para"] != "")
                    << entry.path().filename() << " sends switch " << para->first << " (" << list
                    << ") without its parameters " << para->second;
            }
    }
}

// The explorer's worlds of the whole bar open every event the standard
// world keeps, those its schedule leaves closed included.
TEST(WorldChange, TheWholeBarWorldsOpenTheEventsOffTheSchedule) {
    for (const char* name : {"switches-all", "bar-full-empty"}) {
        SCOPED_TRACE(name);
        std::ifstream in(std::filesystem::path(kh::test::sourceDir()) / "devserver" / "worlds" / (std::string(name) + ".json"));
        const auto file = nlohmann::json::parse(in, nullptr, false);
        nlohmann::json world;
        std::string error;
        ASSERT_TRUE(kh::devserver::changedStandardWorld(file, world, error)) << error;
        const auto& switches = world["state"]["switches"];
        EXPECT_FALSE(switches["closed"].empty());
        EXPECT_TRUE(switches.value("everyActivity", false));
    }
}

// A commander one fight from a level (the level-up worlds' start): the won
// fight's experience (the stage row's 100) reaches level 10's 1000 and the
// pushed record carries the new level; short of it, the old one.
TEST(WorldChange, ALevelUpMarkRaisesTheLevelAtItsExperience) {
    const auto* rule = kh::devserver::world::standardRules()->find("DceBattleStart");
    ASSERT_NE(rule, nullptr);
    for (const auto& [exp, level] : std::vector<std::pair<int, int>>{{900, 10}, {800, 9}}) {
        nlohmann::json state = kh::devserver::standardWorld()["state"];
        state["player"]["level"] = 9;
        state["player"]["exp"] = exp;
        kh::msg::DceBattleStart request;
        request.set_type(1);
        request.set_targetid("110103");  // a stage with fights left
        kh::devserver::world::Exchange ex(request, state, "30001", 1798502400);
        (*rule)(ex);
        int records = 0;
        for (const auto& out : ex.out())
            if (const auto* m = dynamic_cast<const kh::msg::DseUserData*>(out.message.get())) {
                EXPECT_EQ(m->level(), level) << "from " << exp;
                ++records;
            }
        EXPECT_EQ(records, 1);
    }
}

}  // namespace
