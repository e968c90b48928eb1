// The ocean battle's requests that the room's screens send, pressed on
// their lines and answered by the devserver's room through the production
// replies: the journal, worship, the stratagem boxes and the room's
// stratagems, the end of an alliance and giving up the room.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "OceanWorld.h"
#include "app/kit/AlertFrame.h"
#include "engine/EditBox.h"
#include "app/shell/core/Alerts.h"
#include "app/tables/OceanBattleTables.h"

namespace kh::test {
namespace {

constexpr long long kRequestsNow = 1780000000;

struct RoomWorld : OceanWorld {
    RoomWorld() {
        clockAt(kRequestsNow);
        answer("opcode: 4", kRequestsNow);
        clearSent();
    }
    // The devserver answers the request the client sent last.
    void answerSent() {
        std::string text;
        google::protobuf::TextFormat::PrintToString(lastRequest(), &text);
        answer(text, kRequestsNow);
    }
    template <class Panel>
    bool pressLine(const std::string& start, std::size_t button) {
        auto p = Panel::panel();
        if (!p) return false;
        for (std::size_t i = 0; i < p->lines.size(); ++i)
            if (p->lines[i].text.rfind(start, 0) == 0) return p->press(i + 1, button);
        return false;
    }
    // The award screen as the season screen asks for it, answered by the local server.
    void IsOpenAward() {
        ocean().IsOpenAwardPanel = true;
        answer("opcode: 105", kRequestsNow);
    }
    template <class Panel>
    bool hasLine(const std::string& start) {
        auto p = Panel::panel();
        if (!p) return false;
        for (const auto& l : p->lines)
            if (l.text.rfind(start, 0) == 0) return true;
        return false;
    }
};

// The season screen asks for the room's journal, whose answer opens it, and
// pays respects to the champions while they may still take them.
TEST(OceanRoomRequests, TheSeasonScreenAsksForTheJournalAndWorships) {
    RoomWorld w;
    ASSERT_NE(AtlanticePanel::open(), nullptr);
    w.deliverText("opcode: 38 mobaidatas { uid: '2000000007' name: 'Vance' }");
    ASSERT_TRUE(w.pressLine<AtlanticePanel>("The journal of your room", 1));
    ASSERT_EQ(w.lastRequest().opcode(), 22);
    w.answerSent();
    EXPECT_TRUE(AtlanticeRiZhiPanel::isOpen());

    w.newToasts();
    ASSERT_TRUE(w.pressLine<AtlanticePanel>("Champion Vance", 1));
    ASSERT_EQ(w.lastRequest().opcode(), 39);
    EXPECT_EQ(w.lastRequest().mobaiid(), "2000000007");
    w.answerSent();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"You paid your respects."});
    EXPECT_FALSE(w.pressLine<AtlanticePanel>("Champion Vance", 1)) << "respects are paid once";
}

// The award screen, asked for from the season screen, lists every login,
// task, level and season reward of their tables: one the claim lists name is
// marked collected, any other is collected with its kind's opcode and key.
TEST(OceanRoomRequests, TheAwardScreenCollectsEachKindOfReward) {
    RoomWorld w;
    ASSERT_NE(AtlanticePanel::open(), nullptr);
    ASSERT_TRUE(w.pressLine<AtlanticePanel>("Standings and rewards", 2));
    ASSERT_EQ(w.lastRequest().opcode(), 105);
    w.deliverText("opcode: 105 loginHasBeenGetRewardData: 1 lvlHasBeenGetRewardData: 2");
    ASSERT_TRUE(AtlanticeAwardPanel::isOpen());
    EXPECT_TRUE(w.hasLine<AtlanticeAwardPanel>("Login day 1: Harbour Pilot's Crate  (collected)"));
    EXPECT_TRUE(w.hasLine<AtlanticeAwardPanel>("Battle level 2: Able Seaman  (collected)"));
    EXPECT_FALSE(w.pressLine<AtlanticeAwardPanel>("Battle level 2:", 1)) << "a collected reward offers nothing";
    const struct {
        const char* line;
        int opcode, key;
    } cases[] = {
        {"Login day 2:", 100, 2},
        {"Task 3:", 101, 3},
        {"Battle level 1:", 102, 1},
        {"Season level 3:", 104, 3},
    };
    for (const auto& c : cases) {
        w.clearSent();
        ASSERT_TRUE(w.pressLine<AtlanticeAwardPanel>(c.line, 1)) << c.line;
        EXPECT_EQ(w.lastRequest().opcode(), c.opcode) << c.line;
        EXPECT_EQ(w.lastRequest().receiverewardlvl(), c.key) << c.line;
    }
}

// The stratagem screen opens the boxes it holds and uses the room's
// stratagems; the fleets' speed needs a fleet under way.
TEST(OceanRoomRequests, TheStratagemScreenOpensBoxesAndUsesTheRoomsStratagems) {
    RoomWorld w;
    w.deliverText("opcode: 23 plans { plantype: 3 num: 1 } plans { plantype: 4 num: 1 }");
    ASSERT_TRUE(AtlanticeJiCePanel::isOpen());
    ASSERT_TRUE(w.pressLine<AtlanticeJiCePanel>("A stratagem box", 1));
    EXPECT_EQ(w.lastRequest().opcode(), 34);
    EXPECT_EQ(w.lastRequest().useplanboxcount(), 1);

    struct Case {
        int kind;
        int sent;
    } cases[] = {{3, 1}, {4, 0}};
    for (const auto& c : cases) {
        w.clearSent();
        w.newToasts();
        auto row = oceanBattleJiCeDataLib::getDataById(c.kind);
        ASSERT_TRUE(row);
        // The world's stratagem table names its rows in plain words.
        ASSERT_TRUE(w.pressLine<AtlanticeJiCePanel>(row->name + " x1", 2)) << c.kind;
        EXPECT_EQ(w.sentCount("DceOceanBattle"), c.sent) << c.kind;
        if (c.sent) {
            EXPECT_EQ(w.lastRequest().opcode(), 26);
            EXPECT_EQ(w.lastRequest().plantype(), c.kind);
            EXPECT_FALSE(w.lastRequest().has_dstport());
            EXPECT_EQ(w.ocean().UserJiceType, c.kind);
        } else {
            EXPECT_EQ(w.newToasts(), std::vector<std::string>{"No fleet of yours is under way."});
        }
    }
}

// The room's three boxes, opened one by one from the stratagem screen, each
// add the stratagem it held and say so; once they are gone the server refuses
// and the stratagems stay as they were.
TEST(OceanRoomRequests, EachStratagemBoxAddsWhatItHeldUntilNoneIsLeft) {
    RoomWorld w;
    w.answer("opcode: 23", kRequestsNow);
    ASSERT_TRUE(AtlanticeJiCePanel::isOpen());
    ASSERT_FALSE(w.hasLine<AtlanticeJiCePanel>("Swift Sails")) << "the room starts without the boxes' stratagems";
    for (const char* held : {"Swift Sails x1", "Iron Walls x1", "War Cry x1"}) {
        w.newToasts();
        ASSERT_TRUE(w.pressLine<AtlanticeJiCePanel>("A stratagem box", 1)) << held;
        w.answerSent();
        EXPECT_EQ(w.newToasts(), std::vector<std::string>{std::string("The boxes held: ") + held});
        EXPECT_TRUE(w.hasLine<AtlanticeJiCePanel>(held)) << held;
    }
    const auto before = w.state;
    ASSERT_TRUE(w.pressLine<AtlanticeJiCePanel>("A stratagem box", 1));
    w.answerSent();
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"No such stratagem left."});
    EXPECT_EQ(w.state, before) << "a refusal changes nothing";
    EXPECT_TRUE(w.hasLine<AtlanticeJiCePanel>("War Cry x1"));
}

// An alliance ends after the player confirms it; the room is given up the
// same way, and its end takes the player home.
TEST(OceanRoomRequests, AnAllianceAndTheRoomEndOnlyAfterAConfirmation) {
    RoomWorld w;
    w.ocean().WaiJiao();
    w.deliverText("opcode: 18 responselist { serialid: 41 uid: 'Ortega' }");
    ASSERT_TRUE(AtlanticeWaiJiaoPanel::isOpen());
    w.clearSent();
    auto& alerts = Alerts::instance();
    ASSERT_TRUE(w.pressLine<AtlanticeWaiJiaoPanel>("Allied with Ortega", 1));
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(alerts.openRequest()->text, "End this alliance?");
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 0);
    alerts.pressOk();
    ASSERT_EQ(w.lastRequest().opcode(), 17);
    EXPECT_EQ(w.lastRequest().serialid(), 41);

    w.clearSent();
    w.deliverText("opcode: 33 mydata { rank: 2 name: 'Commander' }");
    ASSERT_TRUE(AtlanticePersonInfoPanel::isOpen());
    ASSERT_TRUE(w.pressLine<AtlanticePersonInfoPanel>("Give up the room", 1));
    ASSERT_TRUE(alerts.dialogOpen());
    EXPECT_EQ(w.sentCount("DceOceanBattle"), 0);
    alerts.pressOk();
    ASSERT_EQ(w.lastRequest().opcode(), 30);
    w.answerSent();
    EXPECT_FALSE(AtlanticePersonInfoPanel::isOpen()) << "the room's screens close with its end";
    EXPECT_EQ(w.ocean().data().roomendemssage().name(), "Commander");
}

// The local server's worship and rewards answer from the account: the
// champion takes one worship a day, a reward is collected once, and a
// refusal of either changes nothing.
TEST(OceanRoomRequests, TheRoomsWorshipAndRewardsAreKeptByTheAccount) {
    RoomWorld w;
    ASSERT_NE(AtlanticePanel::open(), nullptr);
    w.answer("opcode: 38", kRequestsNow);
    ASSERT_TRUE(w.pressLine<AtlanticePanel>("Champion Admiral Reyes", 1));
    w.answerSent();
    EXPECT_TRUE(w.ocean().data().ismobai());
    w.answer("opcode: 38", kRequestsNow + 60);
    EXPECT_FALSE(w.pressLine<AtlanticePanel>("Champion Admiral Reyes", 1)) << "once a day";
    const auto kept = w.state;
    w.newToasts();
    w.answer("opcode: 39 mobaiid: '2000000007'", kRequestsNow + 120);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"The ocean battle order was refused (code 8)."});
    EXPECT_EQ(w.state, kept);
    w.answer("opcode: 38", kRequestsNow + 86400);
    EXPECT_TRUE(w.pressLine<AtlanticePanel>("Champion Admiral Reyes", 1)) << "the next day again";

    w.IsOpenAward();
    ASSERT_TRUE(w.pressLine<AtlanticeAwardPanel>("Login day 2:", 1));
    w.answerSent();
    EXPECT_TRUE(w.hasLine<AtlanticeAwardPanel>("Login day 2: Quartermaster's Crate  (collected)"));
    const auto collected = w.state;
    w.newToasts();
    w.answer("opcode: 100 receiverewardlvl: 2", kRequestsNow);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{"The ocean battle order was refused (code 9)."});
    EXPECT_EQ(w.state, collected);
    AtlanticeAwardPanel::close();
    w.IsOpenAward();
    EXPECT_TRUE(w.hasLine<AtlanticeAwardPanel>("Login day 2: Quartermaster's Crate  (collected)"))
        << "the reward data asked again still has it";
}

// Giving up the room on the map: the map is left for the season screen,
// whose answer keeps the experience the room's end gave, and the room-over
// screen follows on it.
TEST(OceanRoomRequests, GivingUpTheRoomOnTheMapEndsOnTheRoomOverScreen) {
    RoomWorld w;
    w.ocean().setShowMapPanel(true);
    w.answer("opcode: 4", kRequestsNow);
    w.mapFrame();
    ASSERT_TRUE(AtlanticeBattleUI::IsOpen());
    w.answer("opcode: 33", kRequestsNow);
    ASSERT_TRUE(w.pressLine<AtlanticePersonInfoPanel>("Give up the room", 1));
    Alerts::instance().pressOk();
    ASSERT_EQ(w.lastRequest().opcode(), 30);
    w.answerSent();
    EXPECT_FALSE(AtlanticeBattleUI::IsOpen()) << "the map is left";
    ASSERT_EQ(w.lastRequest().opcode(), 1) << "the season is asked for";
    EXPECT_FALSE(AtlanticeOverPanel::isOpen()) << "not before the season screen";
    w.answerSent();
    ASSERT_TRUE(AtlanticePanel::isOpen());
    EXPECT_TRUE(w.hasLine<AtlanticePanel>("Season 1, level 1, experience 50"));
    ASSERT_TRUE(AtlanticeOverPanel::isOpen());
    EXPECT_TRUE(w.hasLine<AtlanticeOverPanel>("The room is over, Commander: 50 experience"));
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The room's chat screen: the player writes a line, the room's answer adds
// it at once, and a broadcast shows its text after its mark.
TEST(OceanRoomRequests, TheChatScreenWritesToTheRoomAndShowsItsNewLines) {
    RoomWorld w;
    ASSERT_NE(AtlanticeChatPanel::open(), nullptr);
    ASSERT_TRUE(w.pressLine<AtlanticeChatPanel>("Write to the room", 1));
    auto dialog = AlertFrame::current();
    ASSERT_NE(dialog, nullptr);
    auto* box = dialog->editBox();
    ASSERT_NE(box, nullptr);
    box->openKeyboard();
    box->setText("Hold the line");
    box->closeKeyboard();
    dialog->pressOk();
    ASSERT_EQ(w.lastRequest().chat(), "Hold the line");
    w.answerSent();
    EXPECT_TRUE(w.hasLine<AtlanticeChatPanel>("Commander\xEF\xBC\x9AHold the line")) << "the room's push redraws the chat";
    w.deliverText("opcode: 27 broadcast { broadcasttype: 111 param1: '1' createtime: 2000000000 }");
    auto p = AtlanticeChatPanel::panel();
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->lines.size(), 2u);
    EXPECT_EQ(p->lines[1].text.rfind("[Notice] ", 0), 0u) << "the newest line first: " << p->lines[1].text;
}

}  // namespace
}  // namespace kh::test
