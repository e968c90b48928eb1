// The camp battle, guild port battle, guild tournament and ocean battle
// requests on the wire.
#include <gtest/gtest.h>

#include "MessageIds.h"
#include "RequestFixture.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using S = kh::SocketSender;

// The local and the cross-server battle have parallel calls with separate message ids, so a row
// catches a call wired to the other battle's message. Frames differ between the twins as well:
// setAI raises show 1 after the send, while globalCampBattleSetTrustee is not marked that way.
// Turning automatic play off still writes isopen: false; the field is not left out because it is
// false.
TEST(SocketSenderMapWar, CampBattles) {
    runRequestTable({
        {"enter", [](S& s) { s.enterCampBattle(); }, kh::ID_DceEnterCampBattle, "", false, ""},
        {"state", [](S& s) { s.getCampBattleData(); }, kh::ID_DceCampBattleData, "", false, ""},
        {"move", [](S& s) { s.campBattleMove(14); }, kh::ID_DceCampBattleMove, "target: 14", false, ""},
        {"end: last flag", [](S& s) { s.campBattleEnd(); }, kh::ID_DceCampBattleResult, "", false, "show 7"},
        {"scouting", [](S& s) { s.buyDetect(1); }, kh::ID_DceCampBattleBuy, "type: 1", false, ""},
        {"automatic play off", [](S& s) { s.setAI(false); }, kh::ID_DceCampBattleSetTrustee, "isopen: false", false,
         "show 1", true},
        {"cross-server enter: empty", [](S& s) { s.enterGlobalCampBattle(); }, kh::ID_DceEnterCenterCampBattle, "",
         false, ""},
        {"cross-server state", [](S& s) { s.getGlobalCampBattleData(); }, kh::ID_DceCenterCampBattleData, "", false,
         ""},
        {"cross-server move", [](S& s) { s.globalCampBattleMove(3); }, kh::ID_DceCenterCampBattleMove, "target: 3",
         false, ""},
        {"cross-server automatic play", [](S& s) { s.globalCampBattleSetTrustee(true); },
         kh::ID_DceCenterCampBattleSetTrustee, "isopen: true", false, "show 1"},
        {"cross-server end: last flag", [](S& s) { s.globalCampBattleEnd(); }, kh::ID_DceCenterCampBattleResult, "",
         false, "show 7"},
        {"clear cooldown", [](S& s) { s.globalCampBattleClearCD(); }, kh::ID_DceClearCenterCampBattleCD, "", false,
         ""},
        {"group ranking", [](S& s) { s.globalCampBattleRankList(4); }, kh::ID_DceCenterCampBattleRankList,
         "centerid: 4", false, "show 1"},
        {"camp ranking", [](S& s) { s.globalCampBattleCampRank(4); }, kh::ID_DceCenterCampBattleCampRank,
         "centerid: 4", false, "show 1"},
        {"cross-server healing", [](S& s) { s.globalBuyDetect(2); }, kh::ID_DceCenterCampBattleBuy, "type: 2", false,
         ""},
    });
}

// guildBattleEnd is the one call here that raises two frames for a single message, show 7 and then
// show 1, and the order counts. The automatic play row uses 0 because switching off passes at any
// VIP level; switching on depends on the level and has its own test further down.
TEST(SocketSenderMapWar, GuildPortBattle) {
    runRequestTable({
        {"enter", [](S& s) { s.enterGuildCampBattle(); }, kh::ID_DceGuildBattleEnter, "", false, "show 1", true},
        {"sign up", [](S& s) { s.guildBattleSignUp(); }, kh::ID_DceGuildBattleSignUp, "", false, ""},
        {"sign-up ranking", [](S& s) { s.guildBattleSignUpList(); }, kh::ID_DceGuildBattleSignUpList, "", false,
         "show 1", true},
        {"move", [](S& s) { s.guildBattleMove(5); }, kh::ID_DceGuildBattleMove, "target: 5", false, ""},
        {"prepare", [](S& s) { s.guildBattlePrepar(); }, kh::ID_DceGuildBattlePrepare, "", false, ""},
        {"automatic play off", [](S& s) { s.guildBattleSetAI(0); }, kh::ID_DceGuildBattleAuto, "aim: 0", false, ""},
        {"end: last flag, then flag 1", [](S& s) { s.guildBattleEnd(); }, kh::ID_DceGuildBattleResult, "", false,
         "show 7, show 1"},
        {"paid cooldown clearing", [](S& s) { s.guildBattleClearCD(2); }, kh::ID_DceClearGuildBattleCD, "type: 2",
         false, ""},
        {"guild ranking", [](S& s) { s.guildBattleRankList(); }, kh::ID_DceGuildBattleRankList, "", false, "show 1",
         true},
        {"healing", [](S& s) { s.guildBattleBuy(); }, kh::ID_DceGuildBattleBuy, "", false, ""},
    });
}

// Arguments change type on the way out, in both directions. DceNewGuildBattleAttack takes three
// texts but sends targetnpc: 2 and showstar: 3 as numbers and keeps the player id quoted, while
// DceNewGuildBattleSupport(12) turns its number into the text "12". Sign-up members form a
// repeated field in the caller's order: "u3", "u1", "u2" stay unsorted, and a sign-up without
// members writes no members entry.
TEST(SocketSenderMapWar, GuildTournament) {
    runRequestTable({
        {"player record", [](S& s) { s.DceNewGuildBattlePlayerInfo(); }, kh::ID_DceNewGuildBattlePlayerInfo, "",
         false, "noimg 1"},
        {"tips", [](S& s) { s.DceNewGuildBattleTips(); }, kh::ID_DceNewGuildBattleTips, "", false, ""},
        {"sign-up without members", [](S& s) { s.DceNewGuildBattleSignup(false); }, kh::ID_DceNewGuildBattleSignup,
         "signup: false", true, "noimg 1"},
        {"sign-up with members in order", [](S& s) { s.DceNewGuildBattleSignup(true, {"u3", "u1", "u2"}); },
         kh::ID_DceNewGuildBattleSignup, "signup: true members: \"u3\" members: \"u1\" members: \"u2\"", true,
         "noimg 1"},
        {"match table", [](S& s) { s.DceNewGuildBattleMatchInfo(); }, kh::ID_DceNewGuildBattleMatchInfo, "", false,
         "noimg 1"},
        {"attack with texts", [](S& s) { s.DceNewGuildBattleAttack("9000001234", "2", "3"); },
         kh::ID_DceNewGuildBattleAttack, "targetplayer: \"9000001234\" targetnpc: 2 showstar: 3", false, ""},
        {"member ranking", [](S& s) { s.DceNewGuildBattlePlayerRankInfo(); }, kh::ID_DceNewGuildBattlePlayerRankInfo,
         "", false, ""},
        {"guild ranking", [](S& s) { s.DceNewGuildBattleGuildRankInfo(); }, kh::ID_DceNewGuildBattleGuildRankInfo, "",
         false, ""},
        {"battle lists", [](S& s) { s.DceNewGuildBattleBattleList(); }, kh::ID_DceNewGuildBattleBattleList, "", false,
         "noimg 1"},
        {"one defence battle", [](S& s) { s.DceNewGuildBattleBattleInfo(4, false); },
         kh::ID_DceNewGuildBattleBattleInfo, "index: 4 attack: false", false, "noimg 3"},
        {"round result", [](S& s) { s.DceNewGuildBattleBattleResult(); }, kh::ID_DceNewGuildBattleBattleResult, "",
         false, ""},
        {"buy an attack", [](S& s) { s.DceNewGuildBattleBuyAttack(); }, kh::ID_DceNewGuildBattleBuyAttack, "", false,
         "noimg 1"},
        {"support guild number 12", [](S& s) { s.DceNewGuildBattleSupport(12); }, kh::ID_DceNewGuildBattleSupport,
         "guildid: \"12\"", false, "noimg 1"},
        {"support state", [](S& s) { s.DceNewGuildBattleSupportInfo(); }, kh::ID_DceNewGuildBattleSupportInfo, "",
         false, "noimg 1"},
        {"homage from a text", [](S& s) { s.DceNewGuildBattleWorship("2"); }, kh::ID_DceNewGuildBattleWorship,
         "type: 2", false, "noimg 1"},
        {"homage state", [](S& s) { s.DceNewGuildBattleWorshipInfo(); }, kh::ID_DceNewGuildBattleWorshipInfo, "",
         false, "noimg 1"},
        {"champions", [](S& s) { s.DceNewGuildBattleChampionList(); }, kh::ID_DceNewGuildBattleChampionList, "",
         false, "noimg 1"},
        {"champion members", [](S& s) { s.DceNewGuildBattleChampionMember("5"); },
         kh::ID_DceNewGuildBattleChampionMember, "season: 5", false, "noimg 1"},
        {"recommended target", [](S& s) { s.DceNewGuildBattleRecommend(); }, kh::ID_DceNewGuildBattleRecommend, "",
         false, "noimg 1"},
    });
}

// One message serves all ocean operations; the opcode is always written, and of the other fields
// just those the caller names. Designated initializers leave the rest unset, so DceOceanBattle(1)
// sends opcode: 1 and nothing more. srcport is a single value and srcports a repeated one: {4, 1,
// 6} becomes three srcports entries in that order.
TEST(SocketSenderMapWar, OceanBattle) {
    runRequestTable({
        {"opcode alone", [](S& s) { s.DceOceanBattle(1); }, kh::ID_DceOceanBattle, "opcode: 1", true, ""},
        {"attack from a port", [](S& s) { s.DceOceanBattle(5, {.srcport = 3, .dstport = 7, .fleetid = 2}); },
         kh::ID_DceOceanBattle, "opcode: 5 srcport: 3 dstport: 7 fleetid: 2", true, ""},
        {"muster from three ports", [](S& s) { s.DceOceanBattle(15, {.dstport = 9, .srcports = {{4, 1, 6}}}); },
         kh::ID_DceOceanBattle, "opcode: 15 dstport: 9 srcports: 4 srcports: 1 srcports: 6", true, ""},
        {"replay of a port battle", [](S& s) { s.DceOceanBattle(12, {.battleinfoid = "b123"}); },
         kh::ID_DceOceanBattle, "opcode: 12 battleinfoid: \"b123\"", true, ""},
        {"automatic settings, off included",
         [](S& s) {
             // autofuel is set to false and has to appear as autofuel: false. Leaving out false
             // values would make switching a setting off look the same as not mentioning it.
             s.DceOceanBattle(40, {.fleetid = 1, .autofight = true, .autofuel = false, .autoattackspeed = 2,
                                   .autosolider = true});
         },
         kh::ID_DceOceanBattle, "opcode: 40 fleetid: 1 autofight: true autofuel: false autoattackspeed: 2 autosolider: true",
         true, ""},
        {"every text field",
         [](S& s) {
             // The room number 5000000000 is above the 32-bit limit of 4294967295, so narrowing it
             // anywhere on the way would change the expected text. Designators must follow the
             // order in which the struct declares its members, so reordering those members stops
             // this call from compiling.
             s.DceOceanBattle(9, {.roomid = 5000000000LL, .soldiernum = 30, .shipid = "s1", .targetplayer = "p2",
                                  .serialid = 8, .buildtype = 2, .scoutdataid = "r4", .plantype = 1, .actionid = 6,
                                  .chat = "hi", .receiverewardlvl = 3, .useplanboxcount = 5, .autoupgradebuild = 1,
                                  .seasonid = 2, .mobaiid = "m7"});
         },
         kh::ID_DceOceanBattle,
         "opcode: 9 roomid: 5000000000 soldiernum: 30 shipid: \"s1\" targetplayer: \"p2\" serialid: 8 buildtype: 2 "
         "scoutdataid: \"r4\" plantype: 1 actionid: 6 chat: \"hi\" receiverewardlvl: 3 useplanboxcount: 5 "
         "autoupgradebuild: 1 seasonid: 2 mobaiid: \"m7\"",
         true, ""},
    });
}

// Both messages are built from optional or repeated parts, where a leftover is easy to miss: the
// second send would still look valid but would carry extra data from the first.
TEST(SocketSenderMapWar, FieldsBetweenSends) {
    runSequenceTable({
        {"two sign-ups never add up members",
         [](S& s) {
             // Members are appended to a repeated field, so without a reset the second sign-up
             // would list "u1", "u2" and "u3" instead of "u3" alone.
             s.DceNewGuildBattleSignup(true, {"u1", "u2"});
             s.DceNewGuildBattleSignup(true, {"u3"});
         },
         kh::ID_DceNewGuildBattleSignup, "signup: true members: \"u3\""},
        {"ocean operations never mix",
         [](S& s) {
             // srcport and fleetid are the telling fields here. The second call overwrites
             // dstport, 7 becoming 8, but never mentions the other two, so they vanish only if the
             // message starts empty.
             s.DceOceanBattle(5, {.srcport = 3, .dstport = 7, .fleetid = 2});
             s.DceOceanBattle(20, {.dstport = 8});
         },
         kh::ID_DceOceanBattle, "opcode: 20 dstport: 8"},
    });
}

// The open flag has to be set before the request leaves, so that it is already in place when an
// answer arrives. The callback notes each call with the number of messages sent so far, which
// turns the order of flag and send into something that can be compared.
TEST(SocketSenderMapWar, EnterRequestsArmTheirControllersFirst) {
    kh::test::World w;
    std::vector<std::string> order;
    w.needs->observe = [&](const std::string& call) {
        order.push_back(call + " " + std::to_string(w.sink->sent.size()));
    };
    w.sender->enterCampBattle();
    w.sender->enterGuildCampBattle();
    // Its send shows in the count of 3 below, while the list of noted calls stays at two entries.
    w.sender->enterGlobalCampBattle();  // sets no flag
    // The 0 means that nothing had been sent when the camp flag was set. The 1 is the camp request
    // alone: the guild flag came before the guild request, otherwise it would read 2. The extra
    // parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(order, (std::vector<std::string>{"campBattleNeedOpen 0", "guildBattleNeedOpen 1"}));
    EXPECT_EQ(w.sink->sent.size(), 3u);
}

// The VIP check applies to switching on, not off: flag 1 passes from level 3, flag 0 even at level
// 0. This lets a player whose level is too low still turn automatic play off. The cases at 2 and 3
// sit on both sides of the limit, so an off-by-one in the comparison fails one of them.
TEST(SocketSenderMapWar, AutomaticGuildBattlePlayNeedsVipThree) {
    const struct {
        const char* what;
        int vip;
        int flag;
        bool sent;
    } cases[] = {
        {"on at VIP 2 is refused", 2, 1, false},
        {"on at VIP 3", 3, 1, true},
        {"off at VIP 0", 0, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world per case starts with no messages and no toasts, so the counts below belong
        // to this case alone.
        kh::test::World w;
        w.needs->vip = c.vip;
        w.sender->guildBattleSetAI(c.flag);
        EXPECT_EQ(w.sink->sent.size(), c.sent ? 1u : 0u);
        // No frame in either outcome: a refused call must not leave one up, since no answer would
        // come to take it down.
        EXPECT_EQ(w.frames(), "");
        if (c.sent) {
            EXPECT_TRUE(w.alerts->toasts().empty());
            EXPECT_EQ(w.sink->lastText(), "aim: " + std::to_string(c.flag));
        } else {
            // No locale text is loaded in this world, so the toast shows the bare key. The test
            // after this one loads a text and checks what is filled in.
            EXPECT_EQ(w.alerts->toasts(), (std::vector<std::string>{"DecGeneratePanel_txt_tips_vip_limit"}));
        }
    }
}

// Covers the placeholder that the bare key cannot show: #0# has to be replaced by the required
// level.
TEST(SocketSenderMapWar, VipToastCarriesTheRequiredLevel) {
    kh::test::World w;
    auto& texts = w.modules.add<kh::Config_LocaleText>();
    // Has to be in place before guildBattleSetAI runs, because the toast text is put together
    // during that call.
    texts.data.set("DecGeneratePanel_txt_tips_vip_limit", "VIP #0# needed");
    // Level 1 is below the limit and also differs from it, so a toast that filled in the player's
    // own level would read "VIP 1 needed" and fail.
    w.needs->vip = 1;
    w.sender->guildBattleSetAI(1);
    EXPECT_EQ(w.alerts->toasts(), (std::vector<std::string>{"VIP 3 needed"}));
}

}  // namespace
