// The fleet's smaller screens headless on their real layouts, fed with
// recorded messages: what each shows, which requests its controls send (and
// which they hold back), and what the replies do to it while it is open or
// closed.

#include "app/ports/HomeEntryLookup.h"
#include "EnglishText.h"
#include "FleetWorld.h"
#include "login.pb.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationGetPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/PartScreens.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/fleet/screens/ReHeadPanel.h"
#include "app/ports/ProfileEntries.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/models/ScienceOptData.h"
#include "app/ports/fleet/DockTab.h"
#include "app/ports/fleet/FleetScreen.h"
#include "app/ports/fleet/FormationLearnt.h"
#include "platform/Places.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/fleet/screens/ShipScreens.h"

#include "app/fleet/screens/PartsPanel.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

// The last queued request of type M.
template <class M>
M lastSent(FleetWorld& w) {
    // The message starts out empty, so a test that queued no request of this type gets default
    // values back. Checks against a default, such as a flag being false, therefore need a check of
    // the sent names or of another field beside them.
    M m;
    const int id = w.map->IdOf(M::descriptor()).value_or(0);
    const auto ids = w.transport->queuedIds();
    // The search runs from the newest request to the oldest. The index is unsigned, so the test
    // and the decrement share one expression: three ids are visited as 2, 1, 0, and an empty queue
    // ends the loop at once instead of wrapping round.
    for (std::size_t i = ids.size(); i-- > 0;)
        if (ids[i] == id) {
            // The partial parse accepts a payload in which required fields are unset, which the
            // plain parse would refuse.
            m.ParsePartialFromString(w.transport->queuedPayload(i));
            break;
        }
    return m;
}

// Gives false both for a hidden node and for a path that leads to no node, so an expectation of
// false holds in either case. Tests that must tell the two apart ask FleetWorld::find themselves.
bool visible(const BasePanel& p, const std::string& path) {
    auto* n = FleetWorld::find(p, path);
    return n != nullptr && n->isVisible();
}

// The flagship with its skills and training, two more ships; the parts p-1
// and p-2 fitted at position 1, p-3 at position 2, p-4 free, p-5 free and locked.
const char* kTrainedShips =
    "shiplist { id: 's-1001' shipid: 110100 name: 'Nagato' level: 12 skillid: 1 activeskillid: 2 circleskillid: 3 "
    "skilldata { skillprof: 20 activeskillprof: 5 } traindata { hp: 120 attack: 30 firedef: 12 expldef: 8 usepropcount: 4 } } "
    "shiplist { id: 's-1002' shipid: 120100 name: 'Kongo' level: 11 skillid: 1 } "
    "shiplist { id: 's-1003' shipid: 130100 name: 'Fubuki' level: 10 }";
// The order of the entries gives the position numbers, and within an entry the order of partslist
// gives the slots. An id of '0' stands for nothing there: position 1 has two free slots, position
// 3 has no ship. A fleet count over this list is therefore 2, not 3.
const char* kSoldiers =
    "soldierlist { shipid: 's-1001' partslist: ['p-1', 'p-2', '0', '0'] } "
    "soldierlist { shipid: 's-1002' partslist: ['p-3', '0', '0', '0'] } soldierlist { shipid: '0' } captionid: 's-1001'";
// The levels matter to the tests below. The part p-1 at level 12 sits exactly at three times
// player level 4, so raising the player to 5 is enough to open its upgrade again. The locked p-5
// is the one part that decomposition and revolving must leave alone.
const char* kParts =
    "parts { list { id: 'p-1' partsid: 10101 upgradelevel: 12 remouldlevel: 2 point: 7 } "
    "list { id: 'p-2' partsid: 10103 upgradelevel: 8 } list { id: 'p-3' partsid: 10104 upgradelevel: 5 } "
    "list { id: 'p-4' partsid: 10105 upgradelevel: 1 upgradegold: '100' } "
    "list { id: 'p-5' partsid: 10102 upgradelevel: 1 islocked: true } }";

// The common start of most tests here. The player's level is a parameter because the ceiling for
// part upgrades depends on it. A later delivery of one of these lists in a test takes the place of
// the one given here, which several tests use to change a single aspect of the fleet.
void fleetOf(FleetWorld& w, int level = 12) {
    w.setPlayer(level);
    w.deliverText("DseShipList", kTrainedShips);
    w.deliverText("DseSoldierList", kSoldiers);
    w.deliverText("DsePartsList", kParts);
}

// Replies can arrive after the player has left a screen, so these static entry points are called
// with no panel open. Each must cope with the missing panel: redraws and effects do nothing, while
// a result code still becomes a toast.
TEST(FleetSubScreens, ClosedScreensIgnoreRefreshesAndStillShowTheTextOfACode) {
    FleetWorld w;
    w.clearSent();
    struct Case {
        std::function<void()> call;
        std::vector<std::string> toasts;
    };
    // Each case pairs a call with the complete list of toasts it may cause. An empty list is a
    // check of its own: the call has to stay silent.
    const std::vector<Case> cases = {
        {[] { TrainPanel::refresh(); }, {}},
        {[] { TrainPanel::Wind_Words(0, 1); }, {"Training done"}},
        {[] { SkillPanel::Wind_Words(2, false); }, {"The skill is at its highest level"}},
        {[] { SkillPanel::Wind_Words(0, true); }, {"The skill was restored"}},
        {[] { SkillPanel::refresSkillTimes(); }, {}},
        {[] { FormationUpdatePanel::updateUI(); }, {}},
        {[] { FormationUpdatePanel::showParticle(); }, {}},
        {[] { PersonInfPanel::new_(); }, {}},
        {[] { PersonInfPanel::update(); }, {}},
        {[] { PartsChangePanel::ShowWord(); }, {}},
        {[] { PartsChangePanel::Wind_Words(2); }, {"The part is fitted elsewhere"}},
        {[] { PartsDetailPanel::ShowWord(); }, {}},
        {[] { PartsDetailPanel::UnequipSuccess(msg::DseUnEquipParts{}); }, {"The part was taken off"}},
        {[] { PartsUpgradePanel::Wind_Words(2); }, {"The part has reached its limit"}},
        {[] { PartsTransformPanel::Wind_Words(1); }, {"Not enough points"}},
        {[] { PartsRevolvePanel::Wind_Words_Revolve(0); }, {"The part was revolved"}},
        {[] { AtlasCollectUpgrade::showParticle(); }, {}},
        {[] { AtlasCollectUpgrade::refresh(); }, {}},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        w.clearSent();
        cases[i].call();
        // The whole toast list is compared, so a second text or one carried over from an earlier
        // case would fail as well as a wrong one.
        EXPECT_EQ(w.toasts(), cases[i].toasts) << "case " << i;
        // Showing a text must not open the screen the text belongs to.
        EXPECT_EQ(BasePanel::getPanelCount(), 0) << "case " << i;
    }
    EXPECT_TRUE(w.sent().empty());
}

// Follows one training from request to decision. The offer is not part of the training's own
// reply: it lies in the ship's traindata and arrives with a ship update, so the panel has to
// redraw from that push.
TEST(FleetSubScreens, TrainingShowsTheOfferOfTheLastTrainingAndOnlyThenKeepsOrDropsIt) {
    FleetWorld w;
    fleetOf(w);
    auto t = TrainPanel::open("s-1001");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(FleetWorld::label(*t, "txt_ship"), "Nagato, Lv. 12");
    EXPECT_EQ(FleetWorld::label(*t, "list/value_1/txt_value"), "120");
    // The ship as delivered has training values but none of the last-training fields, so there is
    // nothing to keep or drop, and the save button stays away.
    EXPECT_FALSE(t->hasOffer());
    EXPECT_FALSE(visible(*t, "btn_save"));
    w.clearSent();
    // Called directly, past the hidden button, to show that save itself refuses when there is no
    // offer.
    t->save(true);
    EXPECT_TRUE(w.sent().empty()) << "nothing to keep";
    t->train(2);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceTrain"}));
    EXPECT_EQ(lastSent<msg::DceTrain>(w).type(), 2);
    // The chosen kind goes into the request and is also remembered in ShipSystem, which outlives
    // the panel.
    EXPECT_EQ(ShipSystem::instance().trainType, 2);
    // The ship push after the training carries the offer.
    w.deliverText("DseUpdateShip",
                  "ships { id: 's-1001' shipid: 110100 name: 'Nagato' level: 12 "
                  "traindata { hp: 120 attack: 30 firedef: 12 expldef: 8 lasthp: 15 lastattack: -3 } }");
    // From here on the panel counts the ship as having an offer, because lasthp and lastattack are
    // set. The base values are the same as before; the offered changes are shown beside them and
    // not added in.
    EXPECT_TRUE(t->hasOffer());
    EXPECT_EQ(FleetWorld::label(*t, "list/value_1/txt_value"), "120  +15");
    // A loss carries its own minus sign, so the plus is written for gains alone. Defence has no
    // offered change in this push, which is why the next value stands bare as 12 and not as 12 +0.
    EXPECT_EQ(FleetWorld::label(*t, "list/value_2/txt_value"), "30  -3");
    EXPECT_EQ(FleetWorld::label(*t, "list/value_3/txt_value"), "12");
    EXPECT_TRUE(visible(*t, "btn_save"));
    w.clearSent();
    t->save(false);
    // The name is checked before the flag below it: false is also what an unsent message would
    // give, so the flag by itself would not show that the refusal of the offer went out.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSaveTrain"}));
    EXPECT_FALSE(lastSent<msg::DceSaveTrain>(w).save());
    // The code 2 is a refusal, turned into its text by the panel's result handler.
    w.deliverText("DseTrain", "res: 2 type: 1");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"Not enough gold"}));
}

// The second ship has a value for the first skill and none for the other two, so its slots 2 and 3
// are empty. The flagship has all three and serves for the requests that must go out.
TEST(FleetSubScreens, SkillsListTheThreeSlotsAndSendOnlyForASkillTheShipHas) {
    FleetWorld w;
    fleetOf(w);
    auto s = SkillPanel::open("s-1002");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(FleetWorld::label(*s, "list/skill_2/txt_value"), "No skill");
    EXPECT_FALSE(visible(*s, "list/skill_2/btn_a")) << "no buttons for an empty slot";
    EXPECT_TRUE(visible(*s, "list/skill_1/btn_a"));
    EXPECT_TRUE(visible(*s, "btn_restore_1"));
    EXPECT_FALSE(visible(*s, "btn_restore_2")) << "nothing to restore in an empty slot";
    w.clearSent();
    // These three calls bypass the hidden buttons, so the methods themselves must hold back for an
    // empty slot. They cover all three ways of sending: a single upgrade, an automatic one and a
    // restore.
    s->upgrade(2);
    s->upgradeAuto(3);
    s->restore(2);
    EXPECT_TRUE(w.sent().empty());
    s->upgrade(1);
    auto m = lastSent<msg::DceUpgradeSkill>(w);
    EXPECT_EQ(m.skillid(), 1);
    // A single upgrade and an automatic one use the same request type and differ in this flag; a
    // restore is marked by a flag of its own in that type too.
    EXPECT_FALSE(m.byauto());
    s->close();

    s = SkillPanel::open("s-1001");
    // The 20 is the flagship's skillprof from the ship list.
    EXPECT_EQ(FleetWorld::label(*s, "list/skill_1/txt_value"), "Lv. 1, 20/40") << "the level and the table's ceiling";
    w.clearSent();
    press(s, "btn_restore_3");
    EXPECT_EQ(lastSent<msg::DceUpgradeSkill>(w).skillid(), 3);
    EXPECT_TRUE(lastSent<msg::DceUpgradeSkill>(w).restore());
    s->upgradeAuto(2);
    EXPECT_TRUE(lastSent<msg::DceUpgradeSkill>(w).byauto());
    // The slot of a running automatic upgrade is kept in ShipSystem, outside the panel, as the
    // kind of training is.
    EXPECT_EQ(ShipSystem::instance().AutoSkillType, 2);
    // A successful reply with byauto set opens a result screen of its own, which takes its two
    // figures from costprop and getprof.
    w.deliverText("DseUpgradeSkill", "shipid: 's-1001' skillid: 2 byauto: true res: 0 costprop: 3 getprof: 40");
    auto result = SkillUpResultPanel::panel();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(FleetWorld::label(*result, "txt_cost"), "Items used 3");
    EXPECT_EQ(FleetWorld::label(*result, "txt_prof"), "Proficiency +40");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with the word and leaves the rest of the line open.
    EXPECT_EQ(FleetWorld::label(*result, "txt_skill").rfind("Active ", 0), 0u);
}

// One result panel serves four reply types whose fields bear different names, such as sucids with
// suclevels and ids with levels. The cases check that each is mapped to the same title, lines and
// gold text.
TEST(FleetSubScreens, AFleetWideUpgradeResultNamesWhatRoseAndSkipsIdsWithoutALevel) {
    struct Case {
        const char* type;
        const char* text;
        std::string title;
        std::vector<std::string> names;  // txt_name of the lines, in order
        std::string gold;
    };
    // The ids and the levels are matched by index, and the shorter list sets the number of lines:
    // with ids s-1001, s-1003, s-1002 and levels 13, 11, two lines appear, in the reply's order. A
    // reply without goldcost reads as zero spent.
    const std::vector<Case> cases = {
        // Three ids and two levels: the third id has no level and no line.
        {"DseUpgradeShip", "res: 0 alltactic: true sucids: ['s-1001', 's-1003', 's-1002'] suclevels: [13, 11] goldcost: '3600'",
         "Ships upgraded", {"Nagato", "Fubuki"}, "Gold spent 3600"},
        // An id the list does not hold is shown as it came.
        {"DseUpgradeShip", "res: 0 alltactic: true sucids: ['s-77'] suclevels: [4]", "Ships upgraded", {"s-77"}, "Gold spent 0"},
        {"DseUpgradeParts", "res: 0 alltactic: true ids: ['p-1', 'p-4'] levels: [13, 2] goldcost: '2400'", "Parts upgraded",
         {"Main gun Mk I", "p-4"}, "Gold spent 2400"},
        {"DseUpgradeShip", "res: 0 alltactic: true", "Ships upgraded", {}, "Gold spent 0"},
        // Captains are named from the captain list by their table id, carried as text.
        {"DseUpgradeCaptain", "res: 0 alltactic: true sucids: ['102', '909'] suclevels: [7, 3] goldcost: '900'", "Captains upgraded",
         {"Captain Mora", "909"}, "Gold spent 900"},
        // The precision parts' result: a part the player does not hold is shown by its id; they take
        // material as well as gold.
        {"DseUpgradeSeiko", "res: 0 allseiko: true sucids: ['k-1'] suclevels: [5] goldcost: '500' costmaterial: '30'",
         "Precision parts upgraded", {"k-1"}, "Gold spent 500, material spent 30"},
    };
    for (const auto& c : cases) {
        // Every case gets its own world, filled before the reply is delivered, because names are
        // looked up in the ship, part and captain lists held by then.
        FleetWorld w;
        fleetOf(w);
        // This list replaces the one from fleetOf. Here p-4 is held by the player but carries a
        // table id that gives no name, so its line falls back to the id. That is a different way
        // to the same fallback than an id the player does not hold at all.
        w.deliverText("DsePartsList", "parts { list { id: 'p-1' partsid: 10101 } list { id: 'p-4' partsid: 99999 } }");
        // Two captains are delivered so that the right one has to be picked by id: the result
        // names 102, the second, while 909 matches neither and is shown as it came.
        w.deliverText("DseCaptainList", "captainlist { id: 101 upgradelevel: 6 } captainlist { id: 102 upgradelevel: 6 }");
        ASSERT_TRUE(w.deliverText(c.type, c.text));
        auto p = MarineAllUpgradeResultPanel::panel();
        ASSERT_NE(p, nullptr) << c.text;
        EXPECT_EQ(FleetWorld::label(*p, "txt_title"), c.title);
        std::vector<std::string> names;
        // Rows are numbered from 1 without gaps, so the walk ends at the first missing number. A
        // surplus row lengthens the collected names and fails the comparison below.
        for (std::size_t i = 1; FleetWorld::find(*p, "list/item_" + std::to_string(i)) != nullptr; ++i)
            names.push_back(FleetWorld::label(*p, "list/item_" + std::to_string(i) + "/txt_name"));
        EXPECT_EQ(names, c.names) << c.text;
        // The lines do not cover one another.
        auto shownBox = [&](std::size_t i) {
            // The box of a row is built from its visible children and not from the row node, so it
            // covers what the player sees on that line.
            auto* row = FleetWorld::find(*p, "list/item_" + std::to_string(i));
            engine::Rect box;
            bool any = false;
            for (const auto& k : row->getChildren()) {
                if (!k->isVisible()) continue;
                auto b = k->getBoundingBox();
                // A child's box is given in the row's coordinates. Adding the row's position puts
                // the boxes of different rows into the same space, the list's; without it, rows of
                // equal layout would all seem to lie on one another.
                b.origin = b.origin + row->getPosition();
                // The first visible child sets the box. A union begun with the default rectangle
                // would take in that rectangle as well and make the line look larger than it is.
                if (!any) box = b;
                else box = box.unionWithRect(b);
                any = true;
            }
            return box;
        };
        // Neighbouring lines are compared, starting with the pair 1 and 2. With one name or none
        // the loop does not run.
        for (std::size_t i = 2; i <= c.names.size(); ++i)
            EXPECT_FALSE(shownBox(i - 1).intersectsRect(shownBox(i))) << c.text << ": lines " << i - 1 << " and " << i;
        EXPECT_EQ(visible(*p, "txt_none"), c.names.empty());
        EXPECT_EQ(FleetWorld::label(*p, "txt_gold"), c.gold);
    }
}

// Three replies work together here: the formation list fills and redraws the screen, the level-up
// answer decides about the effect, and the star-up push opens a display of its own.
TEST(FleetSubScreens, FormationUpgradesSendTheChosenFormationAndPlayTheEffectOnlyOnSuccess) {
    FleetWorld w;
    w.deliverText("DseShipFormationInfo", "data { id: 1 level: 2 } data { id: 3 level: 1 } starlevel: 2 selectformation: 3");
    auto f = FormationUpdatePanel::open();
    ASSERT_NE(f, nullptr);
    // Rows are numbered by their place in the list and not by formation id: row 2 holds the
    // formation with id 3, which selectformation marks as the one in use.
    EXPECT_EQ(FleetWorld::label(*f, "list/formation_2/txt_name"), "Wedge (in use)");
    EXPECT_EQ(FleetWorld::label(*f, "txt_star"), "Formation stars 2");
    w.clearSent();
    f->upgrade(3);
    EXPECT_EQ(lastSent<msg::DceShipFormationLevelUp>(w).id(), 3);
    w.deliverText("DseShipFormationLevelUp", "errorcode: 0");
    EXPECT_EQ(f->effectsPlayed, 0) << "errorcode 0 is a failure";
    EXPECT_FALSE(visible(*f, "txt_effect"));
    // Success is -1 in this reply, unlike the res fields of the other replies in these tests,
    // where 0 is success. Treating both alike would play the effect on a failure.
    w.deliverText("DseShipFormationLevelUp", "errorcode: -1");
    EXPECT_EQ(f->effectsPlayed, 1);
    EXPECT_TRUE(visible(*f, "txt_effect"));
    w.deliverText("DseShipFormationInfo", "data { id: 1 level: 2 } data { id: 3 level: 2 } starlevel: 3 selectformation: 3");
    // The new level comes with the formation list delivered after the level-up answer; that answer
    // carried no level.
    EXPECT_EQ(FleetWorld::label(*f, "list/formation_2/txt_value"), "Lv. 2");

    // The star-up display: one star per level, no more than its row holds.
    for (auto [level, stars] : {std::pair{3, 3}, {0, 0}, {25, FormationUpgrade::kMaxStars}}) {
        // Nothing is closed between the pushes, and the count is exact: going from 3 to 0 must
        // leave no stars behind. At 25 the row stops at kMaxStars while the text still gives the
        // full number.
        w.deliverText("DseShipFormationStarUp", "level: " + std::to_string(level));
        auto up = FormationUpgrade::panel();
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(static_cast<int>(FleetWorld::find(*up, "stars")->getChildren().size()), stars) << level;
        EXPECT_EQ(FleetWorld::label(*up, "txt_level"), "Formation stars " + std::to_string(level));
    }
}

// The portrait change offers the four portraits of the player's camp; a
// touch on one chooses it, OK sends it, and the server's answer shows its
// result text; the close button takes the screen away.
TEST(FleetSubScreens, ThePortraitChangeSendsTheChosenPortraitAndShowsTheServersAnswer) {
    FleetWorld w;
    w.setPlayer(12);
    // The camp must be set before the panel opens, since the four portraits on offer are chosen by
    // it: camp 2 gives 201 to 204.
    PlayerOptData::instance().setCamp(2);
    auto p = ReHeadPanel::open();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->portraits, (std::vector<int>{201, 202, 203, 204}));
    auto touch = [&w](engine::Node* n) {
        // The assertion leaves this lambda and not the test, so a missing node is reported here
        // and the test then goes on without a touch.
        ASSERT_NE(n, nullptr);
        // The touch is sent through the engine's dispatcher at the middle of the node as drawn,
        // children included. The node must therefore be the one that is hit at that place, which a
        // direct call of its handler would not show.
        const engine::Rect r = n->getCascadeBoundingBox();
        const engine::Vec2 at{r.getMidX(), r.getMidY()};
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
    };
    EXPECT_FALSE(p->layout->getChild("btn_ok")->isVisible()) << "OK stands once a portrait is chosen";
    touch(p->layout->getNode("heads")->getChildByName("head_203"));
    EXPECT_EQ(p->chosen, 203);
    EXPECT_TRUE(p->layout->getChild("btn_ok")->isVisible());
    w.clearSent();
    touch(p->layout->getChild("btn_ok").get());
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceChangeRole"});
    // The request is read here from the object the message map keeps for this id, not from the
    // queued payload as lastSent does. The cast gives null when there is no object or it is of
    // another type, hence the check that follows.
    const auto* asked = dynamic_cast<const msg::DceChangeRole*>(
        w.map->GetPkg(w.map->IdOf(msg::DceChangeRole::descriptor()).value_or(0)));
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->headid(), 203);
    // Type 1 is the portrait change within this reply; the profile's test shows type 3 standing
    // for a change that comes with a camp.
    w.deliverText("DseChangeRole", "type: 1 res: 0");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{english("panel_rehead_txt_0")});
    EXPECT_FALSE(ReHeadPanel::isOpen()) << "OK sends the choice and closes the screen";
    // Opened again, the close button takes the screen away with nothing sent.
    ASSERT_NE(ReHeadPanel::open(), nullptr);
    w.clearSent();
    touch(ReHeadPanel::panel()->layout->getChild("btn_close").get());
    w.frame();
    EXPECT_FALSE(ReHeadPanel::isOpen());
    EXPECT_TRUE(w.sent().empty());
}

// The same reply, the list of fleet positions, has three different effects on the profile: ignored
// when nobody asked, opening the screen when the profile asked, and redrawing it while open. The
// test takes them in this order.
TEST(FleetSubScreens, TheProfileOpensOnTheFleetPositionsItAskedForAndRedrawsAfterThat) {
    FleetWorld w;
    w.setPlayer(12);
    PlayerOptData::instance().setPower(15800);
    w.deliverText("DseShipList", kTrainedShips);
    w.deliverText("DseSoldierList", kSoldiers);
    EXPECT_FALSE(PersonInfPanel::isOpen()) << "a fleet-position list that nobody asked for opens nothing";
    w.clearSent();
    ports::openHomeEntry("profile");  // the home port's head picture
    // The tap asks for the positions first and opens nothing yet; the screen waits for the reply.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSoldierList"}));
    EXPECT_FALSE(PersonInfPanel::isOpen());
    w.deliverText("DseSoldierList", kSoldiers);
    auto p = PersonInfPanel::panel();
    ASSERT_NE(p, nullptr);
    // The panel remembers that it was reached from the home port.
    EXPECT_TRUE(p->fromBase);
    EXPECT_EQ(FleetWorld::label(*p, "txt_name"), "Commander");
    // The entry with ship '0' is not counted, so three entries give 2 of the 4 positions.
    EXPECT_EQ(FleetWorld::label(*p, "txt_fleet"), "Ships in fleet 2/4");
    EXPECT_EQ(FleetWorld::label(*p, "txt_power"), "Power 15800") << "the commander's figure, as on the home port's top bar";
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1003' } captionid: 's-1003'");
    // The pointer is compared, so closing the panel and opening a new one in its place would fail
    // even though the labels would read the same.
    EXPECT_EQ(PersonInfPanel::panel(), p) << "a later list redraws the open profile";
    EXPECT_EQ(FleetWorld::label(*p, "txt_fleet"), "Ships in fleet 1/4");
    // A head chosen with a camp (the player's record already holds the camp
    // the home port kept from the reply) shows on the open profile; any other
    // change of role, or a refusal, leaves it as drawn.
    const std::string camp = FleetWorld::label(*p, "txt_camp");
    // The record is changed first and the label is then expected to stay. With the new camp
    // already in place, any redraw would show it, so the two replies that follow are proved to
    // cause none: one is a refusal, the other a plain portrait change.
    PlayerOptData::instance().setCamp(2);
    w.deliverText("DseChangeRole", "type: 3 res: 1");
    w.deliverText("DseChangeRole", "type: 1 res: 0");
    EXPECT_EQ(FleetWorld::label(*p, "txt_camp"), camp);
    w.deliverText("DseChangeRole", "type: 3 res: 0");
    EXPECT_EQ(FleetWorld::label(*p, "txt_camp"), "Red Fleet") << "the camp's name, as the camp picker gives it";
    // The portrait button opens the portrait change over the profile.
    EXPECT_EQ(FleetWorld::label(*p, "btn_rehead_txt"), "Portrait");
    press(p, "btn_rehead");
    EXPECT_TRUE(ReHeadPanel::isOpen());
    ReHeadPanel::close();
    // No feature of this world offers the camp change or the invitation code:
    // their buttons stand hidden with their captions.
    for (const char* name : {"btn_changeCamp", "btn_changeCamp_txt", "btn_invitation", "btn_invitation_txt"})
        EXPECT_FALSE(FleetWorld::find(*p, name)->isVisible()) << name;
    p->close();
    w.deliverText("DseSoldierList", kSoldiers);
    // The first reply uses up the request made by the tap. If it stayed pending, every later list
    // would bring the closed profile back.
    EXPECT_FALSE(PersonInfPanel::isOpen()) << "the request is taken by the first reply";
}

// The profile's buttons into other features' screens come from their
// records: shown while offered, with their captions, and a tap runs the
// record's opener.
TEST(FleetSubScreens, TheProfileShowsTheButtonsOtherFeaturesOfferAndOpensTheirScreens) {
    FleetWorld w;
    w.setPlayer(12);
    // The records registered below hold references to these locals, so their functions may run
    // only while this test does.
    int camps = 0, codes = 0;
    bool invite = false;
    // This record gives no offered function, and that counts as always offered. The second record
    // has one, which reads the flag anew when asked.
    ports::addProfileEntry({.key = "campChange", .open = [&camps] { ++camps; }});
    ports::addProfileEntry({.key = "invitationCode", .open = [&codes] { ++codes; }, .offered = [&invite] { return invite; }});
    for (const bool offered : {false, true}) {
        invite = offered;
        // The panel is opened anew in each pass and closed at its end, so the change of the flag
        // from false to true is seen at opening.
        auto p = PersonInfPanel::open();
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(FleetWorld::find(*p, "btn_changeCamp")->isVisible()) << "offered always";
        EXPECT_TRUE(FleetWorld::find(*p, "btn_changeCamp_txt")->isVisible());
        EXPECT_EQ(FleetWorld::find(*p, "btn_invitation")->isVisible(), offered);
        EXPECT_EQ(FleetWorld::find(*p, "btn_invitation_txt")->isVisible(), offered);
        press(p, "btn_changeCamp");
        if (offered) press(p, "btn_invitation");
        p->close();
    }
    // The camp button is pressed in both passes and the invitation in the second alone, hence 2
    // and 1. A press that ran the opener twice, or the wrong record's opener, would show here.
    EXPECT_EQ(camps, 2);
    EXPECT_EQ(codes, 1);
}

// The parts list's decomposition: the chosen part goes to the server; with
// no part, or a locked one, nothing is sent and the player is told why.
TEST(FleetSubScreens, DecomposingSendsTheChosenPartAndSaysWhyWhenItCannot) {
    FleetWorld w;
    w.setPlayer(12);
    // The screen is opened before any parts have arrived, so nothing is listed or chosen. The list
    // delivered further down has to fill the open screen.
    auto p = PartsPanel::open();
    ASSERT_NE(p, nullptr);
    w.clearSent();
    press(p, "btn_decompose");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Choose a part to decompose first"});

    w.deliverText("DsePartsList", kParts);
    const auto at = std::find(p->listed.begin(), p->listed.end(), "p-5");
    ASSERT_NE(at, p->listed.end());
    // The row is worked out from the panel's own order, since the list is sorted for display. Rows
    // count from 1 and the vector from 0, so a part at index 0 is in part_1.
    press(p, "list/part_" + std::to_string(at - p->listed.begin() + 1) + "/btn_pick");
    ASSERT_EQ(p->chosen, "p-5");
    w.clearSent();
    press(p, "btn_decompose");
    // The locked part can be chosen; the lock is checked when the button is pressed.
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"A locked part cannot be decomposed: unlock it first"});

    const auto free = std::find(p->listed.begin(), p->listed.end(), "p-4");
    ASSERT_NE(free, p->listed.end());
    // This choice replaces the locked one, so the request is for a single free part.
    press(p, "list/part_" + std::to_string(free - p->listed.begin() + 1) + "/btn_pick");
    w.clearSent();
    press(p, "btn_decompose");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceDecomposeParts"});
    EXPECT_TRUE(w.toasts().empty());

    // The pick control covers none of its row's columns: grade, name, level, ship types, lock.
    auto worldBox = [](engine::Node& n) {
        const auto size = n.getContentSize();
        // Two opposite corners are taken to world space and then sorted by minimum and absolute
        // difference. The box stays valid if a parent flips an axis, and nodes with different
        // parents and anchors can be compared.
        const auto a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({size.width, size.height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    const std::string row = "list/part_1/";
    auto* pick = FleetWorld::find(*p, row + "btn_pick");
    ASSERT_NE(pick, nullptr);
    for (const char* column : {"txt_quality", "txt_name", "txt_level", "txt_equipfor", "txt_lock"}) {
        auto* label = FleetWorld::find(*p, row + column);
        ASSERT_NE(label, nullptr) << column;
        EXPECT_FALSE(worldBox(*label).intersectsRect(worldBox(*pick))) << "the pick control lies over " << column;
    }
}

// The decomposition of several, from the parts screen: the unlocked parts are offered, a tap
// ticks or unticks one, "all" ticks every one, and the button sends the ticked ones in the list's
// order; with none ticked, or while a long decomposition still goes out, nothing is sent.
TEST(FleetSubScreens, TheResolveScreenSendsTheTickedUnlockedParts) {
    FleetWorld w;
    w.setPlayer(12);
    // No fleet positions are delivered in this test, so no part counts as fitted and p-1 to p-3
    // are offered as well. The test after this one adds the fleet.
    w.deliverText("DsePartsList", kParts);
    auto parts = PartsPanel::open();
    ASSERT_NE(parts, nullptr);
    EXPECT_EQ(FleetWorld::label(*parts, "btn_resolve_txt"), "Decompose several");
    press(parts, "btn_resolve");
    auto p = PartsResolvePanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FleetWorld::label(*p, "txt_title"), "Decompose parts");
    EXPECT_EQ(p->listed, (std::vector<std::string>{"p-1", "p-2", "p-3", "p-4"})) << "the locked part stays";
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "Ticked: 0");
    w.clearSent();
    press(p, "btn_resolve");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Tick the parts to decompose first"});

    // The ticks are set out of order, 3 before 1, and row 2 is pressed twice so that it ends up
    // unticked. That leaves two, and the request must name p-1 before p-3, following the list and
    // not the order of the taps.
    press(p, "list/part_3/btn_pick");
    press(p, "list/part_1/btn_pick");
    press(p, "list/part_2/btn_pick");
    press(p, "list/part_2/btn_pick");
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "Ticked: 2");
    EXPECT_EQ(FleetWorld::label(*p, "list/part_1/txt_chosen"), "Chosen");
    EXPECT_EQ(FleetWorld::label(*p, "list/part_2/txt_chosen"), "");
    // The mark reads alone: a ticked row's pick control keeps no picture under it.
    auto pickPicture = [&](const std::string& row) {
        auto* face = dynamic_cast<engine::Button*>(FleetWorld::find(*p, "list/" + row + "/btn_pick"));
        // A missing button or renderer also gives false, so the check on the unticked row, which
        // expects true, shows that the path and the cast do find the picture.
        return face && face->getRenderer() && face->getRenderer()->isVisible();
    };
    EXPECT_FALSE(pickPicture("part_1"));
    EXPECT_TRUE(pickPicture("part_2"));
    w.clearSent();
    press(p, "btn_resolve");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceDecomposeParts"});
    const auto sent = lastSent<msg::DceDecomposeParts>(w);
    EXPECT_EQ(std::vector<std::string>(sent.partsidlist().begin(), sent.partsidlist().end()),
              (std::vector<std::string>{"p-1", "p-3"}));
    // The ticks are cleared by the sending itself, as no reply has been delivered. The parts stay
    // listed until one arrives, which is why the next tap on all finds four again.
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "Ticked: 0");

    press(p, "btn_all");
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "Ticked: 4");
    // The flag belongs to the class and not to this panel, and it stands for a long decomposition
    // still in progress. It has to be set back afterwards, or further presses would be held back
    // too.
    PartsResolvePanel::setIsStepResolve(true);
    w.clearSent();
    press(p, "btn_resolve");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The parts are still going out"});
    PartsResolvePanel::setIsStepResolve(false);
    // The blocked press kept the ticks, so the same four go out now without being chosen again.
    press(p, "btn_resolve");
    EXPECT_EQ(lastSent<msg::DceDecomposeParts>(w).partsidlist_size(), 4);
}

// The resolve screen offers only what the server lets go (a part a ship carries refuses the
// whole list), and a decomposition's reply takes its parts off this screen as off the parts screen.
TEST(FleetSubScreens, TheResolveScreenOffersNoFittedPartAndDropsWhatWasDecomposed) {
    FleetWorld w;
    // The fleet is needed here: its positions carry p-1 to p-3, and the longer parts list that
    // follows adds two free parts, so that three are left to offer.
    fleetOf(w);
    w.deliverText("DsePartsList",
                  "parts { list { id: 'p-1' partsid: 10101 } list { id: 'p-2' partsid: 10103 } "
                  "list { id: 'p-3' partsid: 10104 } list { id: 'p-4' partsid: 10105 } "
                  "list { id: 'p-6' partsid: 10102 } list { id: 'p-7' partsid: 10103 } }");
    auto parts = PartsPanel::open();
    ASSERT_NE(parts, nullptr);
    press(parts, "btn_resolve");
    auto p = PartsResolvePanel::panel();
    ASSERT_NE(p, nullptr);
    // Compared as sets, since the order on the screen is not the point here. What follows reads
    // the order from the panel instead of assuming one.
    EXPECT_EQ(std::set<std::string>(p->listed.begin(), p->listed.end()), (std::set<std::string>{"p-4", "p-6", "p-7"}))
        << "p-1 to p-3 are fitted";
    ASSERT_EQ(p->listed.size(), 3u);
    const std::string first = p->listed[0];
    const auto rest = std::vector<std::string>(p->listed.begin() + 1, p->listed.end());
    // The name in row 2 is noted before the reply, to show afterwards that this part has moved up
    // to row 1 and that the rows, not just the vector, were updated.
    const std::string second = FleetWorld::label(*p, "list/part_2/txt_name");

    press(p, "list/part_1/btn_pick");
    press(p, "btn_resolve");
    EXPECT_EQ(lastSent<msg::DceDecomposeParts>(w).partsidlist(0), first);
    // The parts to remove are named by the reply, so the panel does not depend on its ticks, which
    // the sending has already cleared.
    w.deliverText("DseDecomposeParts", "res: 0 partsidlist: ['" + first + "']");
    EXPECT_EQ(p->listed, rest);
    EXPECT_EQ(FleetWorld::label(*p, "list/part_1/txt_name"), second) << "the rows are redrawn without it";
    // The parts screen beneath is still open and must drop the part too; otherwise it would offer
    // something the player no longer has.
    EXPECT_EQ(std::count(parts->listed.begin(), parts->listed.end(), first), 0);

    press(p, "btn_all");
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "Ticked: 2");
    w.deliverText("DseDecomposeParts", "res: 1 partsidlist: ['" + rest[0] + "']");
    EXPECT_EQ(p->listed, rest) << "a refusal keeps its parts";
    // The refusal left both ticks in place, so every listed part is still ticked and this tap
    // takes them all off.
    press(p, "btn_all");
    EXPECT_EQ(FleetWorld::label(*p, "txt_count"), "Ticked: 0") << "with every part ticked, all unticks them";

    // With every part fitted nothing is offered, and all says so.
    w.deliverText("DseDecomposeParts", "res: 0 partsidlist: ['" + rest[0] + "', '" + rest[1] + "']");
    // The list is empty because the last two free parts have just been decomposed, while the
    // fitted ones were never in it.
    ASSERT_TRUE(p->listed.empty());
    w.clearSent();
    press(p, "btn_all");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"No part to decompose: locked and fitted parts stay"});
}

// The slots show what the position carries, and the list beside them what could be fitted. Both
// are worked out from the fleet positions and the parts list together.
TEST(FleetSubScreens, FittingOffersTheFreePartsAndSendsForTheShipsPosition) {
    FleetWorld w;
    fleetOf(w);
    auto c = PartsChangePanel::open(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(FleetWorld::label(*c, "txt_ship"), "Position 1: Nagato");
    EXPECT_EQ(FleetWorld::label(*c, "slots/slot_1/txt_value"), "Main gun Mk I");
    EXPECT_EQ(FleetWorld::label(*c, "slots/slot_3/txt_value"), "Empty");
    EXPECT_TRUE(visible(*c, "slots/slot_1/btn_a"));
    EXPECT_FALSE(visible(*c, "slots/slot_3/btn_a"));
    // The locked p-5 is offered as well: a lock keeps a part from being decomposed or revolved,
    // not from being fitted.
    EXPECT_EQ(c->offered, (std::vector<std::string>{"p-5", "p-4"}))
        << "parts carried by any position are not offered; the others in the parts list's order (the gun before the turbine)";
    w.clearSent();
    // The flag is static and tells that the fleet on show is another player's. It is set back
    // before the next call, because the same call must then send.
    MarineSystem::setOtherPlayerFlag(true);
    c->fit("p-4");
    EXPECT_TRUE(w.sent().empty()) << "a scouted fleet is only looked at";
    MarineSystem::setOtherPlayerFlag(false);
    c->fit("p-4");
    auto m = lastSent<msg::DceEquipParts>(w);
    EXPECT_EQ(m.partsid(), "p-4");
    EXPECT_EQ(m.pos(), 1);
    w.deliverText("DseEquipParts", "partsid: 'p-4' res: 0 pos: 1");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"The part was fitted"}));
    // Fitting leaves the screen open for further slots, unlike taking a part off in the detail
    // screen, which closes it.
    EXPECT_TRUE(PartsChangePanel::isOpen());
    c->close();

    // A position without a ship offers nothing and sends nothing.
    c = PartsChangePanel::open(3);
    EXPECT_EQ(FleetWorld::label(*c, "txt_ship"), "Position 3 has no ship");
    EXPECT_TRUE(c->offered.empty());
    EXPECT_TRUE(visible(*c, "txt_empty"));
    w.clearSent();
    // The part is passed directly, as the empty list gives nothing to tap. The method itself must
    // see that position 3 has no ship to fit.
    c->fit("p-4");
    EXPECT_TRUE(w.sent().empty());
}

TEST(FleetSubScreens, ThePartDetailTakesAFittedPartOffItsPositionAndClosesOnSuccess) {
    FleetWorld w;
    fleetOf(w);
    struct Case {
        const char* part;
        std::string ship;
        bool unequip;
        int pos;
    };
    // The position is not stored with the part. It is found by looking for the part's id in the
    // fleet positions: p-3 is in the second entry, so its request must carry 2, and p-4 is in
    // none.
    for (const Case& k : {Case{"p-1", "Fitted to Nagato (position 1)", true, 1}, Case{"p-3", "Fitted to Kongo (position 2)", true, 2},
                          Case{"p-4", "Not fitted", false, 0}}) {
        auto d = PartsDetailPanel::open(k.part);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(FleetWorld::label(*d, "txt_ship"), k.ship);
        EXPECT_EQ(visible(*d, "btn_unequip"), k.unequip);
        w.clearSent();
        // Called in all three cases, also where the button is hidden, so the free part proves the
        // check inside the method.
        d->unequip();
        EXPECT_EQ(w.sentCount("DceUnEquipParts"), k.unequip ? 1 : 0) << k.part;
        if (k.unequip) {
            EXPECT_EQ(lastSent<msg::DceUnEquipParts>(w).pos(), k.pos);
        }
        d->close();
    }
    // Opened once more for the replies, since the loop closed each screen itself. Both replies
    // name this part and differ only in res.
    auto d = PartsDetailPanel::open("p-1");
    EXPECT_EQ(FleetWorld::label(*d, "txt_remould"), "Remould level 2");
    w.deliverText("DseUnEquipParts", "partsid: 'p-1' res: 1 pos: 1");
    EXPECT_TRUE(PartsDetailPanel::isOpen()) << "a refusal keeps the screen";
    w.deliverText("DseUnEquipParts", "partsid: 'p-1' res: 0 pos: 1");
    EXPECT_FALSE(PartsDetailPanel::isOpen());

    // A part that leaves the list leaves the screen without its actions.
    d = PartsDetailPanel::open("p-4");
    w.deliverText("DsePartsList", "parts { list { id: 'p-1' partsid: 10101 } }");
    // The screen stays open when its part disappears, because the player may be looking at it. It
    // says so and takes away the actions, which would have no part to act on.
    EXPECT_TRUE(visible(*d, "txt_gone"));
    EXPECT_FALSE(visible(*d, "btn_upgrade"));
}

// Each case runs the upgrade, revolve and transform screens on one part. The methods are called
// directly, so they have to apply the limits themselves besides hiding the button.
TEST(FleetSubScreens, UpgradeRemouldAndRevolveSendOnlyWhatThePartAllows) {
    struct Case {
        const char* part;
        int playerLevel;
        bool upgrade;  // under three times the player's level
        bool revolve;  // not locked
    };
    // The first two cases stand on either side of the limit. Part p-1 is at level 12: player level
    // 4 allows 3 x 4 = 12, which is not above it, while level 5 allows 15. The last case has ample
    // room for upgrades but is locked, which stops the revolving alone.
    for (const Case& k : {Case{"p-1", 4, false, true}, Case{"p-1", 5, true, true}, Case{"p-5", 30, true, false}}) {
        FleetWorld w;
        fleetOf(w, k.playerLevel);
        auto u = PartsUpgradePanel::open(k.part);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(visible(*u, "btn_a"), k.upgrade) << k.part << " " << k.playerLevel;
        w.clearSent();
        u->upgradeOnce();
        u->upgradeAll();
        EXPECT_EQ(w.sentCount("DceUpgradeParts"), k.upgrade ? 2 : 0);
        if (k.upgrade) {
            // The upgrade of all levels was called second, so it is the newest request and the one
            // lastSent reads. Swapping the two calls above would turn this flag.
            EXPECT_TRUE(lastSent<msg::DceUpgradeParts>(w).all());
        }
        u->close();
        auto r = PartsRevolvePanel::open(k.part);
        w.clearSent();
        r->revolve();
        EXPECT_EQ(w.sentCount("DcePartsOperation"), k.revolve ? 1 : 0) << k.part;
        r->close();
        auto t = PartsTransformPanel::open(k.part);
        w.clearSent();
        t->transform();
        // This has no condition in the cases: the remould goes out for the locked part and at the
        // level limit alike, and as exactly one request.
        EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceRemouldParts"}));
    }
    // A successful upgrade of the open screen's part redraws it from the part
    // push: the gold of its next level is the upgrade table's (part 10105:
    // quality 3, slot type 4), whatever the record's gold of past upgrades.
    FleetWorld w;
    fleetOf(w, 30);
    auto u = PartsUpgradePanel::open("p-4");
    // The reply carries no new level. It brings the toast, and the level follows with the part
    // push, the way the server's two messages arrive.
    w.deliverText("DseUpgradeParts", "id: 'p-4' res: 0 alltactic: false");
    w.deliverText("DseUpdateParts", "parts { id: 'p-4' partsid: 10105 upgradelevel: 2 upgradegold: '200' }");
    EXPECT_EQ(FleetWorld::label(*u, "txt_level"), "Lv. 2");
    // The push says 200 in upgradegold, so a panel that showed the record's figure would fail
    // here.
    EXPECT_EQ(FleetWorld::label(*u, "txt_line_2"), "Gold 360");
    EXPECT_EQ(w.toasts().back(), "The part was upgraded");
}

TEST(FleetSubScreens, TheSetViewActsOnASetByItsStateAndAsksForTheListAfterEachChange) {
    FleetWorld w;
    // The atlas holds the owned blueprints: both members of set 1, one of set 2.
    AtlasSystem::instance().OpenTuJianSocket(1);
    // Two blueprints are owned, and the view matches them against the members of each set. This
    // decides whether a set can be activated, before any reply about active sets exists.
    w.deliverText("DseOwnedPaper", "ownedpaper: [1101, 1201]");
    w.clearSent();
    auto v = AtlasCollectUpgrade::open();
    ASSERT_NE(v, nullptr);
    // Opening asks for the active sets once. The button is nevertheless drawn at once from the
    // blueprints, so the view does not wait for the reply.
    EXPECT_EQ(w.sentCount("DceCollectionSuitOp"), 1);
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/upgrade_btn/txt_name"), "Activate");
    // The table's sets, then an active set the table does not name; two to a page.
    w.deliverText("DseCollectionSuitOp", "op_type: 0 res: 0 suits { ship_suits { id: 4 level: 2 } }");
    // The table gives sets 1 and 2, and set 4 is appended because the server reports it active.
    // Leaving it out would hide something the player has already paid for.
    ASSERT_EQ(v->listed, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/txt_name"), "Battleship line");
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/cap_2/comment_1"), "Kongo blueprint");
    EXPECT_TRUE(visible(*v, "list/set_1/cap_2"));
    EXPECT_FALSE(visible(*v, "list/set_1/cap_3")) << "a set of two members shows two cells";
    EXPECT_TRUE(visible(*v, "list/set_1/collect_flag")) << "every member collected, not active yet";
    EXPECT_FALSE(visible(*v, "list/set_2/collect_flag")) << "a member is missing";
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/attr_txt_lock_1/text"), "Life +2%") << "an inactive set's bonus in its locked place";
    EXPECT_EQ(FleetWorld::find(*v, "list/set_1/attr_txt_unlock_1/text"), nullptr);
    // Three sets at two to a page make two pages, the last one half full.
    EXPECT_EQ(FleetWorld::label(*v, "txt_page"), "1/2");
    // The details start with the first set. Its level counts as 0 while inactive, so the next one
    // is 1; for set 4 at level 2 the same place later shows 3.
    EXPECT_EQ(FleetWorld::label(*v, "detail/level_row/index"), "1") << "the next level of an inactive set";
    EXPECT_EQ(FleetWorld::label(*v, "detail/level_row/count_1"), "5000");
    v->turn(1);
    // Row names are counted anew on each page, so set_1 is the first row and here holds set 4.
    // With no table entry its name is made from the id.
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/txt_name"), "Set 4");
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/attr_btn/txt_name"), "Lv. 2");
    EXPECT_EQ(FleetWorld::label(*v, "list/set_1/upgrade_btn/txt_name"), "Upgrade");
    EXPECT_EQ(FleetWorld::find(*v, "list/set_2"), nullptr);
    v->turn(5);
    // Pages count from 0 in the code and from 1 on the label, so page 1 is the one labelled 2/2.
    EXPECT_EQ(v->page, 1) << "no page past the last";
    press(v, "list/set_1/attr_btn/btn_blue");
    EXPECT_EQ(v->chosen, 4);
    EXPECT_EQ(FleetWorld::label(*v, "detail/level_row/index"), "3");
    w.clearSent();
    // The argument is a set's id and not a row: on this page the first row holds set 4, yet 1
    // means the inactive set from the page before.
    v->upgrade(1);
    EXPECT_TRUE(w.sent().empty()) << "an inactive set is not upgraded";
    v->activate(1);
    // Two requests go out for one action: the change itself, then the list again, so that the view
    // is redrawn from what the server now holds.
    EXPECT_EQ(w.sentCount("DceCollectionSuitOp"), 2);
    w.clearSent();
    v->activate(4);
    EXPECT_TRUE(w.sent().empty()) << "an active set is not activated again";
    v->upgrade(4);
    EXPECT_EQ(w.sentCount("DceCollectionSuitOp"), 2);
    // The order matters. If the list were asked for first, its answer would show the state before
    // the upgrade.
    EXPECT_EQ(lastSent<msg::DceCollectionSuitOp>(w).op_type(), 0) << "the list comes after the upgrade";
    w.deliverText("DseCollectionSuitOp", "op_type: 2 res: 3");
    // The effect waits for the server's success. Neither the sending nor the refusal with res 3
    // plays it.
    EXPECT_EQ(v->effectsPlayed, 0);
    w.deliverText("DseCollectionSuitOp", "op_type: 2 res: 0");
    EXPECT_EQ(v->effectsPlayed, 1);

    // Resetting (a set above level 1) refunds through the reward display.
    ASSERT_TRUE(visible(*v, "btn_reset"));
    w.clearSent();
    v->reset();
    EXPECT_EQ(w.sentCount("DceCollectionSuitOp"), 2);
    w.deliverText("DseCollectionSuitOp",
                  "op_type: 4 res: 0 drop_list { droplist { type: 1 id: 1001 count: 2 } droplist { type: 3 count: 500 } "
                  "droplist { type: 14 count: 50 } droplist { type: 15 count: 20 } droplist { type: 77 id: 5 count: 1 } }");
    auto r = BagTenOpenPanel::panel();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->kind, 19);
    // The drops are kept in the order of the reply. An item is named from its id, as with 1001,
    // while gold, oil and honour are named from their type and carry no id at all.
    EXPECT_EQ(r->items, (std::vector<std::pair<std::string, int>>{{"Small Gold Pack", 2}, {"Gold", 500}, {"Oil", 50}, {"Honour", 20}, {"5", 1}}))
        << "every amount by its name, a thing no table names by its id";
    w.deliverText("DseCollectionSuitOp", "op_type: 0 res: 0 suits { ship_suits { id: 4 level: 1 } }");
    // The reset button follows the list and not the reset's own reply: set 4 is still active, but
    // at level 1 it has nothing to give back.
    EXPECT_FALSE(visible(*v, "btn_reset")) << "nothing above level 1 to reset";
}

TEST(FleetSubScreens, EachFleetScreenReachesItsSubScreens) {
    FleetWorld w;
    fleetOf(w);
    w.setPlayer(12, "100000", 200, 15);  // every whole-fleet upgrade open
    auto dock = DockPanel::open();
    ASSERT_NE(dock, nullptr);
    // The choice in the dock must reach the training screen, so a ship other than the flagship is
    // chosen and its id is checked there.
    dock->choose("s-1002");
    struct Case {
        std::function<std::shared_ptr<BasePanel>()> from;
        const char* button;
        std::function<bool()> opened;
    };
    // This call marks the fleet screen as wanted, and the list of fleet positions delivered next
    // opens it.
    MarineSystem::instance().SetMarineSystem_Open(true);
    w.deliverText("DseSoldierList", kSoldiers);
    ASSERT_NE(AtlasMainPanel::open(nullptr, 1), nullptr);
    // The panels are looked up when a case runs and not when this table is built. All three source
    // screens stay open underneath while the sub-screens open over them.
    const std::vector<Case> cases = {
        {[] { return DockPanel::panel(); }, "btn_train", [] { return TrainPanel::isOpen() && TrainPanel::panel()->shipId == "s-1002"; }},
        {[] { return DockPanel::panel(); }, "btn_skill", [] { return SkillPanel::isOpen(); }},
        {[] { return MarinePanel::panel(); }, "btn_parts", [] { return PartsChangePanel::isOpen(); }},
        {[] { return MarinePanel::panel(); }, "btn_upgrade_parts", [&w] { return lastSent<msg::DceUpgradeParts>(w).alltactic(); }},
        {[] { return AtlasMainPanel::panel(); }, "btn_collect", [] { return AtlasCollectUpgrade::isOpen(); }},
    };
    for (const auto& c : cases) {
        auto from = c.from();
        ASSERT_NE(from, nullptr) << c.button;
        press(from, c.button);
        // The whole-fleet upgrade opens no screen, so its case looks at the request instead. An
        // unsent message would have its flag false, so the check also shows that something went
        // out.
        EXPECT_TRUE(c.opened()) << c.button;
    }
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// Other features know these screens by a place or an entry and not by their classes. Each place
// sends its own requests, and the screen opens on a reply, so every part of the test checks the
// requests first and then delivers the answer that opens it.
TEST(FleetSubScreens, OtherFeaturesReachTheFleetScreensByTheirNames) {
    FleetWorld w;
    // The end of a battle: a newly learnt formation, and from it the line-up.
    places::open(ports::FormationLearnt{.formation = 3});
    auto got = FormationGetPanel::panel();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(FleetWorld::label(*got, "txt_name"), "Wedge");
    w.clearSent();
    press(got, "btn_lineup");
    // The line-up button closes this screen at once, although the line-up itself has yet to wait
    // for its data.
    EXPECT_FALSE(FormationGetPanel::isOpen());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceShipFormationInfo", "DceGetTactic"}));
    w.deliverText("DseGetTactic", "tactic { captionid: 's-1001' }");
    EXPECT_TRUE(FormationPanel::isOpen());
    FormationPanel::close();

    // The stage tower's "adjust the fleet": the fleet screen's burst, opened on the fleet positions.
    w.clearSent();
    places::open(ports::FleetScreen{});
    // Only the size of the burst is fixed here; the loading display has to stand while the answers
    // are awaited.
    EXPECT_EQ(w.sent().size(), 12u);
    EXPECT_NE(w.loading().shown(), LoadingFrame::Kind::None);
    // A single answer, the fleet positions, opens the screen. It does not wait for the rest of the
    // burst.
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' }");
    EXPECT_TRUE(MarinePanel::isOpen());
    MarinePanel::close();

    // A task's shortcut to the dock on a tab: its lists with the medals' lists, and the dock on the first list reply.
    w.clearSent();
    places::open(ports::DockTab{.tab = 4});
    // The exact order is compared, and the ship and soldier lists appear twice: the dock's lists
    // and the medals' lists both ask for them, and the requests are not merged.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCaptainPieceList", "DceCaptainData", "DcePropList", "DcePaperList",
                                                  "DceShipList", "DceSoldierList", "DceCaptainList", "DceShipList",
                                                  "DceSoldierList", "DceSoulList", "DceSeikoList"}));
    EXPECT_FALSE(DockPanel::isOpen());
    w.deliverText("DseShipList", fleetworld::kShips);
    auto dock = DockPanel::panel();
    ASSERT_NE(dock, nullptr);
    // The wanted tab has to survive the wait for the list, since the panel did not exist when the
    // place was opened.
    EXPECT_EQ(dock->tab, 4);
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The controls of the fleet's screens that the guided tutorial points at:
// each is the control of a list's last offer (the science list's first row),
// visible, and nothing while the screen is closed or offers nothing.
TEST(FleetSubScreens, TheTutorialsAnchorsAreTheLastOffersOfTheOpenLists) {
    // The tutorial looks these controls up by name, so the names are part of an agreement with it.
    // A lookup must give null and not an old node when the screen is gone.
    FleetWorld w;
    fleetOf(w);
    ScienceOptData::instance().processData({1, 2});
    struct Case {
        const char* screen;
        std::function<std::shared_ptr<BasePanel>()> open;
        std::function<engine::Node*()> anchor;
        const char* control;  // the path below the screen; empty when nothing is offered
    };
    const std::vector<Case> cases = {
        {"ship choice", [] { return ShipChangePanel::open(3); }, [] { return ports::findTutorialAnchor("ShipChangePanel.getGuidestep"); },
         "btn_choose"},
        {"ship choice, second step", [] { return ShipChangePanel::open(3); },
         [] { return ports::findTutorialAnchor("ShipChangePanel.getGuidestep_2"); }, "btn_choose"},
        {"parts of a ship", [] { return PartsChangePanel::open(1); }, [] { return ports::findTutorialAnchor("PartsChangePanel.getGuidestep"); },
         "btn_a"},
        {"parts of an empty position", [] { return PartsChangePanel::open(3); },
         [] { return ports::findTutorialAnchor("PartsChangePanel.getGuidestep"); }, ""},
        {"science", [] { return ScienceCenterPanel::open(1); }, [] { return ports::findTutorialAnchor("ScienceCenterPanel.getGuidestep"); },
         "row_1/btn_action"},
    };
    // Each case asks three times: before opening, while open and after closing. The last catches
    // an anchor that still points into a screen that has been removed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        EXPECT_EQ(c.anchor(), nullptr) << "no screen, no anchor";
        auto screen = c.open();
        ASSERT_NE(screen, nullptr);
        engine::Node* at = c.anchor();
        if (std::string(c.control).empty()) {
            // The screen is open but its position has no ship, so no part is offered and there is
            // nothing to point at.
            EXPECT_EQ(at, nullptr);
        } else if (std::string(c.control).rfind("btn_", 0) == 0) {
            // A list's last row: an arrow beside it lies on no other row.
            auto* list = FleetWorld::find(*screen, "list");
            ASSERT_NE(list, nullptr);
            ASSERT_FALSE(list->getChildren().empty());
            // The control is sought in the list's last child, so the expected node follows the
            // number of offers instead of a fixed row name.
            EXPECT_EQ(at, list->getChildren().back()->getChildByName(c.control));
        } else {
            EXPECT_EQ(at, FleetWorld::find(*screen, c.control));
        }
        if (at != nullptr) {
            EXPECT_TRUE(at->isVisible());
        }
        // Closed inside the loop, because two of the screens serve two cases each and the next
        // case begins by expecting no anchor.
        screen->closePanel();
        EXPECT_EQ(c.anchor(), nullptr) << "closed";
    }
    // Pressing the ship choice's anchor places its ship.
    ShipChangePanel::open(3);
    w.clearSent();
    // The anchor comes back as a plain node, and the cast shows that it is something the player
    // can press. A label or a row would pass the checks above but fail here.
    auto* place = dynamic_cast<engine::Pressable*>(ports::findTutorialAnchor("ShipChangePanel.getGuidestep"));
    ASSERT_NE(place, nullptr);
    const auto size = place->getContentSize();
    const auto at = place->convertToWorldSpace({size.width / 2, size.height / 2});
    // The touch is given in world coordinates, at the middle of the control. The control has to
    // accept the beginning of a touch before its end may count as a press, so this result is
    // asserted first.
    ASSERT_TRUE(place->onTouchBegan(at));
    place->onTouchEnded(at);
    EXPECT_FALSE(w.sent().empty());
}

}  // namespace
}  // namespace kh::test
