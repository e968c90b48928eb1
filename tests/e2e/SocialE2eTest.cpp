// Chat and friends end to end against the devserver's standard world,
// headless, every button pressed through the engine's touch dispatcher: the
// home port's chat feed opens the chat screen on the world tab with the
// history; a line sent there comes back in the feed of the screen, and so do
// the world's answer, the line the server pushes on its own and the
// broadcast, which also crosses the home marquee. The drawer's
// friends button opens the friends screen on the friend list; the gifts tab
// shows the friend's gift, whose draw empties the list the server sends
// next. A chat line's sender opens the player's card, whose scout button
// shows that player's fleet on the fleet screen until it closes. No loading
// frame or touch lock is left up.

#include <gtest/gtest.h>

#include <type_traits>

#include <httplib.h>
#include <google/protobuf/text_format.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/home/BaseUI.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "../app/client/RunningBattle.h"
#include "app/battle/BattleScene.h"
#include "app/battle/screens/BattleOverPanels.h"
#include "app/models/ChatOptData.h"
#include "app/services/FriendsSystem.h"
#include "app/services/NewChatSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/models/ShipOptData.h"
#include "app/home/screens/ChatPlayerMenu.h"
#include "login.pb.h"

using namespace kh;

namespace {

using test::press;

bool atHome();

struct SocialRun : test::DevRun {
    SocialRun() : DevRun({"--quiet", "--player-level", "25"}) {}
    std::vector<std::string> received(const std::string& name) { return test::received(control, name); }
    // A press once the button takes a finger's touch (its touch listener in place).
    bool tap(engine::Node* node) {
        return test::pressWhenReady(world, [node] { return node; });
    }
    // From the home port, the drawer's friends button opens the friends screen.
    bool friendsOpened() {
        if (!world.runUntil(atHome, 20)) return false;
        auto* home = BaseUI::getInstance();
        return tap(home->find("bottomRight", "sys_btn/open_btn/btn")) &&
               tap(home->find("bottomRight", "sys_btn/friends_btn/btn")) &&
               world.runUntil([] { return FriendsPanel::isOpen(); }, 10);
    }
    // The same on what `find` gives, looked up each frame until then: the
    // feed and the lists redraw their rows when lines and replies arrive.
    template <class Find>
        requires std::is_invocable_r_v<engine::Node*, Find>
    bool tap(Find find) {
        return test::pressWhenReady(world, find);
    }
};

bool atHome() { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene", "BaseUI"); }

// The first shown node of that name below `n`.
engine::Node* shownBelow(engine::Node* n, const std::string& name) {
    if (n == nullptr || !n->isVisible()) return nullptr;
    if (n->getName() == name) return n;
    for (const auto& c : n->getChildren())
        if (auto* f = shownBelow(c.get(), name)) return f;
    return nullptr;
}

bool chatShows(const std::string& text) {
    auto p = ChatNewPanel::panel();
    return p && test::shows(*p->layout->getChild("list"), text);
}

}  // namespace

TEST(SocialE2e, TheChatFeedOpensTheChatWhereASentLineAndPushedLinesArrive) {
    SocialRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil(atHome, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return NewChatSystem::instance().homeStrip() != nullptr; }, 10))
        << "the history builds the home port's feed";
    auto strip = NewChatSystem::instance().homeStrip();
    ASSERT_TRUE(test::shows(*strip, "Who is up for the campaign?"));

    ASSERT_TRUE(run.tap([] {
        auto feed = NewChatSystem::instance().homeStrip();
        return feed ? feed->getChild("chatBg").get() : nullptr;
    }));
    ASSERT_TRUE(ChatNewPanel::isOpen());
    auto panel = ChatNewPanel::panel();
    EXPECT_EQ(panel->tab, 0);
    EXPECT_TRUE(chatShows("Fair winds, captains."));

    panel->input->insertText("Hello harbour");
    ASSERT_TRUE(run.tap(test::at(*panel, "btn_send")));
    ASSERT_TRUE(w.runUntil([] { return chatShows("Hello harbour"); }, 10)) << w.status();
    EXPECT_NE(run.received("DceChat").front().find("Hello harbour"), std::string::npos);
    EXPECT_TRUE(panel->input->getText().empty());
    ASSERT_TRUE(w.runUntil([] { return chatShows("Aye, heard you."); }, 10)) << "the world's answer is pushed";
    ASSERT_TRUE(w.runUntil([] { return chatShows("Convoy sighted off the north cape."); }, 10))
        << "the line the server pushes after the login";
    // The broadcast pushed after the login crosses the home marquee and is echoed into the world chat.
    ASSERT_TRUE(w.runUntil([] { return chatShows("The harbour master opens the docks for the evening tide."); }, 10));
    ASSERT_NE(BaseUI::getHuadong(), nullptr);
    EXPECT_NE(BaseUI::getHuadong()->getChildByName("radio"), nullptr);

    // The camp tab shows the camp history; the close button leaves the home port with the new lines in its feed.
    ASSERT_TRUE(run.tap(test::at(*panel, "tab_3")));
    EXPECT_TRUE(chatShows("Camp muster at noon."));
    ASSERT_TRUE(run.tap(test::at(*panel, "btn_close")));
    EXPECT_FALSE(ChatNewPanel::isOpen());
    EXPECT_TRUE(test::shows(*strip, "Aye, heard you.") || test::shows(*strip, "Convoy sighted off the north cape."));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

TEST(SocialE2e, TheFriendsButtonOpensTheFriendsWhereAGiftIsTaken) {
    SocialRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.friendsOpened()) << w.status();
    EXPECT_EQ(run.received("DceRecElectricList").size(), 1u);
    auto panel = FriendsPanel::panel();
    EXPECT_EQ(panel->view, FriendsPanel::Friends);
    EXPECT_TRUE(test::shows(*panel->layout, "Tidewatch"));
    EXPECT_TRUE(test::shows(*panel->layout, "Saltmarsh"));
    EXPECT_TRUE(FriendsSystem::instance().getGetFriendsFlag());
    // The red dots on the tabs: the invitations' and the gifts', which the
    // world's lists fill, and none on the tabs that carry no mark of their own.
    const auto dots = [&] {
        std::vector<std::string> shown;
        for (int t = 0; t <= FriendsPanel::Blocked; ++t)
            if (auto* dot = test::at(*panel, "flag_" + std::to_string(t)); dot && dot->isVisible())
                shown.push_back("tab " + std::to_string(t));
        return shown;
    };
    EXPECT_EQ(dots(), (std::vector<std::string>{"tab 1", "tab 2"}));

    ASSERT_TRUE(run.tap(test::at(*panel, "tab_2")));
    EXPECT_EQ(panel->view, FriendsPanel::Gifts);
    ASSERT_NE(dynamic_cast<LayoutNode*>(test::at(*panel, "list/row_1")), nullptr);
    ASSERT_TRUE(run.tap([&]() -> engine::Node* {
        auto* row = dynamic_cast<LayoutNode*>(test::at(*panel, "list/row_1"));
        return row ? row->findPath("agreeBt/btn_red").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([&] { return run.received("DceRecElectricList").size() == 2; }, 10)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return FriendsSystem::instance().getGetFriendsNum() == 0; }, 10));
    EXPECT_EQ(test::at(*panel, "list/row_1"), nullptr) << "the drawn gift has left the list";
    EXPECT_FALSE(FriendsSystem::instance().getGetFriendsFlag());
    EXPECT_EQ(dots(), std::vector<std::string>{"tab 1"}) << "the gift taken, its tab shows no dot";
    EXPECT_TRUE(test::toasted("Electricity taken."));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// A friend's "More" opens the actions on that friend; its block button puts
// the friend on the server's block list and marks the friend's row, and the
// same button, now "Unblock", takes the friend off again.
TEST(SocialE2e, AFriendsActionsBlockAndUnblockThatFriend) {
    SocialRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.friendsOpened()) << w.status();
    auto panel = FriendsPanel::panel();
    auto rowPart = [&](const std::string& path) -> engine::Node* {
        auto* row = dynamic_cast<LayoutNode*>(test::at(*panel, "list/row_1"));
        return row ? row->findPath(path).get() : nullptr;
    };
    auto blocked = [&] {
        const auto state = test::serverState(run.control);
        for (const auto& b : state["social"]["blacklist"])
            if (b.value("uid", "") == "30101") return true;
        return false;
    };
    ASSERT_TRUE(w.runUntil([&] { return rowPart("refuseBt/btn") != nullptr; }, 10));
    ASSERT_TRUE(test::shows(*test::at(*panel, "list/row_1"), "Tidewatch"));
    ASSERT_FALSE(blocked());

    for (const bool block : {true, false}) {
        ASSERT_TRUE(run.tap([&] { return rowPart("refuseBt/btn"); }));
        ASSERT_TRUE(w.runUntil([] { return FriendsShowBox::isOpen(); }, 10)) << w.status();
        auto box = FriendsShowBox::panel();
        EXPECT_TRUE(test::shows(*test::at(*box, "btn_4"), block ? "Block" : "Unblock"));
        ASSERT_TRUE(run.tap(test::at(*box, "btn_4/btn_blue")));
        ASSERT_TRUE(w.runUntil([&] { return blocked() == block; }, 10)) << w.status();
        ASSERT_TRUE(w.runUntil([] { return !FriendsShowBox::isOpen(); }, 10)) << "the reply closes the actions";
        EXPECT_TRUE(test::toasted("The block list is updated."));
        ASSERT_TRUE(w.runUntil([&] { auto* s = rowPart("sign"); return s && s->isVisible() == block; }, 10));
        EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
    }
}

// A friend's "Spar" fights the friendly spar; its result screen shares it,
// which the server counts, and its way out leads back to the friends screen.
TEST(SocialE2e, AFriendlySparIsFoughtAndSharedFromItsResult) {
    SocialRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.friendsOpened()) << w.status();
    auto panel = FriendsPanel::panel();
    ASSERT_TRUE(run.tap([&]() -> engine::Node* {
        auto* row = dynamic_cast<LayoutNode*>(test::at(*panel, "list/row_1"));
        return row ? row->findPath("refuseBt/btn").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return FriendsShowBox::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(run.tap(test::at(*FriendsShowBox::panel(), "btn_3/btn_red")));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene") && BattleScene::current(); }, 20)) << w.status();
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return BattleOverPanel::panel() != nullptr; }, 60)) << w.status();
    auto result = BattleOverPanel::panel();
    auto* share = test::at(*result, "btn_share");
    ASSERT_NE(share, nullptr);
    EXPECT_TRUE(share->isVisible());
    EXPECT_TRUE(test::shows(*test::at(*result, "btn_share_txt"), "Share"));
    EXPECT_EQ(test::serverState(run.control)["mail"].value("shared", 0), 0);
    ASSERT_TRUE(run.tap(share));
    ASSERT_TRUE(w.runUntil([] { return test::toasted("The battle was shared."); }, 10)) << w.status();
    EXPECT_EQ(test::serverState(run.control)["mail"].value("shared", 0), 1);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    // Back in port the spar's line stands in the world chat; its link replays the battle.
    ASSERT_TRUE(run.tap(test::at(*result, "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return FriendsPanel::isOpen(); }, 20)) << "a spar from the friends leads back to them";
    ASSERT_TRUE(run.tap(test::at(*FriendsPanel::panel(), "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return !FriendsPanel::isOpen() && NewChatSystem::instance().homeStrip() != nullptr; }, 10));
    ASSERT_TRUE(run.tap([] {
        auto feed = NewChatSystem::instance().homeStrip();
        return feed ? feed->getChild("chatBg").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return ChatNewPanel::isOpen() && chatShows("Shared a friendly spar with Tidewatch."); }, 10))
        << w.status();
    ASSERT_TRUE(test::touchWhenReady(w, []() -> engine::Node* {
        auto p = ChatNewPanel::panel();
        return p ? shownBelow(p->layout->getChild("list").get(), "watch") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BattleScene") && BattleScene::current(); }, 20)) << w.status();
    const auto reviews = run.received("DceBattleReview");
    ASSERT_EQ(reviews.size(), 1u);
    EXPECT_NE(reviews[0].find("type: 1"), std::string::npos) << reviews[0];
    EXPECT_NE(reviews[0].find("spar-1"), std::string::npos) << reviews[0];
    test::hurryBattle();
    ASSERT_TRUE(w.runUntil([] { return BattleOverPanel::panel() != nullptr; }, 60)) << w.status();
    ASSERT_TRUE(run.tap(test::at(*BattleOverPanel::panel(), "btn_close")));
    ASSERT_TRUE(w.runUntil(atHome, 20)) << "the chat's replay ends in port";
    EXPECT_FALSE(ChatOptData::instance().chatbattle);
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

namespace {

// The sender of the first chat line that is not the player's own.
engine::Node* otherSender() {
    auto p = ChatNewPanel::panel();
    if (!p) return nullptr;
    std::vector<engine::Node*> todo{p->layout->getChild("list").get()};
    while (!todo.empty()) {
        engine::Node* n = todo.back();
        todo.pop_back();
        if (!n) continue;
        if (n->getName() == "name" && n->isVisible()) return n;
        for (const auto& c : n->getChildren()) todo.push_back(c.get());
    }
    return nullptr;
}

std::vector<std::string> rosterIds() {
    std::vector<std::string> ids;
    for (const auto& e : ShipOptData::instance().getSoliderList())
        if (e.shipdata) ids.push_back(e.shipdata->id());
    return ids;
}

}  // namespace

TEST(SocialE2e, AChatSendersCardScoutsTheirFleetUntilTheFleetScreenCloses) {
    SocialRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil(atHome, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return NewChatSystem::instance().homeStrip() != nullptr; }, 10));
    // The home port can show before the player's own fleet has arrived.
    ASSERT_TRUE(w.runUntil([] { return !rosterIds().empty(); }, 10)) << w.status();
    const auto own = rosterIds();
    ASSERT_TRUE(run.tap([] {
        auto feed = NewChatSystem::instance().homeStrip();
        return feed ? feed->getChild("chatBg").get() : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return otherSender() != nullptr; }, 10));
    // The sender's name takes a tap (it is no button).
    ASSERT_TRUE(test::touchWhenReady(w, [] { return otherSender(); })) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ChatPlayerMenu::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(run.tap(test::at(*ChatPlayerMenu::panel(), "btn_scout")));
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen(); }, 10)) << w.status();
    const auto scouts = run.received("DceScoutSoldier");
    ASSERT_FALSE(scouts.empty());
    EXPECT_TRUE(ShipOptData::instance().showsOtherPlayer());
    // The sender's fleet as the server keeps it: two ships around an empty second position.
    msg::DceScoutSoldier asked;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(scouts.back(), &asked)) << scouts.back();
    EXPECT_EQ(rosterIds(), (std::vector<std::string>{asked.uid() + "-1", asked.uid() + "-3"}))
        << "the empty position is left out";
    EXPECT_EQ(ShipOptData::instance().getCaptionid(), std::optional<std::string>(asked.uid() + "-1"));
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();

    ASSERT_TRUE(run.tap(test::at(*MarinePanel::panel(), "btn_close")));
    ASSERT_TRUE(w.runUntil([] { return !MarinePanel::isOpen(); }, 10));
    EXPECT_FALSE(ShipOptData::instance().showsOtherPlayer());
    EXPECT_EQ(rosterIds(), own) << "the player's own fleet again";
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}
