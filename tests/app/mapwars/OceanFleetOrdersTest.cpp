// The ocean battle's orders of a port or a fleet - the gathering, the
// soldiers of a ship and the automatic fight - pressed on their screens and
// answered by the devserver's room through the production replies: what each
// sends, what the room keeps, which answer closes which screen, and what a
// refused answer leaves open.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "OceanWorld.h"
#include "app/mapwars/screens/OceanFleetPanels.h"

namespace kh::test {
namespace {

constexpr long long kOrdersNow = 1780000000;

// The room entered and its fleets fetched, as the fleet screen has them.
struct OrdersWorld : OceanWorld {
    OrdersWorld() {
        clockAt(kOrdersNow);
        answer("opcode: 4", kOrdersNow);
        answer("opcode: 7", kOrdersNow);
    }
    // The devserver answers the request the client sent last.
    void answerSent(long long now = kOrdersNow) {
        std::string text;
        google::protobuf::TextFormat::PrintToString(lastRequest(), &text);
        answer(text, now);
    }
    template <class Panel>
    std::size_t lineStarting(const std::string& start) {
        auto p = Panel::panel();
        if (!p) return 0;
        for (std::size_t i = 0; i < p->lines.size(); ++i)
            if (p->lines[i].text.rfind(start, 0) == 0) return i + 1;
        return 0;
    }
    template <class Panel>
    bool pressLine(const std::string& start, std::size_t button) {
        auto p = Panel::panel();
        const std::size_t line = lineStarting<Panel>(start);
        return p && line != 0 && p->press(line, button);
    }
};

TEST(OceanFleetOrders, SoldierStepsStayWithinTheShipAndTheGarrison) {
    struct Case {
        int draft, delta, aboard, garrison, expected;
    };
    const Case cases[] = {
        {50, 10, 50, 300, 60},   // from the garrison
        {50, 10, 50, 5, 55},     // no more than the garrison can give
        {0, -10, 0, 100, 0},     // never below nothing
        {50, -10, 50, 0, 40},    // back to the garrison with none there
        {200, 0, 50, 100, 150},  // a draft the room has since outgrown
        {30, 0, 50, -5, 30},     // a negative garrison counts as none
    };
    for (const auto& c : cases)
        EXPECT_EQ(fleetorders::stepSoldiers(c.draft, c.delta, c.aboard, c.garrison), c.expected)
            << c.draft << " " << c.delta << " " << c.aboard << " " << c.garrison;
    EXPECT_EQ(fleetorders::stepSpeed(3, 1), 1) << "the speeds go round";
    EXPECT_EQ(fleetorders::stepSpeed(1, -1), fleetorders::kMaxSpeed);
    EXPECT_EQ(fleetorders::stepSpeed(0, 1), 2) << "a stored speed outside the range counts as 1";
}

TEST(OceanFleetOrders, TheFleetScreenOpensEachOrder) {
    OrdersWorld w;
    AtlanticeJianDuiPanel::open(1);
    const std::string orders = "Fleet 1: ";  // the order line under the first fleet
    ASSERT_TRUE(w.pressLine<AtlanticeJianDuiPanel>(orders, 1));
    EXPECT_TRUE(AtlanticeTiaoZhengPanel::isopen());
    EXPECT_EQ(AtlanticeTiaoZhengPanel::panel()->arg, 1);
    AtlanticeTiaoZhengPanel::close();
    ASSERT_TRUE(w.pressLine<AtlanticeJianDuiPanel>(orders, 2));
    EXPECT_TRUE(AtlanticeAutoFightPanel::isopen());
    AtlanticeAutoFightPanel::close();
    ASSERT_TRUE(w.pressLine<AtlanticeJianDuiPanel>(w.text("panel_AtlanticeJianDuiPanel_gather_line"), 1));
    ASSERT_TRUE(AtlanticeJiJiePanel::isopen());
    EXPECT_EQ(AtlanticeJiJiePanel::panel()->arg, 1);
    EXPECT_TRUE(AtlanticeJianDuiPanel::isopen()) << "the orders open over the fleet screen";
}

TEST(OceanFleetOrders, AGatheringSailsThePickedGarrisonsAndClosesTheScreens) {
    OrdersWorld w;
    auto& s = w.ocean();
    AtlanticeJianDuiPanel::open(1);
    auto jj = AtlanticeJiJiePanel::open(1);
    ASSERT_NE(jj, nullptr);
    EXPECT_EQ(jj->offered(), std::vector<int>{2});

    // Nothing picked: a toast, no request.
    const int before = w.sentCount("DceOceanBattle");
    w.newToasts();
    ASSERT_TRUE(jj->press(jj->lines.size(), 2)) << "the last line gathers";
    EXPECT_EQ(w.sentCount("DceOceanBattle"), before);
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_AtlanticeJiJiePanel_wind_none")});

    // Port 2 picked and gathered: its garrison sails to port 1.
    ASSERT_TRUE(w.pressLine<AtlanticeJiJiePanel>("Tortuga", 1)) << jj->lines.front().text;
    EXPECT_EQ(jj->picked, std::set<int>{2});
    ASSERT_TRUE(jj->press(jj->lines.size(), 2));
    const auto& q = w.lastRequest();
    EXPECT_EQ(q.opcode(), 14);
    EXPECT_EQ(q.dstport(), 1);
    ASSERT_EQ(q.srcports_size(), 1);
    EXPECT_EQ(q.srcports(0), 2);
    w.answerSent();
    EXPECT_FALSE(AtlanticeJiJiePanel::isopen());
    EXPECT_FALSE(AtlanticeJianDuiPanel::isopen());
    EXPECT_EQ(s.getPortData(2)->soldiernum(), 0);
    ASSERT_EQ(s.getPortData(1)->actions_size(), 1);
    EXPECT_EQ(s.getPortData(1)->actions(0).type(), 2) << "a gathering sails as a transport";
    EXPECT_EQ(s.getPortData(1)->actions(0).srcport(), 2);
    // On arrival the garrison has grown by what sailed.
    ASSERT_EQ(w.later.size(), 1u);
    w.clockAt(kOrdersNow + static_cast<long long>(w.later[0].first));
    w.deliver(w.later[0].second);
    EXPECT_EQ(s.getPortData(1)->soldiernum(), 900);
}

TEST(OceanFleetOrders, TheGatheringOffersOnlyPortsThatCanSail) {
    // The player's ports in each room (1 is the gathering point) and what the screen offers.
    struct Case {
        const char* ports;
        std::vector<int> offered;
        const char* why;
    };
    const std::string me = kOceanUid;
    const Case cases[] = {
        {"ports { portid: 2 soldiernum: 300 } ports { portid: 3 soldiernum: 0 }", {2}, "an empty port has nothing to send"},
        {"ports { portid: 2 soldiernum: 300 } ports { portid: 6 soldiernum: 80 }", {2}, "port 6 lies behind the rivals' sea"},
        {"ports { portid: 2 soldiernum: 300 } ports { portid: 4 soldiernum: 80 }", {2, 4}, "port 4 sails over port 2"},
        {"", {}, "no other port"},
    };
    for (const auto& c : cases) {
        OceanWorld w;
        w.clockAt(kOrdersNow);
        std::string text = "opcode: 4 players { uid: '" + me + "' name: 'Commander' } players { uid: '2000000001' }"
                           " ports { portid: 1 owner: '" + me + "' soldiernum: 10 }"
                           " ports { portid: 5 owner: '2000000001' } ports { portid: 3 owner: 'npc3' }";
        // Each listed port is the player's; a later record of a port replaces the earlier one.
        msg::DseOceanBattle room = oceanReply(text), extra = oceanReply(std::string("opcode: 4 ") + c.ports);
        for (auto p : extra.ports()) {
            p.set_owner(me);
            bool replaced = false;
            for (auto& q : *room.mutable_ports())
                if (q.portid() == p.portid()) q = p, replaced = true;
            if (!replaced) *room.add_ports() = p;
        }
        w.deliver(room);
        auto jj = AtlanticeJiJiePanel::open(1);
        ASSERT_NE(jj, nullptr);
        EXPECT_EQ(jj->offered(), c.offered) << c.why;
        // Every port of the player but the target has its line, offered or not, and the total line ends the list.
        EXPECT_EQ(jj->lines.size(), static_cast<std::size_t>(extra.ports_size()) + 1) << c.why;
    }
}

TEST(OceanFleetOrders, AShipIsSetFromThePortsGarrison) {
    OrdersWorld w;
    auto& s = w.ocean();
    auto tz = AtlanticeTiaoZhengPanel::open(1);
    ASSERT_NE(tz, nullptr);
    EXPECT_EQ(w.lineStarting<AtlanticeTiaoZhengPanel>(w.text("panel_AtlanticeTiaoZhengPanel_pick")), tz->lines.size())
        << "no confirmation before a step";
    // Ship 2 of fleet 1 (instance id "12") stepped up three times, then ship 1 once: only ship 1 is set.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.pressLine<AtlanticeTiaoZhengPanel>("Ship 2", 2));
    EXPECT_EQ(tz->ship, "12");
    EXPECT_EQ(tz->soldiers, 80);
    ASSERT_TRUE(w.pressLine<AtlanticeTiaoZhengPanel>("Ship 1", 1));
    EXPECT_EQ(tz->ship, "11");
    EXPECT_EQ(tz->soldiers, 40) << "a step on another ship starts from what it carries";
    // A refresh of the room keeps the choice.
    w.answer("opcode: 13", kOrdersNow);
    AtlanticeTiaoZhengPanel::update();
    EXPECT_EQ(tz->soldiers, 40);

    ASSERT_TRUE(w.pressLine<AtlanticeTiaoZhengPanel>("Set ", 1));
    const auto& q = w.lastRequest();
    EXPECT_EQ(q.opcode(), 8);
    EXPECT_EQ(q.srcport(), 1);
    EXPECT_EQ(q.fleetid(), 1);
    EXPECT_EQ(q.shipid(), "11");
    EXPECT_EQ(q.soldiernum(), 40);
    w.answerSent();
    EXPECT_FALSE(AtlanticeTiaoZhengPanel::isopen());
    EXPECT_EQ(s.data().fleets(0).ships(0).soldiernum(), 40);
    EXPECT_EQ(s.getPortData(1)->soldiernum(), 610) << "the ten soldiers went back to the garrison";
}

TEST(OceanFleetOrders, TheAutomaticFightIsKeptOnTheFleet) {
    OrdersWorld w;
    auto af = AtlanticeAutoFightPanel::open(2);
    ASSERT_NE(af, nullptr);
    EXPECT_FALSE(af->fight);
    EXPECT_EQ(af->speed, 1);
    ASSERT_TRUE(w.pressLine<AtlanticeAutoFightPanel>("Fight", 1));
    ASSERT_TRUE(w.pressLine<AtlanticeAutoFightPanel>("Refill", 1));
    ASSERT_TRUE(w.pressLine<AtlanticeAutoFightPanel>("Attack speed", 2));
    ASSERT_TRUE(w.pressLine<AtlanticeAutoFightPanel>("Attack speed", 2));
    w.newToasts();
    ASSERT_TRUE(w.pressLine<AtlanticeAutoFightPanel>("Keep", 1));
    const auto& q = w.lastRequest();
    EXPECT_EQ(q.opcode(), 40);
    EXPECT_EQ(q.fleetid(), 2);
    EXPECT_TRUE(q.has_autofight() && q.autofight());
    EXPECT_TRUE(q.has_autofuel() && !q.autofuel());
    EXPECT_TRUE(q.autosolider());
    EXPECT_EQ(q.autoattackspeed(), 3);
    w.answerSent();
    EXPECT_FALSE(AtlanticeAutoFightPanel::isopen());
    EXPECT_EQ(w.newToasts(), std::vector<std::string>{w.text("panel_AtlanticeJianDuiPanel_wind_word_6")});
    // The room remembers it: the fleets fetched again open the screen as saved.
    w.answer("opcode: 7", kOrdersNow);
    af = AtlanticeAutoFightPanel::open(2);
    EXPECT_TRUE(af->fight && af->soldiers && !af->fuel);
    EXPECT_EQ(af->speed, 3);
}

TEST(OceanFleetOrders, ARefusedOrderLeavesItsScreenOpen) {
    struct Case {
        const char* refusal;
        std::function<bool()> open;
    };
    const Case cases[] = {
        {"opcode: 14 ret: 3", [] { return AtlanticeJiJiePanel::isopen(); }},
        {"opcode: 8 ret: 4", [] { return AtlanticeTiaoZhengPanel::isopen(); }},
        {"opcode: 40 ret: 2", [] { return AtlanticeAutoFightPanel::isopen(); }},
    };
    for (const auto& c : cases) {
        OrdersWorld w;
        AtlanticeJianDuiPanel::open(1);
        AtlanticeJiJiePanel::open(1);
        AtlanticeTiaoZhengPanel::open(1);
        AtlanticeAutoFightPanel::open(1);
        w.newToasts();
        w.deliverText(c.refusal);
        EXPECT_TRUE(c.open()) << c.refusal;
        EXPECT_TRUE(AtlanticeJianDuiPanel::isopen()) << c.refusal;
        EXPECT_EQ(w.newToasts().size(), 1u) << c.refusal;
    }
    // The room's refusals of orders that cannot be carried out.
    const std::pair<const char*, int> refused[] = {
        {"opcode: 14 dstport: 1", 4},               // nothing picked
        {"opcode: 14 dstport: 1 srcports: 5", 1},   // a rival's port
        {"opcode: 14 dstport: 5 srcports: 2", 1},   // to a rival's port
        {"opcode: 8 srcport: 1 fleetid: 1 shipid: '99' soldiernum: 10", 2},
        {"opcode: 8 srcport: 2 fleetid: 1 shipid: '11' soldiernum: 10", 2},  // the fleet lies at port 1
        {"opcode: 40 fleetid: 7 autofight: true", 2},
    };
    for (const auto& [request, code] : refused) {
        OrdersWorld w;
        const std::string before = w.ocean().data().SerializeAsString();
        w.newToasts();
        w.answer(request, kOrdersNow);
        EXPECT_EQ(w.ocean().data().SerializeAsString(), before) << request;
        const auto toasts = w.newToasts();
        ASSERT_EQ(toasts.size(), 1u) << request;
        EXPECT_EQ(toasts[0], w.text("panel_ActivityAtlanticeBattle_wind_" + std::to_string(code))) << request;
    }
}

TEST(OceanFleetOrders, TheEndOfTheRoomClosesTheOrders) {
    OrdersWorld w;
    AtlanticeJiJiePanel::open(1);
    AtlanticeTiaoZhengPanel::open(1);
    AtlanticeAutoFightPanel::open(1);
    w.deliverText("opcode: 30 roomendemssage { time: 5 }");
    EXPECT_FALSE(AtlanticeJiJiePanel::isopen());
    EXPECT_FALSE(AtlanticeTiaoZhengPanel::isopen());
    EXPECT_FALSE(AtlanticeAutoFightPanel::isopen());
}

}  // namespace
}  // namespace kh::test
