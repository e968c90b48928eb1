// The ocean cruise's dispatch chooser on recorded island data: the choices
// leave out a ship whose design is on another island's cruise, a captain on
// a cruise and the cruise types above the VIP level; island 5 offers only
// items held in the bag; start sends the island's cruise with the chosen
// hours, type, ship and captain, and the cruise's reply closes the chooser;
// nothing goes out without a complete choice; plan keeps the choice.

#include "PveWorld.h"
#include "app/campaign/OceanCruiseSystem.h"
#include "app/campaign/screens/OceanCruiseChoosePanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/ShipOptData.h"
#include "app/models/WarehouseOptData.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "platform/KeyValueStore.h"

namespace kh::test {
namespace {

class CruiseChooser : public ::testing::Test {
protected:
    CruiseChooser() {
        w.clockAt(kTuesdayMidnight);
        // Cruise types: 1 for everyone (4 or 8 hours, costing 300 or 600), 2 from VIP 5.
        w.table("oceanCruiseType.txt", tableRow(7, {{1, "1"}, {4, "0"}, {5, "|300|600"}, {6, "4|8"}}) +
                                           tableRow(7, {{1, "2"}, {4, "5"}, {6, "12"}}));
        // Ships 201 and 202 share design 20; 301 is of design 30.
        w.table("shipData.txt", tableRow(8, {{1, "201"}, {8, "20"}}) + tableRow(8, {{1, "202"}, {8, "20"}}) +
                                    tableRow(8, {{1, "301"}, {8, "30"}}));
        w.table("oceanCruiseItem.txt", tableRow(4, {{1, "7"}}) + tableRow(4, {{1, "8"}}));
        PlayerOptData::instance().setViplevel(1);
        msg::DseShipList ships;
        for (auto [id, type] : {std::pair{"a", 201}, {"b", 301}}) {
            auto* s = ships.add_shiplist();
            s->set_id(id);
            s->set_shipid(type);
        }
        ShipOptData::instance().processData(ships.shiplist());
        google::protobuf::RepeatedPtrField<msg::CaptainData> captains;
        captains.Add()->set_id(11);
        captains.Add()->set_id(12);
        JianZhangOptData::instance().processData(captains);
        // Island 1 cruises ship 202 (design 20) with captain 11; islands 2 and 5 are idle.
        msg::DseOceanCruisePortData islands;
        auto* busy = islands.add_datas();
        busy->set_portid(1);
        busy->set_occupy(true);
        busy->set_itemid(202);
        busy->set_captainid(11);
        busy->set_cruiseduration(4);
        busy->set_starttime(static_cast<int>(kTuesdayMidnight));
        for (int idle : {2, 5}) {
            auto* d = islands.add_datas();
            d->set_portid(idle);
            d->set_occupy(true);
        }
        OceanCruiseSystem::instance().DealData(islands, 0);
    }
    void tap(const std::string& path) {
        w.frame();
        auto button = OceanCruiseChoosePanel::panel()->layout->findPath(path);
        ASSERT_TRUE(button) << path;
        engine::Rect r = button->getCascadeBoundingBox();
        w.engine->touch().touchBegan({r.getMidX(), r.getMidY()});
        w.engine->touch().touchEnded({r.getMidX(), r.getMidY()});
    }
    PveWorld w;
};

TEST_F(CruiseChooser, TheChoicesLeaveOutWhatIsAlreadyAtSea) {
    auto p = OceanCruiseChoosePanel::open(2);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->types, std::vector<int>{1}) << "type 2 needs VIP 5";
    EXPECT_EQ(OceanCruiseChoosePanel::hoursOf(1), (std::vector<int>{4, 8}));
    EXPECT_EQ(p->candidates, std::vector<int>{301}) << "design 20 is at sea";
    EXPECT_EQ(p->captains, (std::vector<int>{0, 12})) << "none, or a captain not at sea";
    // Arrows step between choices: a list of one shows none.
    auto arrows = [&](const std::string& what) {
        const bool prev = p->layout->findPath("btn_" + what + "_prev")->isVisible();
        EXPECT_EQ(prev, p->layout->findPath("btn_" + what + "_next")->isVisible()) << what;
        return prev;
    };
    EXPECT_FALSE(arrows("type")) << "one type";
    EXPECT_TRUE(arrows("hours")) << "4 or 8 hours";
    EXPECT_FALSE(arrows("item")) << "one ship";
    EXPECT_TRUE(arrows("captain")) << "none or 12";

    // Island 5 takes an item from the bag, which it asks for as it opens:
    // the bag's contents, when they come, fill its choice.
    w.clearSent();
    p = OceanCruiseChoosePanel::open(5);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DcePropList"});
    EXPECT_TRUE(p->candidates.empty());
    WarehouseOptData::instance().processData([] {
        msg::DsePropList l;
        auto* it = l.add_proplist();
        it->set_id(8);
        it->set_count(2);
        return l;
    }().proplist());
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    EXPECT_EQ(p->candidates, std::vector<int>{8});
    EXPECT_EQ(dynamic_cast<engine::Label&>(*p->layout->findPath("txt_item")).getString(), "8 x2");
    EXPECT_FALSE(arrows("captain")) << "an item island sends no captain";
}

TEST_F(CruiseChooser, StartSendsTheChosenCruiseAndItsReplyClosesTheChooser) {
    auto p = OceanCruiseChoosePanel::open(2);
    const auto cost = [&p] { return dynamic_cast<engine::Label&>(*p->layout->findPath("txt_cost")).getString(); };
    EXPECT_EQ(cost(), "Cost: 300") << "the cost of the 4 hours shown";
    tap("btn_hours_next/btn");    // 8 hours
    EXPECT_EQ(cost(), "Cost: 600");
    tap("btn_captain_next/btn");  // captain 12
    w.clearSent();
    tap("btn_start/btn_red");
    ASSERT_EQ(w.sent(), std::vector<std::string>{"DceOceanCruisePort"});
    const auto& sent = w.last<msg::DceOceanCruisePort>();
    ASSERT_EQ(sent.data_size(), 1);
    EXPECT_EQ(sent.data(0).portid(), 2);
    EXPECT_EQ(sent.data(0).cruiseduration(), 8);
    EXPECT_EQ(sent.data(0).cruisetype(), 1);
    EXPECT_EQ(sent.data(0).itemid(), 301);
    EXPECT_EQ(sent.data(0).captainid(), 12);

    msg::DseOceanCruisePort done;
    done.set_ret(0);
    w.deliver(done);
    EXPECT_FALSE(OceanCruiseChoosePanel::isOpen());
}

// A free first entry keeps the costs beside their hours: 2 hours cost
// nothing, 4 hours 300.
TEST_F(CruiseChooser, AFreeEntryKeepsEachCostBesideItsHours) {
    w.table("oceanCruiseType.txt", tableRow(7, {{1, "1"}, {4, "0"}, {5, "|0|300|600"}, {6, "|2|4|8"}}));
    auto p = OceanCruiseChoosePanel::open(2);
    const auto cost = [&p] { return dynamic_cast<engine::Label&>(*p->layout->findPath("txt_cost")).getString(); };
    EXPECT_EQ(cost(), "") << "2 hours are free";
    tap("btn_hours_next/btn");
    EXPECT_EQ(cost(), "Cost: 300") << "the cost of the 4 hours";
    tap("btn_hours_next/btn");
    EXPECT_EQ(cost(), "Cost: 600");
}

TEST_F(CruiseChooser, AnIncompleteChoiceSendsNothingAndAPlanIsKept) {
    // No item in the bag: island 5 has nothing to send.
    OceanCruiseChoosePanel::open(5);
    w.clearSent();
    tap("btn_start/btn_red");
    EXPECT_TRUE(w.sent().empty());

    w.modules->add<platform::KeyValueStore>(w.tmp.path() / "store.json");
    IODefines::instance().uid = "30001";
    OceanCruiseChoosePanel::open(2);
    tap("btn_plan/btn_blue");
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey(OceanCruiseSystem::planKey(2, "_ITEM")), "301");
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey(OceanCruiseSystem::planKey(2, "_DURATION")), "4");
}

}  // namespace
}  // namespace kh::test
