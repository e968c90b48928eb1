// The ocean battle's replies through the production reply table: what each
// opcode stores, what a refused answer leaves alone, the open-on-reply flags,
// the stratagem outcomes, the room's chat lists, the lookups of the room
// and the requests as they go out.

#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "OceanWorld.h"
#include "app/shell/core/LoadingFrame.h"

namespace kh::test {
namespace {

// The room's start, its protection and the clock in the room tests are counted from this fixed
// moment, in seconds, so a wait such as kOceanNow + 3 * 3600 is exact and no check depends on when
// the test runs.
constexpr long long kOceanNow = 1780000000;

// Each reply of the table goes to a fresh world, so a field stored by one opcode cannot satisfy
// the check of the next. The room at the end shows the other side: which fields an opcode ignores,
// and that a list it does carry replaces the stored one.
TEST(OceanReplies, EachOpcodeStoresItsOwnFields) {
    struct Case {
        const char* reply;
        std::function<bool(const msg::DseOceanBattle&)> stored;
        const char* name;
    };
    const Case cases[] = {
        {"opcode: 1 seasonid: 3 battlelevel: 4 exp: 50 weekmatchtimes: 2",
         [](const auto& d) { return d.seasonid() == 3 && d.battlelevel() == 4 && d.weekmatchtimes() == 2; }, "season"},
        {"opcode: 7 fleets { fleetid: 9 }", [](const auto& d) { return d.fleets_size() == 1 && d.fleets(0).fleetid() == 9; },
         "fleets"},
        {"opcode: 13 players { uid: 'x' } ports { portid: 3 }",
         [](const auto& d) { return d.players_size() == 1 && d.ports_size() == 1; }, "map refresh"},
        {"opcode: 11 battleinfosummary { portid: 2 }", [](const auto& d) { return d.battleinfosummary_size() == 1; },
         "reports"},
        {"opcode: 21 scoutdata { uid: 'u' }", [](const auto& d) { return d.scoutdata().uid() == "u"; }, "scouting"},
        {"opcode: 31 ranks { rank: 1 }", [](const auto& d) { return d.ranks_size() == 1; }, "ranking"},
        {"opcode: 30 battlelevel: 7 roomendemssage { time: 5 }",
         [](const auto& d) { return d.battlelevel() == 7 && d.roomendemssage().time() == 5; }, "room end"},
        {"opcode: 105 stageRewardData { nStage: 1 } activetaskparamlist: 4",
         [](const auto& d) { return d.stagerewarddata_size() == 1 && d.activetaskparamlist_size() == 1; }, "rewards"},
    };
    for (const auto& c : cases) {
        OceanWorld w;
        w.deliverText(c.reply);
        EXPECT_TRUE(c.stored(w.ocean().data())) << c.name;
    }
    // An opcode that does not carry a field leaves it as it was.
    OceanWorld w;
    w.room(kOceanNow);
    // The answer brings a port on purpose. Were it taken over, the room's 8 ports would become 1
    // if replaced or 9 if added, so a count still at 8 proves that opcode 7 reads only its fleets
    // here.
    w.deliverText("opcode: 7 ports { portid: 99 } fleets { fleetid: 1 }");
    EXPECT_EQ(w.ocean().data().ports_size(), 8) << "the fleets answer carries no ports";
    w.deliverText("opcode: 35 ports { portid: 1 owner: 'x' }");
    // The count falls from 8 to 1 because the list is replaced as a whole, not merged by port id.
    // A handler that merged would leave 8 here.
    EXPECT_EQ(w.ocean().data().ports_size(), 1);
    EXPECT_TRUE(w.ocean().LineFreshFlag) << "still set by the room, the auto-upgrade answer raises no redraw itself";
}

// An answer with an error code shows its toast. The season, the season
// screen's operation, the room and the fleets still take over their fields
// (a refused room restarts its chat, a season reporting the room ended ends
// it), a bare refusal its absent ones too; every other answer leaves the
// state as it was.
TEST(OceanReplies, ARefusedAnswerOfTheSeasonRoomAndFleetsStillTakesOverItsFields) {
    // `stores` says whether the stored data differs at all after the refusal, so taking over an
    // empty list where the list was already empty counts as false. `chatLeft` counts the personal
    // chat, which holds one entry before the refusal, and `finished` is the expected state of the
    // Finish flag.
    struct Case {
        int opcode;
        const char* fields;
        bool stores;
        std::size_t chatLeft;
        bool finished;
    };
    const Case cases[] = {{1, "seasonid: 9 roomendemssage { time: 5 }", true, 1, true},
                          {2, "seasonid: 9", false, 1, false},  // the season screen's operation carries no fields
                          {4, "roomid: 9 ports { portid: 1 } broadcast { broadcasttype: 1 }", true, 0, false},
                          {7, "fleets { fleetid: 9 }", true, 1, false},
                          // A bare refusal takes over its absent fields: the season and the room
                          // are cleared, the room's chat restarts empty.
                          {1, "", true, 1, false},
                          {4, "", true, 0, false},
                          {7, "", false, 1, false},
                          {5, "ports { portid: 1 }", false, 1, false},
                          {13, "ports { portid: 1 } players { uid: 'x' }", false, 1, false}};
    for (const auto& c : cases) {
        OceanWorld w;
        w.room(kOceanNow);
        // The season and one chat entry are put in first so that a refusal has something to
        // change: the bare season answer clears the 4, 2 and 30 stored here, and the room answer
        // takes the chat from 1 entry to 0.
        w.deliverText("opcode: 1 seasonid: 4 battlelevel: 2 exp: 30");
        w.deliverText("opcode: 28 chat { name: 'Reyes' message: 'ahoy' createtime: 5 }");
        // The serialized bytes compare the whole message at once, so a change in a field that the
        // case does not mention is noticed too.
        const std::string before = w.ocean().data().SerializeAsString();
        w.newToasts();
        w.deliverText("opcode: " + std::to_string(c.opcode) + " ret: 3 " + c.fields);
        EXPECT_EQ(w.ocean().data().SerializeAsString() != before, c.stores) << c.opcode;
        // The season screen is closed here, so the end reported with time 5 stays waiting in
        // Finish. With the season screen open the same answer would show the room-over screen and
        // lower the flag at once.
        EXPECT_EQ(w.ocean().Finish, c.finished) << c.opcode;
        EXPECT_EQ(w.ocean().getpersonalChatList().size(), c.chatLeft) << c.opcode;
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{"That port cannot be reached."}) << c.opcode;
        // Without a current scene the name reads as empty, which passes as well: only having
        // entered the map counts as a failure.
        EXPECT_NE(SceneSystem::instance().currentScene ? SceneSystem::instance().currentScene->className() : "", "AtlanticeBattleScene")
            << c.opcode << ": a refused room does not enter the map";
    }
}

// The error code is the suffix of the text's key, so code 26 looks up the row ending in wind_26. A
// code without a row, 27 or the negative -1, falls back to the general message that shows the
// number.
TEST(OceanReplies, ErrorCodesPickTheirToast) {
    struct Case {
        int code;
        std::string expected;
    };
    OceanWorld w;
    // The row is written by the test itself, so the expected toast does not depend on the wording
    // of the game's texts.
    Config_LocaleText::instance().data.set("panel_ActivityAtlanticeBattle_wind_26", "twenty-six");
    for (const auto& c : {Case{26, "twenty-six"}, Case{27, "The operation failed (code 27)."},
                          Case{-1, "The operation failed (code -1)."}}) {
        w.newToasts();
        w.deliverText("opcode: 13 ret: " + std::to_string(c.code));
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{c.expected}) << c.code;
    }
}

// Each case runs the same four steps: the flag is set, a refusal must leave it set, the next
// success opens the screen and takes the flag, and a further success must open nothing.
TEST(OceanReplies, OpenOnReplyFlagsAreTakenByTheSuccessfulAnswerOfTheirOpcode) {
    struct Case {
        const char* name;
        // Raises the flag, either directly or through the call that normally does it: OpenPanel
        // for the season screen and WaiJiao for diplomacy.
        std::function<void(AtlanticeBattleSystem&)> set;
        int opcode;
        std::function<bool()> opened;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"season screen", [](auto& s) { s.OpenPanel(); }, 1, [] { return AtlanticePanel::isOpen(); },
         [] { AtlanticePanel::close(); }},
        {"fleets of a port", [](auto& s) { s.IsOpenJianDuiPanel = true; s.JianDuiPanelPortId = 1; }, 7,
         [] { return AtlanticeJianDuiPanel::isOpen(); }, [] { AtlanticeJianDuiPanel::close(); }},
        {"all fleets", [](auto& s) { s.IsOpenJianDuiAllPanel = true; }, 7, [] { return AtlanticeJianDuiAllPanel::isOpen(); },
         [] { AtlanticeJianDuiAllPanel::close(); }},
        {"reports", [](auto& s) { s.IsOpenZhanBaoPanel = true; }, 11, [] { return AtlanticeZhanBaoPanel::isOpen(); },
         [] { AtlanticeZhanBaoPanel::close(); }},
        {"diplomacy", [](auto& s) { s.WaiJiao(); }, 18, [] { return AtlanticeWaiJiaoPanel::isOpen(); },
         [] { AtlanticeWaiJiaoPanel::close(); }},
        {"rewards", [](auto& s) { s.IsOpenAwardPanel = true; }, 105, [] { return AtlanticeAwardPanel::isOpen(); },
         [] { AtlanticeAwardPanel::close(); }},
    };
    for (const auto& c : cases) {
        OceanWorld w;
        c.set(w.ocean());
        w.deliverText("opcode: " + std::to_string(c.opcode) + " ret: 2");
        EXPECT_FALSE(c.opened()) << c.name << ": a refusal opens nothing";
        w.deliverText("opcode: " + std::to_string(c.opcode));
        EXPECT_TRUE(c.opened()) << c.name << ": the flag outlived the refusal, the next answer opens the screen";
        // The screen has to be closed before the last answer. Left open, it would look the same
        // whether the flag had been taken or had opened it a second time.
        c.close();
        w.deliverText("opcode: " + std::to_string(c.opcode));
        EXPECT_FALSE(c.opened()) << c.name << ": the answer that opened the screen took the flag";
    }
    // Both fleet screens open on one answer.
    OceanWorld w;
    // Each flag is looked at on its own, so a fleets answer that serves one screen must not return
    // before serving the other.
    w.ocean().IsOpenJianDuiPanel = w.ocean().IsOpenJianDuiAllPanel = true;
    w.deliverText("opcode: 7");
    EXPECT_TRUE(AtlanticeJianDuiPanel::isOpen() && AtlanticeJianDuiAllPanel::isOpen());
}

// Unlike the open-on-reply flags, IsZhenCha does not survive a refusal: the failed scouting lowers
// it, so a later answer that nobody asked for stays silent.
TEST(OceanReplies, ScoutingShowsItsToastOnlyWhenAsked) {
    OceanWorld w;
    w.ocean().IsZhenCha = true;
    w.deliverText("opcode: 20 ret: 4");
    EXPECT_FALSE(w.ocean().IsZhenCha);
    // Takes away the toast of the refusal, so that the next check sees only what the plain success
    // shows.
    w.newToasts();
    w.deliverText("opcode: 20");
    EXPECT_TRUE(w.newToasts().empty());
    w.ocean().IsZhenCha = true;
    w.deliverText("opcode: 20 scouts { portid: 5 }");
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_AtlanticeZhenChaPanel_wind_1")});
    EXPECT_EQ(w.ocean().data().scouts_size(), 1);
}

// The answer does not say which stratagem was used. UserJiceType remembers it from the request and
// decides both the toast and whether the players or the ports are taken over.
TEST(OceanReplies, AUsedStratagemStoresAndToastsByItsKind) {
    struct Case {
        int kind;
        const char* toast;
        bool players, ports;
        // The number put into the toast's text. Empty means that the text is expected just as it
        // stands.
        std::string value;
    };
    const Case cases[] = {{0, "", false, false, ""},
                          {1, "panel_AtlanticeJiCePanel_wind_3", true, false, "500"},
                          {2, "panel_AtlanticeJiCePanel_wind_5", true, false, "300"},
                          {3, "panel_AtlanticeJiCePanel_wind_6", false, true, "200"},
                          {4, "panel_AtlanticeJiCePanel_wind_10", false, true, ""},
                          {5, "panel_AtlanticeJiCePanel_wind_11", false, true, "200"},  // the value of stratagem 3
                          {6, "panel_AtlanticeJiCePanel_wind_17", true, false, ""}};
    for (const auto& c : cases) {
        OceanWorld w;
        w.ocean().UserJiceType = c.kind;
        w.newToasts();
        // Every case gets the same answer with both players and ports, so a difference in what is
        // stored can come only from the remembered kind. The plans' cooldown is taken over for
        // each kind, 0 included.
        w.deliverText("opcode: 26 plans { plantype: 1 num: 1 } plancdtime: 9 players { uid: 'p' } ports { portid: 4 }");
        const auto& d = w.ocean().data();
        EXPECT_EQ(d.plancdtime(), 9) << c.kind;
        EXPECT_EQ(d.players_size() == 1, c.players) << c.kind;
        EXPECT_EQ(d.ports_size() == 1, c.ports) << c.kind;
        // The kind is used up by its answer. If it stayed, the next answer of this opcode would be
        // stored and announced as the same stratagem again.
        EXPECT_EQ(w.ocean().UserJiceType, 0) << c.kind;
        const auto toasts = w.newToasts();
        if (*c.toast == 0) {
            EXPECT_TRUE(toasts.empty()) << c.kind;
        } else {
            ASSERT_EQ(toasts.size(), 1u) << c.kind;
            std::string expected = w.text(c.toast);
            if (!c.value.empty()) expected = Config_LocaleText::process(expected, {c.value});
            EXPECT_EQ(toasts[0], expected) << c.kind;
        }
    }
}

// Broadcasts and personal chat arrive by separate opcodes, each into its own list, and both also
// go into the world list. The create times are sent out of order, so the order found at the end
// comes from sorting and not from arrival.
TEST(OceanReplies, TheRoomRestartsTheChatAndLaterPushesAddToIt) {
    OceanWorld w;
    w.room(kOceanNow);
    w.deliverText("opcode: 27 broadcast { broadcasttype: 1 param1: 'a' createtime: 20 }"
                  " broadcast { broadcasttype: 1 param1: 'b' createtime: 10 }");
    w.deliverText("opcode: 28 chat { name: 'Reyes' message: 'one' createtime: 15 }"
                  " chat { name: 'Vale' message: 'two' createtime: 30 }"
                  " chat { name: 'Vale' message: 'three' createtime: 5 }");
    auto& s = w.ocean();
    EXPECT_EQ(s.getbroadcastList().size(), 2u);
    ASSERT_EQ(s.getpersonalChatList().size(), 3u);
    // The 2 broadcasts and 3 personal entries together make 5. By time they run 30, 20, 15, 10, 5,
    // so 'two' with 30 leads the world list, while the broadcast list runs the other way and
    // starts with 10.
    ASSERT_EQ(s.getworldChatList().size(), 5u);
    EXPECT_EQ(s.getworldChatList().front().message, "two") << "newest first";
    EXPECT_EQ(s.getbroadcastList().front().time, 10) << "oldest first";
    // A room answer without chat empties all three lists.
    w.deliverText("opcode: 4");
    EXPECT_TRUE(s.getbroadcastList().empty() && s.getpersonalChatList().empty() && s.getworldChatList().empty());
}

// A broadcast of the room fills its slots by its template as the home port's
// radio does: the templates 110 to 114 name ports by the ocean map and repeat
// or drop parameters; template 1 names the spy kind of its second parameter
// and the blueprint of its third (none here) instead of showing the numbers.
TEST(OceanReplies, RoomBroadcastsFillTheirSlotsByTheirTemplate) {
    // The slots are keyed by the number that a piece of the template's text refers to. All types
    // but 111 get the parameters 'Reyes', '2' and '40', so type 110 turns the 2 into Tortuga and
    // keeps the 40, while type 114 puts Reyes into both of its slots.
    struct Case {
        int type;
        std::map<int, std::string> slots;
    } cases[] = {{110, {{1, "Reyes"}, {2, "Tortuga"}, {3, "40"}}},
                 {111, {{1, "Port Royal"}}},
                 {112, {{1, "Reyes"}, {2, "Tortuga"}}},
                 {113, {{1, "Reyes"}, {2, "Tortuga"}}},
                 {114, {{1, "Reyes"}, {2, "Reyes"}}},
                 {1, {{1, "Reyes"}, {2, english("panel_shop_txt_spy_zj_name")}, {3, ""}}}};
    for (const auto& c : cases) {
        OceanWorld w;
        w.room(kOceanNow);
        // Template 111 names a port by its first parameter, so it needs a port id there: 1 becomes
        // Port Royal. The other templates take a player's name in that place.
        const std::string p1 = c.type == 111 ? "1" : "Reyes";
        w.deliverText("opcode: 27 broadcast { broadcasttype: " + std::to_string(c.type) + " param1: '" + p1 +
                      "' param2: '2' param3: '40' createtime: 20 }");
        const auto& list = w.ocean().getbroadcastList();
        // The entry is looked up by template and time rather than by position, and it must be
        // found before it is read: the iterator may be the end of the list.
        auto it = std::find_if(list.begin(), list.end(), [&c](const auto& e) { return e.id == c.type && e.time == 20; });
        ASSERT_NE(it, list.end()) << c.type;
        EXPECT_EQ(it->pkgParam, c.slots) << c.type;
    }
}

// A numbered piece shows its slot's text, an empty one too (a name of no
// row reads as nothing, not as the slot's number); a piece without a slot
// shows itself.
TEST(OceanReplies, ABroadcastReadsItsSlotsTextsEvenEmptyOnes) {
    // Pieces 1 and 3 have slots, piece 4 has none. The empty slot 3 leaves the two spaces around
    // it side by side, and the 4 is shown as it is, which gives "Reyes spied on  at 4".
    OceanChatEntry e;
    e.content = {"", "1", " spied on ", "3", " at ", "4", ""};
    e.pkgParam = {{1, "Reyes"}, {3, ""}};
    EXPECT_EQ(AtlanticeBattleSystem::broadcastText(e), "Reyes spied on  at 4");
}

TEST(OceanReplies, EachChatListKeepsItsLastFifteen) {
    // Times 101 to 115 fill the list. When the entry with time 1 comes, 101 is removed before it
    // is added, which leaves 1, 102, ... 115. Adding and sorting first and then dropping the
    // oldest would throw away the newcomer and leave 101 in front.
    OceanWorld w;
    for (int i = 1; i <= 15; ++i)
        w.deliverText("opcode: 27 broadcast { broadcasttype: 1 createtime: " + std::to_string(100 + i) + " }");
    // An entry older than every kept one still stays: the oldest earlier one goes first.
    w.deliverText("opcode: 27 broadcast { broadcasttype: 1 createtime: 1 }");
    const auto& list = w.ocean().getbroadcastList();
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.front().time, 1);
    EXPECT_EQ(list[1].time, 102);
}

TEST(OceanReplies, TheRoomEndingOnTheSeasonAnswerClosesTheRoomsScreens) {
    OceanWorld w;
    w.room(kOceanNow);
    AtlanticeZhanBaoPanel::open();
    // The room-over screen appears only over the season screen, so that one is opened beforehand.
    // The report screen opened above stands for the room's screens that the end has to close.
    AtlanticePanel::open();
    // A time of 0 means that no room has ended, even if the message has a name. Only the later
    // answer with time 77 counts as an end.
    w.deliverText("opcode: 1 roomendemssage { time: 0 name: 'old' }");
    EXPECT_TRUE(AtlanticeZhanBaoPanel::isOpen());
    EXPECT_FALSE(w.ocean().Finish);
    w.deliverText("opcode: 1 roomendemssage { time: 77 name: 'Commander' exp: 40 }");
    EXPECT_FALSE(AtlanticeZhanBaoPanel::isOpen());
    EXPECT_TRUE(AtlanticeOverPanel::isOpen()) << "the season screen is open, so the room-over screen follows";
    // Showing the room-over screen lowers the flag, while the message itself stays stored for the
    // screen to read.
    EXPECT_FALSE(w.ocean().Finish);
    EXPECT_EQ(w.ocean().data().roomendemssage().time(), 77);
}

// The room ends while the player is on the map: every screen of the room
// closes, the season screen comes back with the season's answer and the
// room-over screen follows on it.
TEST(OceanReplies, TheRoomsEndOnTheMapShowsTheRoomOverOnTheSeasonScreen) {
    OceanWorld w;
    w.enterMap(kOceanNow);
    ASSERT_TRUE(AtlanticeBattleUI::IsOpen());
    AtlanticeZhanBaoPanel::open();
    // The requests sent while entering the map are dropped, so the count below covers only what
    // the room's end sends.
    w.clearSent();
    w.deliverText("opcode: 30 battlelevel: 5 exp: 300 roomendemssage { time: 77 name: 'Commander' exp: 40 }");
    w.mapFrame();
    EXPECT_FALSE(AtlanticeZhanBaoPanel::isOpen());
    EXPECT_FALSE(AtlanticeBattleUI::IsOpen()) << "the map is left";
    ASSERT_EQ(w.sentCount("DceOceanBattle"), 1) << "the season is asked for";
    EXPECT_FALSE(AtlanticeOverPanel::isOpen()) << "not before the season screen";
    // This season answer has no end message of its own. The room-over screen comes from the end
    // remembered since opcode 30, so Finish has to last from that answer to this one.
    w.deliverText("opcode: 1 seasonid: 3 battlelevel: 5 exp: 300");
    EXPECT_TRUE(AtlanticePanel::isOpen());
    EXPECT_TRUE(AtlanticeOverPanel::isOpen()) << "the room-over screen follows the season screen";
    EXPECT_FALSE(w.ocean().Finish);
    // Closed so that the next season answer can show that it does not bring the screen back.
    AtlanticeOverPanel::close();
    w.deliverText("opcode: 1 seasonid: 3");
    EXPECT_FALSE(AtlanticeOverPanel::isOpen()) << "a room ends once";
}

// The stratagem boxes' answer says what they held.
TEST(OceanReplies, OpenedStratagemBoxesSayWhatTheyHeld) {
    OceanWorld w;
    w.room(kOceanNow);
    w.newToasts();
    w.deliverText("opcode: 34 planlist { plantype: 3 num: 2 }");
    const auto t = w.newToasts();
    ASSERT_EQ(t.size(), 1u);
    // rfind with position 0 finds the text only at the very start, so this is a test of the
    // prefix. The stratagem's name between prefix and count is left open.
    EXPECT_EQ(t[0].rfind("The boxes held: ", 0), 0u) << t[0];
    EXPECT_NE(t[0].find(" x2"), std::string::npos) << t[0];
}

TEST(OceanRoom, HoldersColoursAndMarkers) {
    OceanWorld w;
    w.room(kOceanNow);
    // The answer replaces the room's players and ports. It covers each kind of holder: the player,
    // an ally, a garrison, and a uid that is not among the players. Port 4 is left out, so it has
    // no record at all.
    w.deliverText("opcode: 19 players { uid: '" + kOceanUid + "' } players { uid: '2000000001' ally: true }"
                  " ports { portid: 1 owner: '" + kOceanUid + "' } ports { portid: 5 owner: '2000000001' }"
                  " ports { portid: 3 owner: 'npc3' } ports { portid: 8 owner: '2000000009' }");
    auto& s = w.ocean();
    struct Case {
        int port;
        bool held, own, ally;
        const char* big;
        const char* flag;
    };
    const Case cases[] = {{1, true, true, false, "altbattle_point_1.png", "altbattle_q_1.png"},
                          {5, true, false, true, "altbattle_point_2.png", "altbattle_q_2.png"},
                          {3, false, false, false, "altbattle_point_9.png", "altbattle_q_9.png"},
                          {8, false, false, false, "altbattle_point_9.png", "altbattle_q_9.png"},  // holder not in the room
                          {4, false, false, false, "altbattle_point_9.png", "altbattle_q_9.png"}};
    for (const auto& c : cases) {
        // The pair holds the port's record and its holder, and either can be null. Port 8 gives a
        // port without a player, while port 3 gives neither, as its short owner code names nobody.
        auto [port, player] = s.getPortMasterData(c.port);
        EXPECT_EQ(player != nullptr, c.held) << c.port;
        EXPECT_EQ(s.isOwn(c.port), c.own) << c.port;
        EXPECT_EQ(s.isAlly(c.port), c.ally) << c.port;
        EXPECT_EQ(s.getSmallPointByPort(c.port, true), c.big) << c.port;
        EXPECT_EQ(s.getFlagByPort(c.port), c.flag) << c.port;
    }
    EXPECT_NE(s.getPortMasterData(8).first, nullptr) << "a holder missing from the room still gives the port";
    EXPECT_EQ(s.getPortMasterData(3).first, nullptr) << "a garrison's code names no player";
    EXPECT_EQ(s.getSmallPointByPort(1, false), "altbattle_point_1x.png");
    // A uid that is not in the room gets red. The colour of a known player goes by the place in
    // the players' list, so the second one gets green.
    const auto red = s.GetColorByPerson("nobody");
    EXPECT_EQ(std::make_tuple(red.r, red.g, red.b), std::make_tuple(255, 0, 0));
    const auto second = s.GetColorByPerson("2000000001");
    EXPECT_EQ(std::make_tuple(second.r, second.g, second.b), std::make_tuple(0, 255, 0));
    const auto own = s.getSelfPortData();
    // The room gave the player port 2 as well. Only port 1 is left because the answer above
    // replaced the whole list.
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->portid(), 1);
    EXPECT_EQ(s.data().ports(0).portid(), 1) << "the ports are left sorted by id";
}

TEST(OceanRoom, TargetListsFollowTheRoutesAndTheProtection) {
    OceanWorld w;
    w.room(kOceanNow, 60);  // the big port 4 is still protected
    auto& s = w.ocean();
    // The port the lists are made for. The transport list depends on it, while the attack targets
    // are gathered from the neighbours of both of the player's ports.
    s.JianDuiPanelPortId = 1;
    AtlanticeBattleScene::updateCanFightPortList();
    // Neighbours of ports 1 and 2, each once: 3 and 7 (of 1), 3 again and the big port 4 (of 2).
    EXPECT_EQ(AtlanticeBattleScene::getCanFightportList(), (std::vector<int>{3, 7}));
    // Three hours later the protection of port 4 is over. The list does not follow the clock by
    // itself and has to be built again; 4 comes last because the neighbours of port 1 are gathered
    // before those of port 2.
    w.clockAt(kOceanNow + 3 * 3600);
    AtlanticeBattleScene::updateCanFightPortList();
    EXPECT_EQ(AtlanticeBattleScene::getCanFightportList(), (std::vector<int>{3, 7, 4}));
    // A battle burning at port 3 takes it out.
    std::string burning = oceanRoomText(kOceanNow - 3 * 3600 - 60);
    const std::string port3 = "portid: 3 owner: 'npc3' soldiernum: 200";
    // The action has to stand inside the record of port 3, so it is put right behind the soldiers'
    // number. The searched text must match the room's text exactly: if it is not found, replace
    // throws. The room starts a minute earlier than the three hours, which keeps port 4 open.
    burning.replace(burning.find(port3), port3.size(), port3 + " actions { type: 3 }");
    w.deliverText(burning);
    AtlanticeBattleScene::updateCanFightPortList();
    EXPECT_EQ(AtlanticeBattleScene::getCanFightportList(), (std::vector<int>{7, 4}));
    // Transport sources for port 1: the player's other ports joined to it through own ports.
    AtlanticeBattleScene::updateCanTransPortList();
    EXPECT_EQ(AtlanticeBattleScene::getCanTransportList(), (std::vector<int>{2}));
    // With port 2 chosen the answer turns round: a port is never a source for itself, so only port
    // 1 remains.
    s.JianDuiPanelPortId = 2;
    AtlanticeBattleScene::updateCanTransPortList();
    EXPECT_EQ(AtlanticeBattleScene::getCanTransportList(), (std::vector<int>{1}));
}

TEST(OceanRequests, OnlyTheGivenFieldsGoOut) {
    OceanWorld w;
    auto& s = w.ocean();
    // An argument given as nullopt leaves its field unset instead of sending 0, which has_ can
    // tell apart and a plain getter cannot.
    s.UserJiCe(26, std::nullopt, 2, std::nullopt);
    const auto& r = w.lastRequest();
    EXPECT_EQ(r.opcode(), 26);
    EXPECT_TRUE(r.has_plantype());
    EXPECT_FALSE(r.has_dstport() || r.has_actionid() || r.has_srcport());
    s.JiJie(14, 3, {});
    EXPECT_EQ(w.lastRequest().dstport(), 3);
    EXPECT_EQ(w.lastRequest().srcports_size(), 0);
    EXPECT_FALSE(w.lastRequest().has_plantype()) << "the earlier request's fields are gone";
    // Fight fills in opcode 5 itself; its arguments are the source port, the target port and the
    // fleet.
    s.Fight(1, 3, 2);
    EXPECT_EQ(std::make_tuple(w.lastRequest().opcode(), w.lastRequest().srcport(), w.lastRequest().dstport(),
                              w.lastRequest().fleetid()),
              std::make_tuple(5, 1, 3, 2));
    s.autofightfunc(40, 1, true, false, 2, true);
    EXPECT_TRUE(s.autofight);
    w.clearSent();
    s.BattleInfo();
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceTeamBattleRecord"});
}

TEST(OceanRequests, TheMapRefreshRunsOnlyWithTheMapScreenOpen) {
    OceanWorld w;
    w.clearSent();
    // 40 steps are more than the 30 that a refresh takes, so a counter running without the map
    // would have sent a request by now.
    for (int i = 0; i < 40; ++i) w.ocean().Tick();
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 0);
    EXPECT_EQ(w.ocean().secondCount(), 0);
    w.ocean().ReStartScondCount();
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 0);
    w.enterMap(kOceanNow);
    ASSERT_TRUE(AtlanticeBattleUI::IsOpen());
    w.clearSent();
    for (int i = 0; i < 30; ++i) w.ocean().Tick();
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 1);
    EXPECT_EQ(w.lastRequest().opcode(), 13);
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << "the refresh shows no loading frame";
}

TEST(OceanRequests, TheWorshipOfTheDayNeedsTheRestOfTheCycleAndTheSeasonScreen) {
    OceanWorld w;
    w.clockAt(1767225600 + 26 * 86400);  // 2026-01-27: after the battle and rest days of the first cycle
    w.clearSent();
    w.ocean().mobai_day();
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 0) << "the season screen is closed";
    AtlanticePanel::open();
    w.ocean().mobai_day();
    EXPECT_EQ(w.lastRequest().opcode(), 38);
    // The season screen is still open from before, so the date alone holds the request back here:
    // two days into the cycle the battles are still on.
    w.clockAt(1767225600 + 2 * 86400);
    w.clearSent();
    w.ocean().mobai_day();
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 0) << "battle days";
}

TEST(OceanReplay, ABattleRecordPlaysItsBattlesFromTheCursor) {
    OceanWorld w;
    auto& s = w.ocean();
    // The arriving record starts its first battle at once, which moves the cursor to 1 of 2.
    // startBattle then moves it to 2 of 2 and nothing is left to play.
    w.deliverText("opcode: 12 battleinfo { attackerWin: true atksoldiernum: 5 scene: 2 battlelist { } battlelist { } }");
    EXPECT_TRUE(s.GetWin());
    EXPECT_EQ(s.scene, 2);
    EXPECT_TRUE(s.havOtherBattle()) << "the first started, the second waits";
    s.startBattle();
    EXPECT_FALSE(s.havOtherBattle());
    // clearAll puts the cursor back to the start and keeps the record, so its battles can be
    // played again; SkipAll moves the cursor to the end instead.
    s.clearAll();
    EXPECT_TRUE(s.havOtherBattle());
    s.SkipAll();
    EXPECT_FALSE(s.havOtherBattle());
    // The cursor is put back first, so that the answer below comes from the record having no
    // battles and not from the skip before it.
    s.clearAll();
    w.deliverText("opcode: 12 battleinfo { }");
    EXPECT_FALSE(s.havOtherBattle()) << "an empty record plays nothing";
}

}  // namespace
}  // namespace kh::test
