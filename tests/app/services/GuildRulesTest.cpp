// The devserver's guild rules, called as the server calls them on the
// standard world's starting state: what each request answers and what the
// next list or record shows of it.

#include <gtest/gtest.h>

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "Rules.h"
#include "battle.pb.h"
#include "login.pb.h"
#include "social.pb.h"

namespace kh::test {
namespace {

using devserver::world::Exchange;
using nlohmann::json;

// Each test runs on its own fixture object and so on a fresh copy of the starting state. Inside
// one test the requests build on each other: a rule run through `answer` or `replies` changes
// `state`, and the next request reads what it left. The order of the lines in a test therefore
// matters. Where no request brings about the needed situation, a test edits `state` directly.
class GuildRules : public ::testing::Test {
protected:
    // Parentheses matter here: initialising a nlohmann json value with braces can wrap the source
    // in a one-element array, and then lookups such as state["player"] would fail.
    GuildRules() : state(devserver::standardWorld()["state"]) {}

    // Builds a request from protobuf text format, so field names in the text must match the
    // message definition exactly. Leaving the text out gives a request with no field set.
    template <class M>
    static M req(const std::string& text = "") {
        M q;
        // A failed parse is recorded with its text but does not stop the test; the request still
        // goes out with whatever was parsed.
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &q)) << text;
        return q;
    }
    // A fixed clock in Unix seconds, so that times in replies can be compared exactly. Tests that
    // need a later moment pass their own `now` to `answer`.
    static constexpr long long kNow = 1800000000;
    // The one reply of a request, as the rule of its name answers it on this state (at `now`).
    template <class R>
    R answer(const google::protobuf::Message& q, long long now = kNow) {
        // The rule is looked up by the short message name, for example "DceGuildList", without its
        // package. R plays no part in the lookup; it only says which reply is expected.
        const auto* rule = devserver::world::standardRules()->find(q.GetDescriptor()->name());
        EXPECT_NE(rule, nullptr) << q.GetDescriptor()->name();
        // The exchange works on the fixture's own state, which is how an application made by one
        // call shows up in the list asked for by the next. "30001" is the player's uid, the one
        // tests look for in member lists.
        Exchange ex(q, state, "30001", now);
        if (rule) (*rule)(ex);
        R r;
        // Exactly one reply is required. Requests that push further messages, such as a donation
        // or a guild mail, have to go through `replies` instead.
        EXPECT_EQ(ex.out().size(), 1u) << q.GetDescriptor()->name();
        if (!ex.out().empty()) {
            // The names are compared first because CopyFrom needs both messages to be of the same
            // type; a mismatch is then reported by name before the copy is tried.
            EXPECT_EQ(ex.out()[0].message->GetDescriptor()->name(), R::descriptor()->name());
            r.CopyFrom(*ex.out()[0].message);
        }
        // With no reply this is a default message whose res() reads 0, the same as success. The
        // count expectation above is what marks the test as failed in that case.
        return r;
    }
    // Every reply of a request, by name, with the first reply of name `first` copied into it.
    template <class R>
    std::vector<std::string> replies(const google::protobuf::Message& q, R* first = nullptr) {
        // A missing rule is not reported here as it is in `answer`: the result is then an empty
        // list, and the caller's comparison has to catch it.
        const auto* rule = devserver::world::standardRules()->find(q.GetDescriptor()->name());
        Exchange ex(q, state, "30001", 1800000000);
        if (rule) (*rule)(ex);
        std::vector<std::string> names;
        for (const auto& o : ex.out()) {
            names.push_back(o.message->GetDescriptor()->name());
            // The name has just been pushed, so size 1 means this is the very first reply. `first`
            // is filled only if that reply is an R; an R further down the sequence is not copied,
            // and `first` keeps whatever it held before.
            if (first && names.back() == R::descriptor()->name() && names.size() == 1) first->CopyFrom(*o.message);
        }
        return names;
    }
    // Gold is kept in the state as a decimal string, hence stoll; if the key is absent the
    // starting amount is assumed. A number stored under "gold" would make value() throw. Gems,
    // under "cash", are compared and set as plain numbers.
    long long gold() const { return std::stoll(state["player"].value("gold", std::string("1250000"))); }

    json state;
};

TEST_F(GuildRules, TheDirectoryListsTheGuildsAndAnApplicationWaitsOrJoins) {
    auto list = answer<msg::DseGuildList>(req<msg::DceGuildList>("page: 1 type: 1"));
    // ASSERT rather than EXPECT, because the next line indexes into the list and must not run on
    // an empty one.
    ASSERT_EQ(list.guildlist().guildlist_size(), 3);
    EXPECT_EQ(list.guildlist().guildlist(0).name(), "Iron Tide");
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>()).id(), "") << "the player starts in no guild";

    // res 0 only says that the application was accepted. `isverified` tells the two outcomes
    // apart: false leaves it waiting, as here, and true admits the player at once, as with 7001
    // below.
    auto wait = answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7002\""));
    EXPECT_EQ(wait.res(), 0);
    EXPECT_FALSE(wait.isverified());
    // Replies are copies, so the list has to be asked for again to see the application.
    list = answer<msg::DseGuildList>(req<msg::DceGuildList>("page: 1 type: 1"));
    ASSERT_EQ(list.applylist().guildlist_size(), 1);
    EXPECT_EQ(list.applylist().guildlist(0).id(), "7002");
    EXPECT_EQ(answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7002\"")).res(), 5) << "applied already";
    EXPECT_EQ(answer<msg::DseGuildCancelApply>(req<msg::DceGuildCancelApply>("uid: \"7002\"")).res(), 0);
    // The first cancel removed the application, so the second finds nothing to withdraw and
    // answers 1.
    EXPECT_EQ(answer<msg::DseGuildCancelApply>(req<msg::DceGuildCancelApply>("uid: \"7002\"")).res(), 1);
    EXPECT_EQ(answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7999\"")).res(), 4);

    auto joined = answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    EXPECT_EQ(joined.res(), 0);
    EXPECT_TRUE(joined.isverified());
    auto guild = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    EXPECT_EQ(guild.id(), "7001");
    // Positions run 0 for the leader, 1 for the deputy and 2 for an ordinary member; someone who
    // joins by application starts at 2.
    EXPECT_EQ(guild.pos(), 2);
    EXPECT_EQ(guild.membercount(), 4);
    auto members = answer<msg::DseGuildMemberList>(req<msg::DceGuildMemberList>("page: 1"));
    ASSERT_EQ(members.memberlist_size(), 4);
    // The player is last of the four, so a new member is appended after the existing ones.
    EXPECT_EQ(members.memberlist(3).uid(), "30001");
    // A commander's record pushed after the admission (the oil's refresh) keeps the membership.
    EXPECT_TRUE(answer<msg::DseUserData>(req<msg::DceUpdateOil>()).haveguild());
    EXPECT_EQ(answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7003\"")).res(), 3) << "in a guild already";
    // An ordinary member may neither answer applications nor expel.
    EXPECT_EQ(answer<msg::DseGuildApproval>(req<msg::DceGuildApproval>("uid: \"40011\" type: 0")).res(), 6);
    EXPECT_EQ(answer<msg::DseGuildExpel>(req<msg::DceGuildExpel>("uid: \"40003\"")).res(), 6);
    EXPECT_EQ(answer<msg::DseGuildQuit>(req<msg::DceGuildQuit>()).res(), 0);
    EXPECT_FALSE(answer<msg::DseUserData>(req<msg::DceUpdateOil>()).haveguild()) << "and the record follows a quit";
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>()).id(), "");
    // The quit was made at `kNow`, and the directory reports that moment back.
    EXPECT_EQ(answer<msg::DseGuildList>(req<msg::DceGuildList>("page: 1")).quittime(), 1800000000);
}

TEST_F(GuildRules, AFoundedGuildIsLedByThePlayerWhoAnswersItsApplicationsAndDismissesIt) {
    EXPECT_EQ(answer<msg::DseCreateGuild>(req<msg::DceCreateGuild>("name: \"Iron Tide\" medal: 2")).res(), 4) << "name taken";
    EXPECT_EQ(answer<msg::DseCreateGuild>(req<msg::DceCreateGuild>("name: \"Sea Dogs\" medal: 2")).res(), 0);
    EXPECT_EQ(gold(), 1250000) << "the founding takes no gold it never showed";
    // The refusal for a taken name left the player free to found a guild; now that one exists, a
    // second founding answers 1, whatever the name.
    EXPECT_EQ(answer<msg::DseCreateGuild>(req<msg::DceCreateGuild>("name: \"Two\" medal: 1")).res(), 1);
    auto guild = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    EXPECT_EQ(guild.name(), "Sea Dogs");
    EXPECT_EQ(guild.pos(), 0);
    EXPECT_EQ(guild.medal(), 2);
    auto list = answer<msg::DseGuildList>(req<msg::DceGuildList>("page: 1"));
    EXPECT_EQ(list.guildlist().guildlist_size(), 4) << "the new guild stands in the directory";

    EXPECT_EQ(answer<msg::DseSetVerifyOptions>(req<msg::DceSetVerifyOptions>("option: 1")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>()).verifyoption(), 1);
    EXPECT_EQ(answer<msg::DseGuildQuit>(req<msg::DceGuildQuit>()).res(), 2) << "the leader cannot just leave";
    // A dismissal is pending for a day: the guild stands, and the leader may withdraw it.
    EXPECT_EQ(answer<msg::DseGuildDismissCancel>(req<msg::DceGuildDismissCancel>()).res(), 2) << "none pending";
    EXPECT_EQ(answer<msg::DseGuildDismiss>(req<msg::DceGuildDismiss>()).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildDismiss>(req<msg::DceGuildDismiss>()).res(), 2) << "already pending";
    guild = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    EXPECT_EQ(guild.name(), "Sea Dogs");
    // One day is 24 * 3600 = 86400 seconds, so the due time is 1800086400.
    EXPECT_EQ(guild.dismisstime(), kNow + 24 * 3600);
    EXPECT_EQ(answer<msg::DseGuildDismissCancel>(req<msg::DceGuildDismissCancel>()).res(), 0);
    // The question is put at the very second the withdrawn dismissal would have fallen due, so a
    // leftover due time would show up here.
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>(), kNow + 24 * 3600).dismisstime(), 0)
        << "a withdrawn dismissal never takes effect";
    // Dismissed again: a day later the guild is gone.
    EXPECT_EQ(answer<msg::DseGuildDismiss>(req<msg::DceGuildDismiss>()).res(), 0);
    // The two sides of the limit: at 86399 seconds the guild still stands, and at 86400 it is
    // gone, so the due second itself already counts.
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>(), kNow + 24 * 3600 - 1).name(), "Sea Dogs");
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>(), kNow + 24 * 3600).id(), "");
    // This request runs at `kNow` again, before the due time, and still counts three guilds: the
    // removal was written to the state and is not worked out anew from the clock.
    EXPECT_EQ(answer<msg::DseGuildList>(req<msg::DceGuildList>("page: 1")).guildlist().guildlist_size(), 3);
}

TEST_F(GuildRules, AnOfficerAnswersApplicationsAndExpels) {
    // The player as the deputy of Iron Tide.
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    // Entry 0 of the directory is Iron Tide. The member is found by uid, not by index, and `auto&`
    // is needed so that the new position lands in the state and not in a copy.
    for (auto& m : state["guild"]["directory"][0]["members"])
        if (m["uid"] == "30001") m["pos"] = 1;
    EXPECT_EQ(answer<msg::DseGuildApplyList>(req<msg::DceGuildApplyList>("page: 1")).applylist_size(), 1);
    // Type 0 admits the applicant: the one waiting application disappears and the members go from
    // four to five.
    EXPECT_EQ(answer<msg::DseGuildApproval>(req<msg::DceGuildApproval>("uid: \"40011\" type: 0")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildApplyList>(req<msg::DceGuildApplyList>("page: 1")).applylist_size(), 0);
    EXPECT_EQ(answer<msg::DseGuildMemberList>(req<msg::DceGuildMemberList>("page: 1")).memberlist_size(), 5);
    // The application was used up by the approval, so a second answer to it finds none, whatever
    // its type.
    EXPECT_EQ(answer<msg::DseGuildApproval>(req<msg::DceGuildApproval>("uid: \"40011\" type: 1")).res(), 3);
    EXPECT_EQ(answer<msg::DseGuildExpel>(req<msg::DceGuildExpel>("uid: \"40001\"")).res(), 7) << "not the leader";
    // The member just admitted can be expelled by a deputy, which brings the count back from five
    // to four.
    EXPECT_EQ(answer<msg::DseGuildExpel>(req<msg::DceGuildExpel>("uid: \"40011\"")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildMemberList>(req<msg::DceGuildMemberList>("page: 1")).memberlist_size(), 4);
}

TEST_F(GuildRules, TheLeaderAppointsHandsOverLevelsAndSetsTheGuildsTexts) {
    answer<msg::DseCreateGuild>(req<msg::DceCreateGuild>("name: \"Sea Dogs\" medal: 1"));
    // Two members join the new guild through the world's own list.
    auto& members = state["guild"]["directory"][3]["members"];
    // `members` is an array, so the braced pairs become one new object in it. Position 2 makes the
    // newcomer an ordinary member who can be appointed.
    members.push_back({{"uid", "50001"}, {"name", "Bosun"}, {"level", 10}, {"pos", 2}});
    members.push_back({{"uid", "50002"}, {"name", "Gunner"}, {"level", 9}, {"pos", 2}});
    EXPECT_EQ(answer<msg::DseGuildSetDeputy>(req<msg::DceGuildSetDeputy>("uid: \"50001\"")).res(), 0);
    // 50001 still holds the post, so a second appointment is refused, not swapped in. Firing works
    // once; repeated, it answers 1 because 50001 is no longer deputy.
    EXPECT_EQ(answer<msg::DseGuildSetDeputy>(req<msg::DceGuildSetDeputy>("uid: \"50002\"")).res(), 4) << "one deputy";
    EXPECT_EQ(answer<msg::DseGuildFireDeputy>(req<msg::DceGuildFireDeputy>("uid: \"50001\"")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildFireDeputy>(req<msg::DceGuildFireDeputy>("uid: \"50001\"")).res(), 1);
    EXPECT_EQ(answer<msg::DseModifyNotify>(req<msg::DceModifyNotify>("notify: \"Sail at dawn\"")).res(), 0);
    // `delcartion` is the field's spelling in the request message, and the text parser accepts no
    // other. The guild record read back below spells it `declaration`.
    EXPECT_EQ(answer<msg::DseModifyDeclaration>(req<msg::DceModifyDeclaration>("delcartion: \"Pirates welcome\"")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildSetMedal>(req<msg::DceGuildSetMedal>("id: 4")).res(), 0);
    EXPECT_EQ(answer<msg::DseRenameGuild>(req<msg::DceRenameGuild>("name: \"Sea Wolves\"")).res(), 0);
    auto guild = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    EXPECT_EQ(guild.notify(), "Sail at dawn");
    EXPECT_EQ(guild.declaration(), "Pirates welcome");
    EXPECT_EQ(guild.medal(), 4);
    EXPECT_EQ(guild.name(), "Sea Wolves");
    EXPECT_EQ(answer<msg::DseGuildUpgrade>(req<msg::DceGuildUpgrade>()).res(), 4) << "no experience yet";
    // Experience is written straight into the state so that the same request, refused with 4 a
    // moment ago, now goes through and takes the guild to level 2.
    state["guild"]["directory"][3]["exp"] = 1000;
    EXPECT_EQ(answer<msg::DseGuildUpgrade>(req<msg::DceGuildUpgrade>()).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>()).level(), 2);
    msg::DseGuildMail mailed;
    // Two replies are expected, so `answer` would fail here. `mailed` is filled because
    // DseGuildMail comes first.
    EXPECT_EQ(replies(req<msg::DceGuildMail>("text: \"Muster!\""), &mailed),
              (std::vector<std::string>{"DseGuildMail", "DseAddMail"}))
        << "the leader, a member, finds the mail in the mailbox";
    EXPECT_EQ(mailed.result(), 0);
    EXPECT_EQ(answer<msg::DseGuildDemise>(req<msg::DceGuildDemise>("uid: \"50002\"")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>()).pos(), 2) << "the old leader is a member now";
    // The same request succeeded while the player led the guild; as an ordinary member they now
    // get 6.
    EXPECT_EQ(answer<msg::DseGuildUpgrade>(req<msg::DceGuildUpgrade>()).res(), 6);
    // Handing over the lead is what makes this possible: a leader who tries to quit is refused
    // with 2.
    EXPECT_EQ(answer<msg::DseGuildQuit>(req<msg::DceGuildQuit>()).res(), 0);
}

TEST_F(GuildRules, DonationsSpendThePlayersGoldOrGemsAndRaiseTheGuild) {
    EXPECT_EQ(answer<msg::DseGuildDonate>(req<msg::DceGuildDonate>("type: 1")).res(), 1) << "in no guild";
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    // A snapshot to measure against, so the gains below are checked as differences and do not
    // depend on the guild's starting points.
    const auto before = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    // A donation made: the commander's record with what it took, then the answer.
    for (const char* type : {"type: 1", "type: 3"})
        EXPECT_EQ(replies<msg::DseGuildDonate>(req<msg::DceGuildDonate>(type)), (std::vector<std::string>{"DseUserData", "DseGuildDonate"}))
            << type;
    // The two donations together cost 10000 gold and 100 gems, leaving 1240000 and 780. Both point
    // counters rise by the same sum, 10 + 120 = 130.
    EXPECT_EQ(gold(), 1250000 - 10000);
    EXPECT_EQ(state["player"]["cash"], 880 - 100);
    const auto after = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    EXPECT_EQ(after.activepoint(), before.activepoint() + 10 + 120);
    EXPECT_EQ(after.guildpoint(), before.guildpoint() + 10 + 120);
    EXPECT_EQ(after.donatetimes(), 2);
    // Gems are cut to 10 so that a valid donation type fails on price alone; the unknown type 9
    // gets a different code.
    state["player"]["cash"] = 10;
    EXPECT_EQ(answer<msg::DseGuildDonate>(req<msg::DceGuildDonate>("type: 2")).res(), 6) << "too few gems";
    EXPECT_EQ(answer<msg::DseGuildDonate>(req<msg::DceGuildDonate>("type: 9")).res(), 7);

    // The guild's points pay for a science level.
    auto science = answer<msg::DseGuildScienceList>(req<msg::DceGuildScienceList>());
    ASSERT_EQ(science.levels_size(), 4);
    EXPECT_EQ(answer<msg::DseUpgradeGuildScience>(req<msg::DceUpgradeGuildScience>("id: 2")).res(), 0);
    // Science ids count from 1 while the list counts from 0, so id 2 is levels(1).
    EXPECT_EQ(answer<msg::DseGuildScienceList>(req<msg::DceGuildScienceList>()).levels(1), science.levels(1) + 1);
    // The level cost 50 points. `after` is still the right base because the two refused donations
    // in between added nothing.
    EXPECT_EQ(answer<msg::DseGuildData>(req<msg::DceGuildData>()).guildpoint(), after.guildpoint() - 50);
    EXPECT_EQ(answer<msg::DseUpgradeGuildScience>(req<msg::DceUpgradeGuildScience>("id: 9")).res(), 2);
}

TEST_F(GuildRules, DiceDinnerAndCoffersCountTheirDailyUses) {
    EXPECT_EQ(answer<msg::DseGuildRoller>(req<msg::DceGuildRoller>("eventtype: 2")).res(), 3) << "in no guild";
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    // Event type 1 only asks for the state and uses up no roll; type 2 throws the dice. That is
    // why three throws are still left for the loop.
    EXPECT_EQ(answer<msg::DseGuildRoller>(req<msg::DceGuildRoller>("eventtype: 1")).usetimes(), 0);
    int points = 0;
    for (int i = 0; i < 3; ++i) {
        auto roll = answer<msg::DseGuildRoller>(req<msg::DceGuildRoller>("eventtype: 2"));
        EXPECT_EQ(roll.res(), 0);
        ASSERT_EQ(roll.rollnum_size(), 3);
        points += roll.rollnum(0) + roll.rollnum(1) + roll.rollnum(2);
        // The week's points are a running total: throws of 2, 3, 4 and then 5, 1, 1 would report 9
        // and then 16.
        EXPECT_EQ(roll.weekpoint(), points);
    }
    EXPECT_EQ(answer<msg::DseGuildRoller>(req<msg::DceGuildRoller>("eventtype: 2")).res(), 1) << "no rolls left";
    // The player's total has to head the ranking, since only the first entry is compared.
    EXPECT_EQ(answer<msg::DseGuildRollerRank>(req<msg::DceGuildRollerRank>()).ranklist().list(0).score(), points);

    EXPECT_EQ(answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 1 type: 1")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 1 type: 1")).res(), 0);
    // Two dinners a day may be laid; the third is refused and adds nothing, as the two uses and
    // two dinners below show.
    EXPECT_EQ(answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 1 type: 1")).res(), 3);
    auto dinner = answer<msg::DseGuildDinnerOpen>(req<msg::DceGuildDinnerOpen>("ifsendaward: 2"));
    EXPECT_EQ(dinner.usetimes(), 2);
    EXPECT_EQ(dinner.dinfo_size(), 2);
    EXPECT_EQ(dinner.ifsendaward(), 2);

    EXPECT_EQ(answer<msg::DseGuildSalary>(req<msg::DceGuildSalary>()).result(), 0);
    // The salary is paid once; asking again answers 1, and the coffers then report it as taken.
    EXPECT_EQ(answer<msg::DseGuildSalary>(req<msg::DceGuildSalary>()).result(), 1);
    EXPECT_TRUE(answer<msg::DseGuildCoffersData>(req<msg::DceGuildCoffersData>()).getsalary());
    EXPECT_EQ(answer<msg::DseGuildCoffersDonate>(req<msg::DceGuildCoffersDonate>("donatetype: 1")).result(), 0);
    EXPECT_EQ(answer<msg::DseGuildCoffersData>(req<msg::DceGuildCoffersData>()).construction(), 510);
    // Boss type 0 means that no boss is running.
    EXPECT_EQ(answer<msg::DseGuildBossEnter>(req<msg::DceGuildBossEnter>()).bosstype(), 0);
}

// A laid dinner is joined by its id; a dinner that is not laid is over; its
// host, already at the table, takes no second seat and none of the day's
// dinners by joining it; the day's dinners used, nothing more is laid or joined.
TEST_F(GuildRules, ALaidDinnerIsJoinedByItsId) {
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    const auto laid = answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 1 type: 1"));
    ASSERT_EQ(laid.res(), 0);
    EXPECT_EQ(answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 2 dinnerid: \"d9\"")).res(), 4);
    // The id comes from the reply to the laying, so the test does not depend on how ids are
    // formed.
    const auto joined = answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 2 dinnerid: \"" + laid.dinnerid() + "\""));
    EXPECT_EQ(joined.res(), 0);
    EXPECT_EQ(joined.dinnerid(), laid.dinnerid());
    // This local `state` is the reply and hides the fixture's member of that name in this test;
    // `answer` still works on the member.
    const auto state = answer<msg::DseGuildDinnerOpen>(req<msg::DceGuildDinnerOpen>("ifsendaward: 1"));
    EXPECT_EQ(state.usetimes(), 1) << "the host's join uses none of the day's dinners";
    ASSERT_EQ(state.dinfo_size(), 1);
    EXPECT_EQ(state.dinfo(0).num(), 1);
    // The guests of the dinner the commander is at: the commander, its host, once.
    ASSERT_EQ(state.pinfo_size(), 1);
    // Checked first because two empty uids would also be equal in the next comparison.
    EXPECT_FALSE(state.openuid().empty());
    EXPECT_EQ(state.pinfo(0).uid(), state.openuid());
    ASSERT_EQ(answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 1 type: 1")).res(), 0);
    // The same join answered 0 earlier. With both dinners of the day used, the daily count is what
    // decides, even for a host already seated at that table.
    EXPECT_EQ(answer<msg::DseGuildDinner>(req<msg::DceGuildDinner>("eventtype: 2 dinnerid: \"" + laid.dinnerid() + "\"")).res(), 3)
        << "no dinners left today";
}

// The guild boss: a commander opens one, each attack takes its hit points
// down and is ranked, the killing blow pushes the notice and ends the boss.
TEST_F(GuildRules, TheGuildBossOpensTakesAttacksAndDies) {
    // Type 19 is the battle against the guild boss. A battle that starts sends several messages,
    // so these calls go through `replies`.
    auto battle = [](int type) { return req<msg::DceBattleStart>("type: " + std::to_string(type) + " targetID: \"1\""); };
    EXPECT_EQ(answer<msg::DseGuildBossOpen>(req<msg::DceGuildBossOpen>("bosstype: 1")).res(), 1) << "no guild";
    msg::DseBattleStart start;
    replies(battle(19), &start);
    EXPECT_EQ(start.result(), 21) << "no guild";

    answer<msg::DseCreateGuild>(req<msg::DceCreateGuild>("name: \"Sea Dogs\" medal: 1"));
    // `start` is reused: CopyFrom clears it first, so no field of the earlier reply survives. The
    // differing codes, 21 without a guild and 20 without a boss, also show that it was filled
    // anew.
    replies(battle(19), &start);
    EXPECT_EQ(start.result(), 20) << "no boss running";
    EXPECT_TRUE(answer<msg::DseGuildBossRank>(req<msg::DceGuildBossRank>()).ranklist().list().empty());

    auto opened = answer<msg::DseGuildBossOpen>(req<msg::DceGuildBossOpen>("bosstype: 1"));
    ASSERT_EQ(opened.res(), 0);
    // Hit points and damage travel as decimal strings, so they are compared as text.
    EXPECT_EQ(opened.guildbossinfo().bosscurrentblood(), "100000");
    EXPECT_EQ(answer<msg::DseGuildBossOpen>(req<msg::DceGuildBossOpen>("bosstype: 2")).res(), 4) << "one runs already";
    auto enter = answer<msg::DseGuildBossEnter>(req<msg::DceGuildBossEnter>());
    EXPECT_EQ(enter.bosstype(), 1);
    EXPECT_EQ(enter.iscommander(), 1);
    EXPECT_EQ(enter.opendnum(), 1);

    const auto names = replies(battle(19), &start);
    EXPECT_EQ(start.result(), 0);
    EXPECT_EQ(start.type(), 19);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[1], "DseBattleInfo");
    enter = answer<msg::DseGuildBossEnter>(req<msg::DceGuildBossEnter>());
    // The first attack did 12000 damage: 100000 - 12000 = 88000. The ranking shows the same 12000
    // as the player's score.
    EXPECT_EQ(enter.guildbossinfo().bosscurrentblood(), "88000");
    EXPECT_EQ(enter.guildbossinfo().acktimes(), 1);
    auto rank = answer<msg::DseGuildBossRank>(req<msg::DceGuildBossRank>());
    ASSERT_EQ(rank.ranklist().list_size(), 1);
    EXPECT_EQ(rank.ranklist().list(0).dmg(), "12000");
    EXPECT_EQ(rank.damagescore(), "12000");

    std::vector<std::string> last;
    // Eight more attacks after the first. At 12000 each, eight in all make 96000 and leave 4000,
    // so the ninth is the one that kills. Only the last round's replies are kept, and the notice
    // must come at their end.
    for (int i = 0; i < 8; ++i) last = replies<msg::DseBattleStart>(battle(19));
    EXPECT_EQ(last.back(), "DseGuildBossKilledInfo") << "the ninth attack kills it";
    EXPECT_EQ(answer<msg::DseGuildBossEnter>(req<msg::DceGuildBossEnter>()).bosstype(), 0);
    EXPECT_EQ(replies<msg::DseBattleStart>(battle(1)).front(), "DseBattleStart") << "other battles pass on";
}

// Only a commander or a deputy opens a boss.
TEST_F(GuildRules, AGuildBossIsOpenedByACommanderOnly) {
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    // Makes sure that the player really is an ordinary member, so the 3 below comes from the
    // missing rank. No guild would answer 1, and a boss already running 4.
    ASSERT_EQ(answer<msg::DseGuildBossEnter>(req<msg::DceGuildBossEnter>()).iscommander(), 0);
    EXPECT_EQ(answer<msg::DseGuildBossOpen>(req<msg::DceGuildBossOpen>("bosstype: 1")).res(), 3);
}

TEST_F(GuildRules, ACommanderInvitesAPlayerOutsideAGuildAndBuysGiftsWithGuildPoints) {
    EXPECT_EQ(answer<msg::DseGuildInvite>(req<msg::DceGuildInvite>("uid: \"50001\"")).res(), 1) << "in no guild";
    EXPECT_EQ(answer<msg::DseGuildBuyGift>(req<msg::DceGuildBuyGift>("type: 1")).res(), 1) << "in no guild";
    // An ordinary member of Iron Tide (300 guild points).
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    EXPECT_EQ(answer<msg::DseGuildInvite>(req<msg::DceGuildInvite>("uid: \"50001\"")).res(), 2) << "not a commander";
    for (auto& m : state["guild"]["directory"][0]["members"])
        if (m["uid"] == "30001") m["pos"] = 1;  // now a deputy
    EXPECT_EQ(answer<msg::DseGuildInvite>(req<msg::DceGuildInvite>("uid: \"40021\"")).res(), 3) << "already in a guild";
    EXPECT_EQ(answer<msg::DseGuildInvite>(req<msg::DceGuildInvite>("uid: \"50001\"")).res(), 0);
    // The order matters: this purchase leaves too few points for the gift of type 1 asked for
    // next.
    EXPECT_EQ(answer<msg::DseGuildBuyGift>(req<msg::DceGuildBuyGift>("type: 2")).res(), 0);
    EXPECT_EQ(answer<msg::DseGuildBuyGift>(req<msg::DceGuildBuyGift>("type: 1")).res(), 3) << "the points are spent";
    // The points are already too low at this stage, yet the answer is 2 and not 3, so an unknown
    // gift is recognised before the price is looked at.
    EXPECT_EQ(answer<msg::DseGuildBuyGift>(req<msg::DceGuildBuyGift>("type: 9")).res(), 2) << "no such gift";
    // A deputy is refused for rank with 1; a leader with no dismissal pending gets 2.
    EXPECT_EQ(answer<msg::DseGuildDismissCancel>(req<msg::DceGuildDismissCancel>()).res(), 1) << "not the leader";
}

TEST_F(GuildRules, TheOwnApplicationsListTheGuildsAppliedTo) {
    EXPECT_EQ(answer<msg::DseApplyList>(req<msg::DceApplyList>()).guildlist().guildlist_size(), 0);
    // Guild 7002 leaves applications waiting, so there is something to list; 7001 would have
    // admitted the player at once.
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7002\""));
    const auto own = answer<msg::DseApplyList>(req<msg::DceApplyList>());
    ASSERT_EQ(own.guildlist().guildlist_size(), 1);
    EXPECT_EQ(own.guildlist().guildlist(0).id(), "7002");
}

TEST_F(GuildRules, TheLeadersSettingsRefuseAMemberABadTextAndATakenName) {
    // The text is placed between quotes in the request as it is, so a quote or backslash in it
    // would break the parse. The same holds for `rename`.
    const auto notice = [this](const std::string& text) {
        return answer<msg::DseModifyNotify>(req<msg::DceModifyNotify>("notify: \"" + text + "\"")).res();
    };
    const auto medal = [this](int id) {
        return answer<msg::DseGuildSetMedal>(req<msg::DceGuildSetMedal>("id: " + std::to_string(id))).res();
    };
    const auto rename = [this](const std::string& name) {
        return answer<msg::DseRenameGuild>(req<msg::DceRenameGuild>("name: \"" + name + "\"")).res();
    };
    EXPECT_EQ(notice("Sail at dawn"), 1) << "no guild";
    EXPECT_EQ(rename("Sea Dogs"), 2) << "no guild";
    // An ordinary member of Iron Tide may change none of them.
    answer<msg::DseGuildApply>(req<msg::DceGuildApply>("uid: \"7001\""));
    EXPECT_EQ(notice("Sail at dawn"), 2);
    // The refusal codes belong to each request: an ordinary member gets 1 for the emblem but 2 for
    // the notice and the name.
    EXPECT_EQ(medal(4), 1);
    EXPECT_EQ(rename("Sea Dogs"), 2);
    answer<msg::DseGuildQuit>(req<msg::DceGuildQuit>());
    answer<msg::DseCreateGuild>(req<msg::DceCreateGuild>("name: \"Sea Dogs\" medal: 1"));
    // The calls run while the array is being built, in the order written, so every request is done
    // before the first comparison. That order fixes the final state: the last accepted notice,
    // emblem and name are the ones read back below. The name limit counts characters and not
    // bytes: twelve characters of three bytes make 36 bytes and pass, while thirteen plain letters
    // fail.
    const struct {
        const char* what;
        int res;
        int expected;
    } cases[] = {
        {"empty notice", notice(""), 3},
        {"notice of 61 characters", notice(std::string(61, 'a')), 4},
        {"notice of 60 characters", notice(std::string(60, 'a')), 0},
        {"emblem 0", medal(0), 2},
        {"emblem 9", medal(9), 2},
        {"emblem 8", medal(8), 0},
        {"empty name", rename(""), 1},
        {"name of 13 characters", rename("ThirteenChars"), 1},
        {"another guild's name", rename("Iron Tide"), 3},
        {"its own name", rename("Sea Dogs"), 0},
        {"twelve characters of three bytes", rename("\xe6\xb5\xb7\xe7\x8b\xbc\xe5\x9b\xa2\xe6\xb5\xb7\xe7\x8b\xbc\xe5\x9b\xa2"
                                                    "\xe6\xb5\xb7\xe7\x8b\xbc\xe5\x9b\xa2\xe6\xb5\xb7\xe7\x8b\xbc\xe5\x9b\xa2"), 0},
        {"a free name", rename("Sea Wolves"), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.res, c.expected) << c.what;
    auto guild = answer<msg::DseGuildData>(req<msg::DceGuildData>());
    // Three refused and one accepted notice, emblem or name follow no common order, so the final
    // record confirms that the accepted values are what stayed.
    EXPECT_EQ(guild.notify(), std::string(60, 'a'));
    EXPECT_EQ(guild.medal(), 8);
    EXPECT_EQ(guild.name(), "Sea Wolves");
    EXPECT_EQ(guild.pos(), 0);
}

}  // namespace
}  // namespace kh::test
