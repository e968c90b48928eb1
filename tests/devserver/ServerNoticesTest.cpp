// What the standard world pushes without being asked: after the login burst
// the award list while awards wait, a notice of each report kind with an
// unread report and the welcome-back offer of a returning commander; the
// first-time notice of a feature when a level-up reaches its level. Each only
// where the account's state says so, and each first-time notice once.

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "StandardAccount.h"
#include "world/StateKit.h"
#include "world/LevelRows.h"
#include "bag.pb.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "festival.pb.h"
#include "login.pb.h"

namespace {

namespace msg = kh::msg;
using kh::test::Account;
using kh::devserver::world::kLevelExp;

// The unasked messages (by name) a request brings, and whether each waits.
struct Pushed {
    std::string name;
    double delay;
    std::shared_ptr<google::protobuf::Message> message;
};
std::vector<Pushed> pushedBy(Account& a, const google::protobuf::Message& q) {
    std::vector<Pushed> out;
    for (auto& o : a.exchange(q)) out.push_back({o.message->GetDescriptor()->name(), o.delay, o.message});
    return out;
}
std::vector<Pushed> login(Account& a) { return pushedBy(a, msg::DceUserData()); }

// The count of an item the bag list shows.
int held(Account& a, int id) {
    const auto bag = a.answer<msg::DsePropList>(msg::DcePropList());
    for (const auto& p : bag.proplist())
        if (p.id() == id) return p.count();
    return 0;
}

const Pushed* find(const std::vector<Pushed>& out, const std::string& name) {
    for (const auto& p : out)
        if (p.name == name) return &p;
    return nullptr;
}
int count(const std::vector<Pushed>& out, const std::string& name) {
    return static_cast<int>(std::count_if(out.begin(), out.end(), [&](const Pushed& p) { return p.name == name; }));
}

TEST(ServerNotices, TheStandardAccountsLoginBringsItsWaitingAwardAndNothingElseUnasked) {
    Account a;
    const auto out = login(a);
    const auto* awards = find(out, "DseAwardCenter");
    ASSERT_NE(awards, nullptr) << "an award waits in the standard world";
    EXPECT_GT(awards->delay, 0) << "after the login burst";
    const auto& list = static_cast<const msg::DseAwardCenter&>(*awards->message);
    ASSERT_EQ(list.awardlist_size(), 1);
    EXPECT_EQ(list.awardlist(0).id(), "a1");
    for (const char* none : {"DseBattleRecordNotify", "DseUserComeBack", "DseSeikoSysFirstFlag",
                             "DseOwnedPaperFirstFlag", "DseTalentSysFirstFlag"})
        EXPECT_EQ(find(out, none), nullptr) << none;

    msg::DceGetAward all;
    all.set_all(true);
    ASSERT_EQ(a.answer<msg::DseGetAward>(all).res(), 0);
    EXPECT_EQ(find(login(a), "DseAwardCenter"), nullptr) << "nothing waits after the claim";
}

TEST(ServerNotices, AnUnreadReportIsAnnouncedAtEachLoginUntilItsKindIsRead) {
    Account a;
    a.state["mail"]["records"]["3"] =
        nlohmann::json::array({{{"id", "r7"}, {"mailid", 4}, {"params", {"Red Corsair"}}, {"new", true}}});
    auto out = login(a);
    ASSERT_EQ(count(out, "DseBattleRecordNotify"), 1) << "kind 1's report was read before";
    EXPECT_EQ(static_cast<const msg::DseBattleRecordNotify&>(*find(out, "DseBattleRecordNotify")->message).type(), 3);
    EXPECT_EQ(count(login(a), "DseBattleRecordNotify"), 1) << "still unread at the next login";

    msg::DceBattleRecordNotifyList read;
    read.set_type(3);
    EXPECT_EQ(a.answer<msg::DseBattleRecordNotifyList>(read).recordlist_size(), 1);
    EXPECT_EQ(count(login(a), "DseBattleRecordNotify"), 0);
}

TEST(ServerNotices, ALevelUpAnnouncesTheFeaturesOpeningOnTheWayOnce) {
    struct Case {
        int from, to;
        std::vector<std::string> announced;
    };
    const std::vector<Case> cases = {
        {69, 70, {"DseSeikoSysFirstFlag"}},
        {19, 47, {"DseOwnedPaperFirstFlag", "DseOwnedSoulPaperFirstFlag", "DseTalentSysFirstFlag"}},
        {21, 38, {}},
        {12, 140,
         {"DseOwnedPaperFirstFlag", "DseOwnedSoulPaperFirstFlag", "DseTalentSysFirstFlag", "DseCaptainPaperFirstFlag",
          "DseSeikoSysFirstFlag"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Account a;
        // The experience one won fight (the stage row's 100) short of level `to`.
        long long exp = -100;
        for (int level = c.from + 1; level <= c.to; ++level) exp += kLevelExp[level - 1];
        a.state["player"]["level"] = c.from;
        a.state["player"]["exp"] = exp;
        msg::DceBattleStart fight;
        fight.set_type(1);
        fight.set_targetid("110103");  // a stage with fights left
        const auto out = pushedBy(a, fight);
        std::vector<std::string> flags;
        for (const auto& p : out)
            if (p.name.find("FirstFlag") != std::string::npos) flags.push_back(p.name);
        EXPECT_EQ(flags, c.announced);
        EXPECT_EQ(a.state["player"]["level"], c.to);
        EXPECT_EQ(a.state["player"]["exp"], 0);
        if (c.to < static_cast<int>(std::size(kLevelExp))) a.state["player"]["exp"] = kLevelExp[c.to] - 100;
        for (const auto& p : pushedBy(a, fight)) EXPECT_EQ(p.name.find("FirstFlag"), std::string::npos) << p.name;
        for (const auto& p : login(a)) EXPECT_EQ(p.name.find("FirstFlag"), std::string::npos) << p.name;
    }
}

TEST(ServerNotices, ANoticeHeldDueGoesAtTheNextLoginOnly) {
    Account a;
    a.state["notices"]["firstTimeDue"] = nlohmann::json::array({"DseSeikoSysFirstFlag"});
    const auto out = login(a);
    const auto* due = find(out, "DseSeikoSysFirstFlag");
    ASSERT_NE(due, nullptr);
    EXPECT_GT(due->delay, 0);
    EXPECT_EQ(find(login(a), "DseSeikoSysFirstFlag"), nullptr);
}

// The rush hour's all-server welfare, where the world has it on offer, is
// announced after each login while its list holds gifts (the state only:
// nothing listed, nothing opened); the standard world has it off.
TEST(ServerNotices, TheRushHoursWelfareOnOfferIsAnnouncedWhileItsGiftsWait) {
    Account a;
    EXPECT_EQ(find(login(a), "DseRushHourWelfareOp"), nullptr) << "not on offer in the standard world";
    a.state["rushHour"]["welfareOnOffer"] = true;
    const auto out = login(a);
    const auto* notice = find(out, "DseRushHourWelfareOp");
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->delay, 0) << "after the login burst";
    const auto& m = static_cast<const msg::DseRushHourWelfareOp&>(*notice->message);
    EXPECT_EQ(m.op_type(), 3);
    EXPECT_EQ(m.res(), 0);
    EXPECT_TRUE(m.welfare_state());
    EXPECT_EQ(m.welfare_list_size(), 0);
    a.state["rushHour"]["welfare"] = nlohmann::json::array();
    EXPECT_EQ(find(login(a), "DseRushHourWelfareOp"), nullptr) << "every gift taken";
}

TEST(ServerNotices, AReturningCommanderIsOfferedTheGiftUntilTheClaimGrantsIt) {
    Account a;
    const auto oilHeld = [&a] { return held(a, 1003); };
    a.state["comeback"] = {{"giftid", 901}, {"items", nlohmann::json::array({{{"id", 1003}, {"count", 3}}})}};
    const int before = oilHeld();
    for (int i = 0; i < 2; ++i) {
        const auto out = login(a);
        const auto* offer = find(out, "DseUserComeBack");
        ASSERT_NE(offer, nullptr) << "login " << i;
        EXPECT_GT(offer->delay, 0);
        EXPECT_EQ(static_cast<const msg::DseUserComeBack&>(*offer->message).giftid(), 901);
    }
    EXPECT_TRUE(a.answer<msg::DseUserComeBackReward>(msg::DceUserComeBackReward()).sucess());
    EXPECT_EQ(oilHeld(), before + 3);
    EXPECT_EQ(find(login(a), "DseUserComeBack"), nullptr) << "claimed, no longer offered";
    EXPECT_FALSE(a.answer<msg::DseUserComeBackReward>(msg::DceUserComeBackReward()).sucess())
        << "a second claim grants nothing";
    EXPECT_EQ(oilHeld(), before + 3);
}

// The mark names the gift alone: the claim grants what that gift package
// holds, gold and gems to the commander as well as the items to the bag.
TEST(ServerNotices, TheWelcomeBackClaimGrantsWhatTheOfferedGiftHolds) {
    struct Case {
        int gift;
        std::vector<std::pair<int, int>> items;  // id, count
        long long gold;
    };
    for (const auto& c : std::vector<Case>{{5201, {{1004, 5}, {1005, 2}, {1010, 3}}, 0},
                                           {5002, {{1005, 1}, {1003, 2}}, 50000}}) {
        SCOPED_TRACE(c.gift);
        Account a;
        a.state["comeback"] = {{"giftid", c.gift}};
        std::vector<int> before;
        for (const auto& [id, n] : c.items) before.push_back(held(a, id));
        const long long gold = kh::devserver::world::playerFigure(a.state, "gold");
        EXPECT_TRUE(a.answer<msg::DseUserComeBackReward>(msg::DceUserComeBackReward()).sucess());
        for (std::size_t i = 0; i < c.items.size(); ++i)
            EXPECT_EQ(held(a, c.items[i].first), before[i] + c.items[i].second) << c.items[i].first;
        EXPECT_EQ(kh::devserver::world::playerFigure(a.state, "gold"), gold + c.gold);
    }
}

TEST(ServerNotices, AMailsItemsJoinTheBagWithoutLosingWhatItHeld) {
    Account a;
    const int oil = held(a, 1003), gold = held(a, 1001);
    ASSERT_GT(gold, 0);
    msg::DceGetMailProp take;
    take.set_id("m3");
    ASSERT_EQ(a.answer<msg::DseGetMailProp>(take).res(), 0);
    EXPECT_EQ(held(a, 1003), oil + 2);
    EXPECT_EQ(held(a, 1001), gold) << "the rest of the bag stays";
}

}  // namespace
