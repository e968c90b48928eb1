// The devserver's guild rules, called as the server calls them on the
// standard world's starting state: what each request answers and what the
// next list or record shows of it.

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "Rules.h"
#include "social.pb.h"

namespace kh::test {
namespace {

using devserver::world::Exchange;
using nlohmann::json;

class GuildRules : public ::testing::Test {
protected:
    GuildRules() : state(devserver::standardWorld()["state"]) {}

    // The replies of one request, by message name and text form.
    template <class M>
    std::vector<std::pair<std::string, std::string>> ask(const std::string& text = "") {
        M q;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &q));
        const auto* rule = devserver::world::standardRules()->find(M::descriptor()->name());
        EXPECT_NE(rule, nullptr) << M::descriptor()->name();
        Exchange ex(q, state, "30001", 1800000000);
        if (rule) (*rule)(ex);
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& o : ex.out()) {
            std::string t;
            google::protobuf::TextFormat::Printer p;
            p.SetSingleLineMode(true);
            p.PrintToString(*o.message, &t);
            out.emplace_back(o.message->GetDescriptor()->name(), t);
        }
        return out;
    }
    template <class M, class R>
    R first(const std::string& text = "") {
        auto out = ask<M>(text);
        R r;
        EXPECT_EQ(out.size(), 1u);
        if (!out.empty()) google::protobuf::TextFormat::ParseFromString(out[0].second, &r);
        return r;
    }
    long long gold() const { return std::stoll(state["player"].value("gold", std::string("1250000"))); }

    json state;
};

TEST_F(GuildRules, TheDirectoryListsTheGuildsAndAnApplicationWaitsOrJoins) {
    auto list = first<msg::DceGuildList, msg::DseGuildList>("page: 1 type: 1");
    ASSERT_EQ(list.guildlist().guildlist_size(), 3);
    EXPECT_EQ(list.guildlist().guildlist(0).name(), "Iron Tide");
    EXPECT_EQ(first<msg::DceGuildData, msg::DseGuildData>().id(), "") << "the player starts in no guild";

    auto wait = first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7002\"");
    EXPECT_EQ(wait.res(), 0);
    EXPECT_FALSE(wait.isverified());
    list = first<msg::DceGuildList, msg::DseGuildList>("page: 1 type: 1");
    ASSERT_EQ(list.applylist().guildlist_size(), 1);
    EXPECT_EQ(list.applylist().guildlist(0).id(), "7002");
    EXPECT_EQ(first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7002\"").res(), 5) << "applied already";
    EXPECT_EQ(first<msg::DceGuildCancelApply, msg::DseGuildCancelApply>("uid: \"7002\"").res(), 0);
    EXPECT_EQ(first<msg::DceGuildCancelApply, msg::DseGuildCancelApply>("uid: \"7002\"").res(), 1);
    EXPECT_EQ(first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7999\"").res(), 4);

    auto joined = first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7001\"");
    EXPECT_EQ(joined.res(), 0);
    EXPECT_TRUE(joined.isverified());
    auto guild = first<msg::DceGuildData, msg::DseGuildData>();
    EXPECT_EQ(guild.id(), "7001");
    EXPECT_EQ(guild.pos(), 2);
    EXPECT_EQ(guild.membercount(), 4);
    auto members = first<msg::DceGuildMemberList, msg::DseGuildMemberList>("page: 1");
    ASSERT_EQ(members.memberlist_size(), 4);
    EXPECT_EQ(members.memberlist(3).uid(), "30001");
    EXPECT_EQ(first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7003\"").res(), 3) << "in a guild already";
    // An ordinary member may neither answer applications nor expel.
    EXPECT_EQ(first<msg::DceGuildApproval, msg::DseGuildApproval>("uid: \"40011\" type: 0").res(), 6);
    EXPECT_EQ(first<msg::DceGuildExpel, msg::DseGuildExpel>("uid: \"40003\"").res(), 6);
    EXPECT_EQ(first<msg::DceGuildQuit, msg::DseGuildQuit>().res(), 0);
    EXPECT_EQ(first<msg::DceGuildData, msg::DseGuildData>().id(), "");
    EXPECT_EQ(first<msg::DceGuildList, msg::DseGuildList>("page: 1").quittime(), 1800000000);
}

TEST_F(GuildRules, AFoundedGuildIsLedByThePlayerWhoAnswersItsApplicationsAndDismissesIt) {
    EXPECT_EQ(first<msg::DceCreateGuild, msg::DseCreateGuild>("name: \"Iron Tide\" medal: 2").res(), 4) << "name taken";
    EXPECT_EQ(first<msg::DceCreateGuild, msg::DseCreateGuild>("name: \"Sea Dogs\" medal: 2").res(), 0);
    EXPECT_EQ(gold(), 1250000 - 200000);
    EXPECT_EQ(first<msg::DceCreateGuild, msg::DseCreateGuild>("name: \"Two\" medal: 1").res(), 1);
    auto guild = first<msg::DceGuildData, msg::DseGuildData>();
    EXPECT_EQ(guild.name(), "Sea Dogs");
    EXPECT_EQ(guild.pos(), 0);
    EXPECT_EQ(guild.medal(), 2);
    auto list = first<msg::DceGuildList, msg::DseGuildList>("page: 1");
    EXPECT_EQ(list.guildlist().guildlist_size(), 4) << "the new guild stands in the directory";

    EXPECT_EQ(first<msg::DceSetVerifyOptions, msg::DseSetVerifyOptions>("option: 1").res(), 0);
    EXPECT_EQ(first<msg::DceGuildData, msg::DseGuildData>().verifyoption(), 1);
    EXPECT_EQ(first<msg::DceGuildQuit, msg::DseGuildQuit>().res(), 2) << "the leader cannot just leave";
    EXPECT_EQ(first<msg::DceGuildDismiss, msg::DseGuildDismiss>().res(), 0);
    EXPECT_EQ(first<msg::DceGuildData, msg::DseGuildData>().id(), "");
    EXPECT_EQ(first<msg::DceGuildList, msg::DseGuildList>("page: 1").guildlist().guildlist_size(), 3);
}

TEST_F(GuildRules, AnOfficerAnswersApplicationsAndExpels) {
    // The player as the deputy of Iron Tide.
    first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7001\"");
    for (auto& m : state["guild"]["directory"][0]["members"])
        if (m["uid"] == "30001") m["pos"] = 1;
    EXPECT_EQ(first<msg::DceGuildApplyList, msg::DseGuildApplyList>("page: 1").applylist_size(), 1);
    EXPECT_EQ(first<msg::DceGuildApproval, msg::DseGuildApproval>("uid: \"40011\" type: 0").res(), 0);
    EXPECT_EQ(first<msg::DceGuildApplyList, msg::DseGuildApplyList>("page: 1").applylist_size(), 0);
    EXPECT_EQ(first<msg::DceGuildMemberList, msg::DseGuildMemberList>("page: 1").memberlist_size(), 5);
    EXPECT_EQ(first<msg::DceGuildApproval, msg::DseGuildApproval>("uid: \"40011\" type: 1").res(), 3);
    EXPECT_EQ(first<msg::DceGuildExpel, msg::DseGuildExpel>("uid: \"40001\"").res(), 7) << "not the leader";
    EXPECT_EQ(first<msg::DceGuildExpel, msg::DseGuildExpel>("uid: \"40011\"").res(), 0);
    EXPECT_EQ(first<msg::DceGuildMemberList, msg::DseGuildMemberList>("page: 1").memberlist_size(), 4);
}

TEST_F(GuildRules, DonationsSpendThePlayersGoldOrGemsAndRaiseTheGuild) {
    EXPECT_EQ(first<msg::DceGuildDonate, msg::DseGuildDonate>("type: 1").res(), 1) << "in no guild";
    first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7001\"");
    const auto before = first<msg::DceGuildData, msg::DseGuildData>();
    EXPECT_EQ(first<msg::DceGuildDonate, msg::DseGuildDonate>("type: 1").res(), 0);
    EXPECT_EQ(first<msg::DceGuildDonate, msg::DseGuildDonate>("type: 3").res(), 0);
    EXPECT_EQ(gold(), 1250000 - 10000);
    EXPECT_EQ(state["player"]["cash"], 880 - 100);
    const auto after = first<msg::DceGuildData, msg::DseGuildData>();
    EXPECT_EQ(after.activepoint(), before.activepoint() + 10 + 120);
    EXPECT_EQ(after.guildpoint(), before.guildpoint() + 10 + 120);
    EXPECT_EQ(after.donatetimes(), 2);
    state["player"]["cash"] = 10;
    EXPECT_EQ(first<msg::DceGuildDonate, msg::DseGuildDonate>("type: 2").res(), 6) << "too few gems";
    EXPECT_EQ(first<msg::DceGuildDonate, msg::DseGuildDonate>("type: 9").res(), 7);

    // The guild's points pay for a science level.
    auto science = first<msg::DceGuildScienceList, msg::DseGuildScienceList>();
    ASSERT_EQ(science.levels_size(), 4);
    EXPECT_EQ(first<msg::DceUpgradeGuildScience, msg::DseUpgradeGuildScience>("id: 2").res(), 0);
    EXPECT_EQ(first<msg::DceGuildScienceList, msg::DseGuildScienceList>().levels(1), science.levels(1) + 1);
    EXPECT_EQ(first<msg::DceGuildData, msg::DseGuildData>().guildpoint(), after.guildpoint() - 50);
    EXPECT_EQ(first<msg::DceUpgradeGuildScience, msg::DseUpgradeGuildScience>("id: 9").res(), 2);
}

TEST_F(GuildRules, DiceDinnerAndCoffersCountTheirDailyUses) {
    EXPECT_EQ(first<msg::DceGuildRoller, msg::DseGuildRoller>("eventtype: 2").res(), 3) << "in no guild";
    first<msg::DceGuildApply, msg::DseGuildApply>("uid: \"7001\"");
    EXPECT_EQ(first<msg::DceGuildRoller, msg::DseGuildRoller>("eventtype: 1").usetimes(), 0);
    int points = 0;
    for (int i = 0; i < 3; ++i) {
        auto roll = first<msg::DceGuildRoller, msg::DseGuildRoller>("eventtype: 2");
        EXPECT_EQ(roll.res(), 0);
        ASSERT_EQ(roll.rollnum_size(), 3);
        points += roll.rollnum(0) + roll.rollnum(1) + roll.rollnum(2);
        EXPECT_EQ(roll.weekpoint(), points);
    }
    EXPECT_EQ(first<msg::DceGuildRoller, msg::DseGuildRoller>("eventtype: 2").res(), 1) << "no rolls left";
    EXPECT_EQ(first<msg::DceGuildRollerRank, msg::DseGuildRollerRank>().ranklist().list(0).score(), points);

    EXPECT_EQ(first<msg::DceGuildDinner, msg::DseGuildDinner>("eventtype: 1 type: 1").res(), 0);
    EXPECT_EQ(first<msg::DceGuildDinner, msg::DseGuildDinner>("eventtype: 1 type: 1").res(), 0);
    EXPECT_EQ(first<msg::DceGuildDinner, msg::DseGuildDinner>("eventtype: 1 type: 1").res(), 3);
    auto dinner = first<msg::DceGuildDinnerOpen, msg::DseGuildDinnerOpen>("ifsendaward: 2");
    EXPECT_EQ(dinner.usetimes(), 2);
    EXPECT_EQ(dinner.dinfo_size(), 2);
    EXPECT_EQ(dinner.ifsendaward(), 2);

    EXPECT_EQ(first<msg::DceGuildSalary, msg::DseGuildSalary>().result(), 0);
    EXPECT_EQ(first<msg::DceGuildSalary, msg::DseGuildSalary>().result(), 1);
    EXPECT_TRUE(first<msg::DceGuildCoffersData, msg::DseGuildCoffersData>().getsalary());
    EXPECT_EQ(first<msg::DceGuildCoffersDonate, msg::DseGuildCoffersDonate>("donatetype: 1").result(), 0);
    EXPECT_EQ(first<msg::DceGuildCoffersData, msg::DseGuildCoffersData>().construction(), 510);
    EXPECT_EQ(first<msg::DceGuildBossEnter, msg::DseGuildBossEnter>().bosstype(), 0);
}

}  // namespace
}  // namespace kh::test
