// The player family, table-driven on messages in the text form a recording
// of the wire gives: what each reply asks of the screens and controllers
// (recording stand-ins), which toasts it shows and whether it ends the wait.

#include <google/protobuf/text_format.h>

#include "MessageTable.h"
#include "../../client/ProductionReplies.h"
#include "../../base/ReplyFixture.h"
#include "app/ports/home/PLAYER_CHOOSE_NAME.h"
#include "TableFiles.h"
#include "app/login/LoginContract.h"
#include "app/home/screens/SmrzPanel.h"
#include "app/login/SDKManager.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(PlayerReplies, EachReplyCallsItsScreensShowsItsToastsAndEndsItsWait) {
    const std::vector<ReplyCase> cases = {
        {"DseSetRole", "res: 0 name: 'Nagato' head: 102 camp: 1",
         {"Tutorial.RoleCreated", "Login.RoleCreated"},
         {},
         true},
        {"DseSetRole", "res: 2", {}, {english("panel_chooseperson_txt_windword")}, true},
        // Any other code shows nothing, and the wait still ends.
        {"DseSetRole", "res: 1", {}, {}, true},
        {"DseGetWeakCamp", "camp: 3", {}, {}, true},
        {"DseRenameRole", "res: 4 name: 'X'", {}, {english("panel_rename_txt_default")}, true},
        {"DseChangeRole", "type: 1 res: 0", {}, {english("panel_rehead_txt_0")}, true},
        // (The camp change is the camp war's own listener's: below.)
        {"DseIdentity", "type: 2 state: 1", {}, {}, false},
        // The player menu opens on the chat text the services remembered.
        {"DseLoadPlayerInfo", "uid: '20001' name: 'Kongo'", {"Services.getMenuText"}, {}, true},
        {"DseSearchPlayer", "uid: '-1'", {}, {english("panel_friends_panel_2_comment_6")}, true},
        {"DseSearchPlayer", "uid: '20001' name: 'Kongo'", {}, {}, true},
        {"DseUserComeBackReward", "", {}, {english("panel_reward_txt_window_0")}, true},
        {"DsePromoteAward", "res: 0 type: 2", {}, {english("panel_wxguanzhu_wind_1")}, true},
        {"DsePromoteAward", "res: 0 type: 1", {}, {}, true},
        {"DsePromoteAward", "res: 1", {}, {english("panel_wxguanzhu_wind_2")}, true},
        {"DsePromoteAward", "res: 2", {}, {english("panel_wxguanzhu_wind_3")}, true},
        {"DsePromoteAward", "res: 7", {}, {english("panel_wxguanzhu_wind_4")}, true},
        {"DseUpgradeBuild", "ret: 2 id: 3", {}, {}, false},
    };
    // The reply table's production families, showing the shipped English texts,
    // and the identity check's kept state, as the home port's adder adds it.
    struct EnglishWorld {
        EnglishWorld() {
            w.readShippedTexts();
            w.set.add<SmrzPanelState>();
        }
        ReplyWorld w;
    };
    expectReplyCases<EnglishWorld>(cases, [](EnglishWorld& x) -> ReplyWorld& { return x.w; });
}

// A role change of type 1 is the portrait's; the camp changes (2, a camp; 3,
// its portrait) are the camp war's, which its own listener tells.
TEST(PlayerReplies, ARoleChangeOtherThanThePortraitGoesToTheCampWar) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"type: 1 res: 0", {english("panel_rehead_txt_0")}},
        {"type: 2 res: 0", {english("panel_change_camp_success")}},
        {"type: 3 res: 5", {english("panel_change_camp_days_res_5")}},
        {"type: 4 res: 0", {}},
    };
    for (const auto& [text, toasts] : cases) {
        ReplyWorld w;
        w.readShippedTexts();
        ASSERT_TRUE(deliverText(w, "DseChangeRole", text));
        EXPECT_EQ(w.toasts(), toasts) << text;
        EXPECT_EQ(w.frame().shown(), LoadingFrame::Kind::None) << text;
    }
}

// A granted portrait (type 1) and a new camp's portrait (type 3) are the
// player's as the answer names them, before the record that follows: the
// screens redraw on the answer. A refusal changes nothing.
TEST(PlayerReplies, AGrantedPortraitIsThePlayersOnTheAnswer) {
    const struct {
        const char* answer;
        int head;
        int camp;
    } cases[] = {
        {"type: 1 res: 0 headid: 103", 103, 1},
        {"type: 3 res: 0 headid: 302 camp: 3", 302, 3},
        {"type: 3 res: 2 headid: 302 camp: 3", 102, 1},
        {"type: 1 res: 1 headid: 103", 102, 1},
    };
    for (const auto& c : cases) {
        ReplyWorld w{families::home()};
        auto& player = PlayerOptData::instance();
        player.setHead(c.head);
        const int shown = player.getHead();  // the portrait the screens show for the id
        player.setHead(102);
        player.setCamp(1);
        ASSERT_TRUE(deliverText(w, "DseChangeRole", c.answer));
        EXPECT_EQ(player.getHead(), shown) << c.answer;
        EXPECT_EQ(player.getCamp(), c.camp) << c.answer;
    }
}

TEST(PlayerReplies, ACreatedRoleIsStoredAndReportedAndARefusedOneChangesNothing) {
    ReplyWorld w{families::home()};
    auto& sdk = w.set.add<SDKManager>();
    addLoginContract(w.set);
    auto& player = PlayerOptData::instance();
    player.setName("old");
    player.setHead(0);
    player.setCamp(0);
    ASSERT_TRUE(deliverText(w, "DseSetRole", "res: 1 name: 'Nagato' head: 102 camp: 1"));
    EXPECT_EQ(player.getName(), "old");
    EXPECT_EQ(player.getCamp(), 0);
    EXPECT_TRUE(sdk.calls().empty());
    // A camp outside the three (0: none yet) numbers no portraits: nothing is kept.
    ASSERT_TRUE(deliverText(w, "DseSetRole", "res: 0 name: 'Nagato' head: 102 camp: 39845872"));
    EXPECT_EQ(player.getName(), "old");
    EXPECT_EQ(player.getCamp(), 0);
    EXPECT_TRUE(sdk.calls().empty());
    EXPECT_TRUE(w.logged("DseSetRole: camp 39845872 is outside 0..3; the message is not used"));
    ASSERT_TRUE(deliverText(w, "DseSetRole", "res: 0 name: 'Nagato' head: 102 camp: 1"));
    EXPECT_EQ(player.getName(), "Nagato");
    EXPECT_EQ(player.getHead(), 106) << "portrait 102 reads in its display form";
    EXPECT_EQ(player.getCamp(), 1);
    EXPECT_EQ(sdk.calls(), std::vector<std::string>{"RoleRegister"});
}

TEST(PlayerReplies, TheNameCheckGoesToItsScreenWithTheMessage) {
    ReplyWorld w{families::home()};
    const msg::DseCheckPlayerName* seen = nullptr;
    Subscription l;
    listen<EventDefines::PLAYER_CHOOSE_NAME>(l, [&](const EventDefines::PLAYER_CHOOSE_NAME& e) { seen = e.pkg; });
    ASSERT_TRUE(deliverText(w, "DseCheckPlayerName", "name: 'Yamato' res: true"));
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->name(), "Yamato");
}


}  // namespace
}  // namespace kh::test
