// The block list: its limit checked before an add, the merge of the
// server's list, the add and remove replies with the blocked mark of the row
// acted on, and the re-marking of the chat lines.

#include <gtest/gtest.h>

#include "SocialWorld.h"
#include "app/models/ChatOptData.h"
#include "app/services/ShieldSystem.h"
#include "engine/Node.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// Server lists and add or remove replies are delivered to ShieldSystem, and the tests read its
// list, the sign node, the toasts and the number of ShieldData notices. Players enter the list
// only through serverList(); an add reply shows the sign and re-marks chat lines but brings no
// player with it. A remove reply takes the player out and hides the sign.
struct BlockList : ::testing::Test {
    BlockList() {
        listen<ShieldData>(listener, [this](const ShieldData&) { ++events; });
    }
    ShieldSystem& shield() { return ShieldSystem::instance(); }
    // The range is half open: serverList(0, 49) delivers 49 players, ids "0" to "48". Player i has
    // the power i * 10.
    void serverList(int from, int to) {
        msg::DseBlackList r;
        for (int i = from; i < to; ++i) {
            auto* b = r.add_blacklist();
            b->set_uid(std::to_string(i));
            b->set_name("P" + std::to_string(i));
            b->set_power(i * 10);
        }
        w.deliver(r);
    }
    // Type 0 is an add reply and type 1 a remove reply.
    void opt(const std::string& uid, int type, int res = 0) {
        msg::DseBlackListOpt r;
        r.set_uid(uid);
        r.set_type(type);
        r.set_res(res);
        w.deliver(r);
    }
    // Members are destroyed in reverse order, so the listener goes before the counter its callback
    // writes to. Keep it declared last.
    SocialWorld w;
    int events = 0;
    Subscription listener;
};

TEST_F(BlockList, AnAddIsRefusedLocallyAtFiftyAndSentBelow) {
    serverList(0, 49);
    w.clearSent();
    shield().add("x");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceBlackListOpt"}));
    serverList(49, 50);
    w.clearSent();
    shield().add("y");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_chat_shield_limit"));
    serverList(50, 55);
    // 49 + 1 + 5 players. "x" is not among them, since a sent add waits for the server's list.
    EXPECT_EQ(shield().shieldList.size(), 55u) << "the merge does not check the limit";
}

TEST_F(BlockList, TheServersListMergesByIdAndKeepsPlayersItOmits) {
    serverList(0, 3);
    // Carries player 1 alone, so players 0 and 2 must survive the merge.
    msg::DseBlackList again;
    auto* b = again.add_blacklist();
    b->set_uid("1");
    b->set_name("Renamed");
    w.deliver(again);
    ASSERT_EQ(shield().shieldList.size(), 3u);
    EXPECT_EQ(shield().find("1")->name, "Renamed");
    EXPECT_EQ(shield().find("2")->battleNum, 20);
    // One notice for each delivered list, not for each player in it: the first list held three.
    EXPECT_EQ(events, 2);
}

TEST_F(BlockList, AddAndRemoveRepliesMoveTheMarkAndTellTheScreens) {
    auto sign = engine::Node::create();
    sign->setVisible(false);
    shield().curSign = sign;
    opt("9", 0);
    EXPECT_EQ(events, 0) << "the add reply came before the list that carries the player";
    EXPECT_TRUE(sign->isVisible());
    serverList(9, 10);
    EXPECT_EQ(events, 1);
    opt("9", 1, 4);  // a failure code is still applied by its type
    EXPECT_EQ(events, 2);
    EXPECT_FALSE(shield().checkShield("9"));
    EXPECT_FALSE(sign->isVisible());
    EXPECT_EQ(w.toasts().back(), english("panel_friends_res_fail", {4LL}));
    // The failed reply above already took the player out, so this one finds nobody and raises no
    // notice.
    opt("9", 1);
    EXPECT_EQ(events, 2) << "removing a player not listed changes nothing";
}

TEST_F(BlockList, ABlockReplyReMarksLinesAlreadyInTheLists) {
    msg::DseChatMsg m;
    m.set_type(0);
    m.set_uid("5");
    m.set_content("hello");
    w.deliver(m);
    auto& world = ChatOptData::instance().getWorldChat();
    ASSERT_EQ(world.size(), 1u);
    EXPECT_FALSE(world.front().chat()->isShield);
    // The line was stored before its sender was blocked. Its mark changes only with the add reply,
    // so the list is delivered first and checked on its own.
    serverList(5, 6);
    EXPECT_FALSE(world.front().chat()->isShield) << "the list alone does not re-mark";
    opt("5", 0);
    EXPECT_TRUE(world.front().chat()->isShield);
    EXPECT_EQ(world.size(), 1u) << "the line stays in the list";
}

}  // namespace
}  // namespace kh::test
