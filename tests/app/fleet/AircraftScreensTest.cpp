// The aircraft sub-screens on the headless engine with their real layouts,
// bound through the equipment modules: the formation fits, replaces and
// unloads aircraft of the chosen team and redraws on the placement reply;
// the build choice refuses what the player cannot pay; the build results
// open, refresh and show a single build on the ten-build screen; the star-up
// refuses a top star or missing gold or material; the team swap sends the
// two teams chosen; every screen keeps the controller's open flag.

#include <google/protobuf/text_format.h>

#include "ContractFakes.h"
#include "GearTables.h"
#include "../base/ReplyScreenFixture.h"
#include "app/ports/PortModules.h"
#include "app/fleet/FleetModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/PlaneOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PlaneBuyOnePanel.h"
#include "app/fleet/screens/PlaneBuySelectPanel.h"
#include "app/fleet/screens/PlaneBuyTenPanel.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/fleet/screens/PlaneFormationPanel.h"
#include "app/fleet/screens/PlaneStarupPanel.h"
#include "app/fleet/screens/PlaneTeamFormPanel.h"
#include "fleet.pb.h"
#include "EnglishText.h"

namespace kh::test {
namespace {

// Fills the data stores, opens a fleet screen, acts on it or hands it a reply, then checks labels,
// toasts, requests sent and open flags. The screens draw from the aircraft, bag and player stores,
// so data goes in first and the reply that triggers a redraw follows. A mark taken just before an
// action limits toastSince and sentSince to what that action caused. Request contents are read
// back through map->GetPkg, whose message outlives a case. The tests that loop over cases share
// one fixture per loop, so leftovers such as open panels, picks or recorded calls are cleared
// where they would matter.
class AircraftScreens : public ReplyScreenTest {
protected:
    AircraftScreens() : tables(*modules) {
        modules->add<EventManager>();
        ports::addPortModules(*modules);
        bindContractFakes(*modules);
        addFleetModules(*modules);
        addGearModules(*modules);
        // Build type 1 takes item 901 only; type 3 takes item 903 or gems (100 / 900).
        // The junior free item (type 2) is due every 3600 s, the senior (type 3) every 7200 s.
        tables.file("planeBuildData.txt", "1\t\t0\t0\t901\t-1\t-1\t-1\t-1\n2\t\t0\t3600\t902\t-1\t-1\t-1\t-1\n"
                                          "3\t\t0\t7200\t903\t-1\t100\t900\t30\n");
        // 10101 stars up to 10102 (top star) for 5 material and 1000 gold.
        tables.file("planeData.txt", GearTables::row(18, {{1, "10101"}, {4, "3"}, {5, "5"}, {6, "1000"}, {14, "10102"}}) +
                                         GearTables::row(18, {{1, "10102"}, {4, "4"}, {14, "-1"}}));
        // Only names that a test compares get a text. Other keys come back unchanged, which is why
        // labels and toasts are expected as keys such as panel_plane_slot_empty.
        tables.text("Config_planeData_1_10101", "Hellcat");
        tables.text("Config_planeData_1_10102", "Corsair");
        tables.file("item.txt", GearTables::row(22, {{1, "901"}}) + GearTables::row(22, {{1, "903"}}));
        tables.text("Config_item_1_901", "Build Order");
        tables.text("Config_item_1_903", "Senior Build Order");
        // The real wording for these keys is needed because the cost labels name the gems in
        // words.
        loadShippedTexts({"panel_bag_ten_resource_"});
    }
    // The hangar: aircraft "a" ... of type 10101, and team 1 holding `team`.
    void hangar(const std::vector<std::string>& ids, const std::vector<std::string>& team) {
        // Both lists go straight into PlaneOptData instead of being delivered as replies, so a
        // test that wants an open screen to follow the change calls a deal or refresh method
        // afterwards.
        msg::DseAirPlaneList list;
        for (const auto& id : ids) {
            auto* a = list.add_planelist();
            a->set_id(id);
            a->set_planeid(10101);
        }
        msg::DseAirPlaneTeamList teams;
        auto* first = teams.add_teamlist();
        for (const auto& id : team) first->add_soldierlist(id);
        // Teams are told apart by their place in the list. The four empty entries bring it to
        // five, so another team, such as 4, can be shown.
        for (int i = 2; i <= 5; ++i) teams.add_teamlist();
        PlaneOptData::instance().processData(list.planelist());
        PlaneOptData::instance().processTeamData(teams.teamlist());
    }
    void bag(int item, int count) {
        // A count of 0 still makes an entry for the item, so a case that holds none says so
        // explicitly instead of leaning on what an earlier case left.
        msg::DsePropList m;
        auto* p = m.add_proplist();
        p->set_id(item);
        p->set_count(count);
        WarehouseOptData::instance().processData(m.proplist());
    }
    std::vector<std::string> placed() const {
        // Reads the stored placement message whether or not it was sent just now. A caller has to
        // clear it before acting, or a case that sends nothing would see the ids of the case
        // before.
        const auto& m = map->GetPkg<msg::DceAirPlaneSetPos>();
        return {m.id().begin(), m.id().end()};
    }
    std::shared_ptr<PlaneFormationPanel> openFormation() {
        auto& planes = PlaneSystem::instance();
        // The request alone opens nothing, as the screen waits for the aircraft list. Calling
        // openPlaneFormation next plays the part of that list's arrival.
        planes.requestOpenPlaneFormation();
        planes.openPlaneFormation();  // the aircraft list arrived
        return PlaneFormationPanel::panel();
    }
    GearTables tables;
};

TEST_F(AircraftScreens, TheFormationFitsReplacesAndUnloadsTheChosenSlot) {
    struct Case {
        const char* what;
        std::vector<std::string> team;
        int chosen;          // 0: none
        bool unload;         // unload instead of fitting the hangar's first aircraft
        std::vector<std::string> sent;  // empty: nothing sent
        const char* toast;
    };
    // The whole team is sent, not just the changed slot. With a, b, c and slot 2 chosen, x takes
    // b's place: a, x, c. With only a in the team and slot 5 chosen, x goes right behind it,
    // because the list has no gaps. Unloading slot 1 moves b and c up.
    const std::vector<Case> cases = {
        {"fit to the first free slot", {"a", "b"}, 0, false, {"a", "b", "x"}, ""},
        {"fit to a chosen filled slot replaces it", {"a", "b", "c"}, 2, false, {"a", "x", "c"}, ""},
        {"fit to a chosen free slot past the end", {"a"}, 5, false, {"a", "x"}, ""},
        {"a full team wants a chosen slot", {"a", "b", "c", "d", "e", "f"}, 0, false, {}, "panel_plane_team_full"},
        {"unload the chosen slot", {"a", "b", "c"}, 1, true, {"b", "c"}, ""},
        {"unload wants a filled slot", {"a"}, 3, true, {}, "panel_plane_unload_choose"},
        {"unload with nothing chosen", {"a"}, 0, true, {}, "panel_plane_unload_choose"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> ids = c.team;
        // Since x is the only aircraft outside the team, the hangar list has one row and fitRow(1)
        // can only mean x; rows count from 1.
        ids.push_back("x");  // the one aircraft outside the team
        hangar(ids, c.team);
        auto p = openFormation();
        ASSERT_NE(p, nullptr) << c.what;
        ASSERT_EQ(p->hangar(), std::vector<std::string>{"x"}) << c.what;
        if (c.chosen) p->chooseSlot(c.chosen);
        map->GetPkg<msg::DceAirPlaneSetPos>().Clear();
        // Taken after the panel is open and the slot chosen, so neither step counts towards what
        // fitting or unloading sent.
        const auto m = mark();
        if (c.unload) p->unload();
        else p->fitRow(1);
        EXPECT_EQ(placed(), c.sent) << c.what;
        // An empty id list alone could also be a sent but empty team, so the requests themselves
        // are checked too.
        EXPECT_EQ(sentSince(m).empty(), c.sent.empty()) << c.what;
        if (!c.sent.empty()) {
            EXPECT_EQ(map->GetPkg<msg::DceAirPlaneSetPos>().team(), 1) << c.what;
        }
        EXPECT_EQ(toastSince(m), c.toast) << c.what;
        // The next case needs a new panel, because a slot chosen here would otherwise still be
        // chosen there.
        p->closePanel();
    }
}

TEST_F(AircraftScreens, TheFormationRedrawsOnThePlacementReplyAndKeepsItsFlag) {
    hangar({"a", "b", "x"}, {"a"});
    auto p = openFormation();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(PlaneSystem::instance().openFormationPanel);
    EXPECT_EQ(labelText(p->layout->getNode("slot_1"), "txt_name"), "Hellcat");
    EXPECT_EQ(labelText(p->layout->getNode("slot_2"), "txt_name"), "panel_plane_slot_empty");
    EXPECT_EQ(labelText(*p, "txt_count"), "panel_plane_hangar_free");
    // The placement reply: the stored team now holds b too.
    hangar({"a", "b", "x"}, {"a", "b"});
    // The reply is empty: the redraw takes the team from PlaneOptData, so the new team must be
    // stored before this call.
    PlaneSystem::instance().dealPlaneSetPos(msg::DseAirPlaneSetPos{});
    EXPECT_EQ(labelText(p->layout->getNode("slot_2"), "txt_name"), "Hellcat");
    EXPECT_EQ(p->hangar(), std::vector<std::string>{"x"});
    // Another team shows its own slots; the choice of a slot does not carry over.
    p->chooseSlot(2);
    // Slot 2 was chosen in team 1. Keeping it would let the next fit or unload act on a slot of
    // team 4 that nobody chose.
    p->showTeam(4);
    EXPECT_EQ(p->chosenSlot(), 0);
    EXPECT_EQ(labelText(p->layout->getNode("slot_1"), "txt_name"), "panel_plane_slot_empty");
    // The fleet screen closes the formation when it takes over.
    auto& marine = modules->add<MarineSystem>();
    marine.SetMarineSystem_Open(true);
    marine.openPanel();
    EXPECT_TRUE(MarinePanel::isOpen());
    EXPECT_FALSE(PlaneFormationPanel::isOpen());
    EXPECT_FALSE(PlaneSystem::instance().openFormationPanel);
    PlaneFormationPanel::refreshPlane();  // closed: nothing
    MarinePanel::close();
    // Zero panels proves both that the formation was really closed and that the refresh above did
    // not bring it back.
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
}

TEST_F(AircraftScreens, TheBuildChoiceRefusesWhatThePlayerCannotPay) {
    struct Case {
        const char* what;
        int type, times, items, gems, planes;
        int mode;  // the build mode sent; 0: nothing sent
        const char* toast;
    };
    // Items and gems are not mixed: with 9 of 10 items held, ten builds of type 3 still cost the
    // full 900 gems, so 899 is refused. Type 1 has -1 in place of gem prices, so 5000 gems do not
    // help it. With 495 aircraft, ten more would make 505, which is over the hangar's room even
    // though the items suffice. Mode 1 stands for one build, mode 2 for ten.
    const std::vector<Case> cases = {
        {"items cover one build", 1, 1, 1, 0, 0, 1, ""},
        {"an items-only type short of items", 1, 10, 3, 5000, 0, 0, "panel_plane_detailtip_13"},
        {"gems pay ten builds in full", 3, 10, 9, 900, 0, 2, ""},
        {"one gem short of ten builds", 3, 10, 9, 899, 0, 0, "panel_plane_build_cannot"},
        {"the hangar has no room for ten", 3, 10, 10, 0, 495, 0, "panel_plane_hangar_full"},
    };
    for (const auto& c : cases) {
        // Build type 1 is paid with item 901 and type 3 with item 903, so the bag gets the item
        // that the case's type looks for.
        bag(c.type == 1 ? 901 : 903, c.items);
        PlayerOptData::instance().setCash(c.gems);
        std::vector<std::string> ids;
        for (int i = 0; i < c.planes; ++i) ids.push_back("p" + std::to_string(i));
        hangar(ids, {});
        const auto m = mark();
        // tryBuild works without an open panel, and its result tells whether the request went out.
        EXPECT_EQ(PlaneBuySelectPanel::tryBuild(c.type, c.times), c.mode != 0) << c.what;
        EXPECT_EQ(toastSince(m), c.toast) << c.what;
        if (c.mode) {
            EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceAirPlaneRnd"}) << c.what;
            EXPECT_EQ(map->GetPkg<msg::DceAirPlaneRnd>().mode(), c.mode) << c.what;
            EXPECT_EQ(map->GetPkg<msg::DceAirPlaneRnd>().id(), c.type) << c.what;
        } else {
            EXPECT_TRUE(sentSince(m).empty()) << c.what;
        }
    }
}

TEST_F(AircraftScreens, TheCentreOpensTheBuildChoiceWhichTheBuildResultCloses) {
    // Twenty items cover ten builds, so the ten-build cost below names the item and not the gems.
    bag(903, 20);
    PlaneSystem::instance().openPlaneCenter();
    const auto before = mark();
    auto centre = PlaneCenterPanel::panel();
    ASSERT_NE(centre, nullptr);
    frame();
    // Tapping the button's place on the screen checks that the layout's button is wired to the
    // choice, which calling the method would not.
    tap(centreOf(*centre->layout->getNode("build_3")->getChild("btn_build")));
    auto choice = PlaneBuySelectPanel::panel();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(choice->buildType(), 3);
    EXPECT_TRUE(PlaneSystem::instance().openBuySelectPanel);
    EXPECT_EQ(labelText(*choice, "txt_cost_ten"), "Senior Build Order x10");
    EXPECT_TRUE(sentSince(before).empty()) << "the choice sends nothing by itself";

    msg::DseAirPlaneRnd one;
    // The id is the build type that the result screen keeps, while randlist holds the aircraft
    // types that came out.
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString("res: 0 id: 3 mode: 1 randlist: [10101]", &one));
    PlaneSystem::instance().dealPlaneRnd(one);
    EXPECT_FALSE(PlaneBuySelectPanel::isOpen());
    EXPECT_FALSE(PlaneSystem::instance().openBuySelectPanel);
    auto result = PlaneBuyOnePanel::panel();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->buildType(), 3);
    EXPECT_EQ(labelText(result->layout->getNode("item_1"), "txt_name"), "Hellcat panel_plane_star");

    // A second single build shows in the open result; ten builds open their own screen.
    one.set_randlist(0, 10102);
    // The same panel pointer is read afterwards, so the label proves that the open result was
    // redrawn and not that a second one was opened.
    PlaneSystem::instance().dealPlaneRnd(one);
    EXPECT_EQ(labelText(result->layout->getNode("item_1"), "txt_name"), "Corsair panel_plane_star");
    result->closePanel();
    EXPECT_FALSE(PlaneSystem::instance().openBuyOnePanel);
    msg::DseAirPlaneRnd ten;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(
        "res: 0 id: 3 mode: 2 randlist: [10101, 10101, 10101, 10101, 10101, 10101, 10101, 10101, 10101, 10102]", &ten));
    // The single result was closed first, so the ten-build screen starts on its own. Its tenth
    // card being visible shows that the full list of ten was laid out.
    PlaneSystem::instance().dealPlaneRnd(ten);
    auto cards = PlaneBuyTenPanel::panel();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->layout->getNode("item_10")->isVisible());
    // A single build while the ten-build screen is open shows its one aircraft there.
    PlaneSystem::instance().dealPlaneRnd(one);
    EXPECT_FALSE(PlaneBuyOnePanel::isOpen());
    EXPECT_TRUE(cards->layout->getNode("item_1")->isVisible());
    EXPECT_FALSE(cards->layout->getNode("item_2")->isVisible());
}

// The build costs read what pays in words: the build item's name while the
// bag's items cover the builds, else the gems, never an icon's frame name.
TEST_F(AircraftScreens, TheBuildCostsNameTheItemOrTheGemsThatPay) {
    // The expected word comes from the shipped English text, so these cases keep matching if its
    // wording changes.
    const std::string gems = english("panel_bag_ten_resource_4");
    // Each cost is judged by its own number of builds. Five items held cover one build, which
    // names the item, but not ten, which then reads 900 gems. Type 1 has no gem price, so it names
    // its item even when none is held.
    const struct {
        const char* what;
        int type, held;
        std::string centre, one, ten;
    } cases[] = {
        {"items cover ten builds", 3, 20, "Senior Build Order x1", "Senior Build Order x1", "Senior Build Order x10"},
        {"items cover one build only", 3, 5, "Senior Build Order x1", "Senior Build Order x1", gems + " x900"},
        {"no items: gems pay", 3, 0, gems + " x100", gems + " x100", gems + " x900"},
        {"an items-only kind names its item", 1, 0, "Build Order x1", "Build Order x1", "Build Order x10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bag(c.type == 1 ? 901 : 903, c.held);
        PlaneSystem::instance().openPlaneCenter();
        auto centre = PlaneCenterPanel::panel();
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(labelText(centre->layout->getNode("build_" + std::to_string(c.type)), "txt_cost"), c.centre);
        // Opened directly for the case's type while the centre is still up, so both screens are
        // read against the same bag.
        auto choice = PlaneBuySelectPanel::open(c.type);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(labelText(*choice, "txt_cost_one"), c.one);
        EXPECT_EQ(labelText(*choice, "txt_cost_ten"), c.ten);
        PlaneBuySelectPanel::close();
        // Closing both makes the next case open them afresh, with labels drawn from the new bag.
        PlaneCenterPanel::close();
    }
}

TEST_F(AircraftScreens, TheStarupRefusesATopStarAndMissingGoldOrMaterial) {
    struct Case {
        const char* what;
        int type, material;
        double gold;
        const char* toast;  // "": the star-up is sent
    };
    // The top-star case has plenty of gold and material, so only the star can be the reason for
    // its refusal. The two short cases each lack a single unit, and the first case has exactly 5
    // material and 1000 gold, which shows that the exact price is enough.
    const std::vector<Case> cases = {
        {"enough of both", 10101, 5, 1000, ""},
        {"at the top star", 10102, 50, 1e6, "panel_plane_starup_max"},
        {"gold short", 10101, 5, 999, "panel_plane_starup_no_gold"},
        {"material short", 10101, 4, 1000, "panel_plane_starup_no_material"},
    };
    for (const auto& c : cases) {
        // Built by hand because hangar() makes each aircraft type 10101, and the top-star case
        // needs 10102.
        msg::DseAirPlaneList list;
        auto* a = list.add_planelist();
        a->set_id("a");
        a->set_planeid(c.type);
        PlaneOptData::instance().processData(list.planelist());
        bag(PlaneSystem::kStarupMaterial, c.material);
        PlayerOptData::instance().setGold(c.gold);
        auto p = PlaneStarupPanel::open("a");
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_TRUE(PlaneSystem::instance().openStarupPanel) << c.what;
        const auto m = mark();
        p->starup();
        EXPECT_EQ(toastSince(m), c.toast) << c.what;
        // An empty toast has a terminating zero as its first character, so this expects the
        // star-up request exactly when no refusal is expected.
        EXPECT_EQ(sentSince(m), c.toast[0] ? std::vector<std::string>{} : std::vector<std::string>{"DceAirPlaneRemould"}) << c.what;
        p->closePanel();
        EXPECT_FALSE(PlaneSystem::instance().openStarupPanel) << c.what;
    }
}

TEST_F(AircraftScreens, TheStarupStepsThroughTheHangarAndRedrawsOnTheReply) {
    hangar({"a", "b"}, {});
    // The id belongs to no aircraft in the hangar, as can happen when one is gone by the time the
    // screen opens.
    auto p = PlaneStarupPanel::open("gone");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->shown(), "a") << "an unknown aircraft shows the hangar's first";
    // The second card previews the next star: type 10101 leads to 10102, named Corsair in the
    // test's texts.
    EXPECT_EQ(labelText(p->layout->getNode("item_2"), "txt_name"), "Corsair panel_plane_star");
    // One step back from a, the first aircraft, lands on b, the last.
    p->step(-1);
    EXPECT_EQ(p->shown(), "b") << "stepping wraps around";
    // The reply raised b to its top star: the next card hides.
    msg::DseAirPlaneList list;
    auto* a = list.add_planelist();
    a->set_id("b");
    a->set_planeid(10102);
    PlaneOptData::instance().processData(list.planelist());
    // This reply carries no data, so b's new type has to be in the store already. Type 10102 has
    // -1 as its next type, which leaves nothing to preview.
    PlaneSystem::instance().dealPlaneRemould(msg::DseAirPlaneRemould{});
    EXPECT_FALSE(p->layout->getNode("item_2")->isVisible());
    EXPECT_EQ(labelText(*p, "txt_material"), "panel_plane_starup_max");
}

TEST_F(AircraftScreens, TheTeamSwapSendsTheTwoTeamsChosen) {
    auto p = PlaneTeamFormPanel::open();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(PlaneSystem::instance().openTeamFormPanel);
    const auto m = mark();
    p->chooseTeam(2);
    // Without this way back, a team chosen by mistake could only be left by sending a swap.
    p->chooseTeam(2);  // the chosen one again lets it go
    EXPECT_EQ(p->chosen(), 0);
    EXPECT_TRUE(sentSince(m).empty());
    p->chooseTeam(4);
    frame();
    // The second team is chosen by its button, and no separate confirmation follows: choosing two
    // different teams sends the swap.
    tap(centreOf(*p->layout->getNode("team_1")->getChild("btn")));
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceAirPlaneSwitchTeam"});
    const auto& swap = map->GetPkg<msg::DceAirPlaneSwitchTeam>();
    // The teams go out in the order chosen, 4 and then 1, not sorted.
    EXPECT_EQ(std::vector<int>(swap.team().begin(), swap.team().end()), (std::vector<int>{4, 1}));
    // The choice is dropped after sending, so the next team chosen starts a new pair.
    EXPECT_EQ(p->chosen(), 0);
    p->closePanel();
    EXPECT_FALSE(PlaneSystem::instance().openTeamFormPanel);
}

// The centre and the formation, asked for before the aircraft list, open on
// its reply: the formation in place of the fleet screen; a later list only
// redraws the centre's count.
TEST_F(AircraftScreens, TheAircraftListOpensTheScreensAskedForIt) {
    // The fleet screen has to be open beforehand, or its absence at the end would prove nothing.
    ASSERT_TRUE(MarinePanel::open());
    auto& planes = PlaneSystem::instance();
    // Both wishes are noted before any list arrives, and one list then serves both.
    planes.requestOpenPlaneCenter();
    planes.requestOpenPlaneFormation();
    EXPECT_FALSE(PlaneCenterPanel::isOpen()) << "nothing opens before the list";
    deliver<msg::DseAirPlaneList>("planelist { id: 'a' planeid: 10101 }");
    EXPECT_TRUE(PlaneCenterPanel::isOpen());
    EXPECT_TRUE(PlaneFormationPanel::isOpen());
    EXPECT_FALSE(MarinePanel::isOpen());
    // With every panel closed, the second list can show that the first one used up both requests;
    // a request still standing would open the centre again.
    BasePanel::CloseAllPanel();
    deliver<msg::DseAirPlaneList>("planelist { id: 'a' planeid: 10101 } planelist { id: 'b' planeid: 10101 }");
    EXPECT_FALSE(PlaneCenterPanel::isOpen()) << "a later list opens nothing";
}

TEST_F(AircraftScreens, TheFormationTakesThePlaceOfTheFleetScreen) {
    hangar({"a"}, {});
    ASSERT_TRUE(MarinePanel::open());
    // No list reply is delivered here, so it is the opening of the formation itself that closes
    // the fleet screen.
    ASSERT_TRUE(openFormation());
    EXPECT_FALSE(MarinePanel::isOpen());
}

TEST_F(AircraftScreens, TheCentreDestroysOrRebuildsThePickedAircraftAndClaimsADueFreeItem) {
    hangar({"a", "b", "c"}, {});
    PlaneSystem::instance().requestOpenPlaneCenter();
    PlaneSystem::instance().openPlaneCenter();
    auto p = PlaneCenterPanel::panel();
    ASSERT_NE(p, nullptr);
    struct Case {
        const char* what;
        std::vector<int> rows;  // picked hangar rows
        int act;                // 1 destroy, 2 rebuild, 3 advanced rebuild
        int gems;
        int type, high;  // DceAirPlaneRetire sent; type 0: nothing
        const char* toast;
    };
    // Rows count from 1, so picking 1 and 3 out of a, b, c must send a and c. An advanced rebuild
    // costs 50 gems per aircraft: 2 x 50 = 100, so 99 is refused and 100 goes through. It is sent
    // as type 2 like a plain rebuild, with high set to 1.
    const std::vector<Case> cases = {
        {"nothing picked", {}, 1, 0, 0, 0, "panel_plane_pick_first"},
        {"destroy two", {1, 3}, 1, 0, 1, 0, ""},
        {"rebuild two", {1, 3}, 2, 0, 2, 0, ""},
        {"advanced, a gem short of 2 x 50", {1, 3}, 3, 99, 0, 0, "panel_plane_rebuild_adv_gem"},
        {"advanced for 100 gems", {1, 3}, 3, 100, 2, 1, ""},
    };
    for (const auto& c : cases) {
        // One panel serves all the cases and the picks outlast a sent request, so they are cleared
        // before each case picks its own.
        PlaneCenterPanel::resetFenjieSelected();
        for (int r : c.rows) p->pick(r, true);
        PlayerOptData::instance().setCash(c.gems);
        const auto m = mark();
        const bool sent = c.act == 1 ? p->destroyPicked() : p->rebuildPicked(c.act == 3);
        EXPECT_EQ(sent, c.type != 0) << c.what;
        EXPECT_EQ(toastSince(m), c.toast) << c.what;
        // A refused case stops here because the stored retire message may still hold the ids and
        // type of an earlier case.
        if (!c.type) {
            EXPECT_TRUE(sentSince(m).empty()) << c.what;
            continue;
        }
        const auto& retire = map->GetPkg<msg::DceAirPlaneRetire>();
        EXPECT_EQ(std::vector<std::string>(retire.id().begin(), retire.id().end()), (std::vector<std::string>{"a", "c"}))
            << c.what;
        EXPECT_EQ(retire.type(), c.type) << c.what;
        EXPECT_EQ(retire.high(), c.high) << c.what;
    }
    // An aircraft that leaves the hangar is no longer picked; unpicking takes one back.
    hangar({"a", "b"}, {});
    // The last case left a and c picked. With c gone from the hangar, the refresh must drop it, or
    // a later destroy would name an aircraft the player no longer has; a stays picked.
    PlaneCenterPanel::refreshJikuList();
    EXPECT_EQ(p->picked(), std::vector<std::string>{"a"});
    p->pick(1, false);
    EXPECT_TRUE(p->picked().empty());

    // The senior free item (build type 3, due every 7200 s).
    PlayerOptData::instance().setServerTime(100000);
    // Holds the time of the last senior claim. Only 100 of the 7200 seconds have passed, so the
    // claim is refused.
    PlaneSystem::instance().lastGetGJ = 100000 - 100;
    // One mark covers both claims, so finding a single request at the end also proves that the
    // refused claim sent nothing.
    auto m = mark();
    EXPECT_FALSE(PlaneCenterPanel::claimFree(2));
    EXPECT_EQ(toastSince(m), "panel_plane_free_wait");
    // Exactly 7200 seconds counts as due; the wait ends at the limit, not one second after it.
    PlaneSystem::instance().lastGetGJ = 100000 - 7200;
    EXPECT_TRUE(PlaneCenterPanel::claimFree(2));
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceAirPlaneFreeItem"});
    // The id sent is the 2 given to claimFree, not the build type 3 of the senior item.
    EXPECT_EQ(map->GetPkg<msg::DceAirPlaneFreeItem>().id(), 2);
}

// The reminder of the next free build item: the nearer of the two that cool
// down, none while both are due.
TEST_F(AircraftScreens, TheCentresReminderIsForTheNextFreeItemThatCoolsDown) {
    auto& services = ServicesFake::instance();
    const long long now = 100000, junior = 3600, senior = 7200;
    struct Case {
        const char* what;
        long long juniorAgo, seniorAgo;  // seconds since each was claimed
        std::vector<std::string> sent;  // the reminders asked for
    };
    // The reminder's number is the wait left, the cooldown less the time since the claim: 3600 -
    // 100 = 3500. Where both cool down, the smaller wait wins: 500 against 200 gives 200, and 30
    // against 400 gives 30. In the second case the senior is due exactly at its limit, so it no
    // longer counts.
    const std::vector<Case> cases = {
        {"both due", junior + 5, senior + 5, {}},
        {"the junior cools down", 100, senior, {"NextFreeAircraftBuild(3500)"}},
        {"the senior is nearer", junior - 500, senior - 200, {"NextFreeAircraftBuild(200)"}},
        {"the junior is nearer", junior - 30, senior - 400, {"NextFreeAircraftBuild(30)"}},
    };
    PlayerOptData::instance().setServerTime(now);
    for (const auto& c : cases) {
        // The fake is shared by all cases and collects calls, so an earlier reminder would
        // otherwise be compared again.
        services.calls.clear();
        // The claim times are set back from the fixed server time, so the waits do not depend on
        // the real clock.
        PlaneSystem::instance().lastGetZJ = now - c.juniorAgo;
        PlaneSystem::instance().lastGetGJ = now - c.seniorAgo;
        PlaneCenterPanel::setAlarm();
        EXPECT_EQ(services.calls, c.sent) << c.what;
    }
}

}  // namespace
}  // namespace kh::test
