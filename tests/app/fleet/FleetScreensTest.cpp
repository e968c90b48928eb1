// The fleet's screens headless on their real layouts: the operations the
// replies call are harmless while a screen is closed and open flags read
// false; each screen sends what its controls stand for; and a burst whose
// replies come late, out of order or not at all still shows the lists and
// leaves nothing armed.

#include "EnglishText.h"
#include "FleetWorld.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/FormationPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/fleet/screens/PaperPanel.h"
#include "app/fleet/screens/PartsPanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/ShiptransformPanel.h"
#include "app/fleet/screens/ShipupgradePanel.h"
#include "app/fleet/screens/ShipyardPanel.h"
#include "app/tables/PaperPartTables.h"
#include "app/fleet/screens/ShipyardShipGet.h"
#include "app/fleet/screens/RenamePanel.h"
#include "app/ports/Fleet.h"
#include "app/ports/fleet/CloseFormation.h"
#include "platform/Places.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

// The fleet screen as the fleet burst opens it, with one ship in position 1.
std::shared_ptr<MarinePanel> fleetScreenOf(FleetWorld& w) {
    // Raising the open flag shows nothing by itself: the screen comes with the soldier list
    // delivered after it. The result is whatever panel() then holds, so each caller checks it for
    // null before use.
    w.deliverText("DseShipList", fleetworld::kShips);
    MarineSystem::instance().SetMarineSystem_Open(true);
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } captionid: 's-1001'");
    return MarinePanel::panel();
}

TEST(FleetScreens, OperationsOnClosedScreensAreHarmlessAndOpenFlagsReadFalse) {
    FleetWorld w;
    // Nothing has been asked for or delivered yet, so these reads must cope with screens that have
    // no instance at all.
    EXPECT_FALSE(DockPanel::isOpen());
    EXPECT_FALSE(ShipyardPanel::isOpen());
    EXPECT_FALSE(MarinePanel::isOpen());
    EXPECT_FALSE(FormationPanel::isOpen());
    EXPECT_FALSE(PartsPanel::isOpen());
    EXPECT_FALSE(PaperPanel::isOpen());
    EXPECT_FALSE(AtlasMainPanel::isOpen());
    EXPECT_FALSE(ShipChangePanel::isOpen());
    w.clearSent();
    DockPanel::refresh();
    DockPanel::setChageTag(2);
    ShipyardPanel::refreshDiscountTime();
    ShipyardPanel::setTZZH_RLShip();
    MarinePanel::updateCanUse();
    FormationPanel::updateUI();
    FormationPanel::refreshFlag();
    PartsPanel::DecomposeParts({"p-1"});
    AtlasMainPanel::refreshCollect();
    ShipChangePanel::CloseWindow();
    ShipyardShipGet::close();
    // The position is readable without a screen and starts at 1, counting from one as the pos_1 to
    // pos_14 nodes do.
    EXPECT_EQ(MarinePanel::GetShipPos(), 1);
    // Toast operations still show the code's text.
    ShipupgradePanel::Wind_Words(2);
    ShiptransformPanel::Wind_Words(0);
    DockPanel::lock_Wind_Words(0);
    MarinePanel::Quick_Equip_wind(0);
    // Toasts are no panels: four of them have been shown by now and the panel count must still be
    // 0.
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    // The texts stand in the order of the four calls above, so a missing, doubled or swapped toast
    // fails here. The refreshes on closed screens must add none of their own.
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"The ship has reached your level", "The ship was remoulded", "Done",
                                                    "The ship is equipped"}));
}

// Every ship push redraws the dock. A burst of them handed over in one frame
// (the server sends one for each ship a battle changed) builds the cards
// for the frame's first few pushes and once more before the frame is drawn,
// from the last push, not once a push.
TEST(FleetScreens, ABurstOfShipPushesInOneFrameBuildsTheDockOnceMoreFromTheLast) {
    FleetWorld w;
    w.deliverText("DseShipList", fleetworld::kShips);
    auto dock = DockPanel::open();
    ASSERT_NE(dock, nullptr);
    // Ends the frame the dock was opened in, so that the pushes below all fall into one new frame.
    w.frame();
    // Finds the label by its path on each call. A redraw replaces the card nodes, so a label
    // pointer kept from before a push would go on showing the old level.
    auto levelShown = [&] { return FleetWorld::label(*dock, "cards/card_1/ship_lvl"); };
    ASSERT_EQ(levelShown(), english("panel_marine_level", {12LL}));
    // Holding the first cards as shared pointers keeps replaced ones alive. Without that, a new
    // card could be allocated at a freed card's address and pass for the old one, and the parent
    // check after the frame would read a dead node.
    std::vector<std::shared_ptr<engine::Node>> built;  // each set of cards, by its first card
    auto push = [&](int level) {
        ASSERT_TRUE(w.deliverText("DseUpdateShip", "ships { id: 's-1001' shipid: 110100 name: 'Nagato' level: " +
                                                       std::to_string(level) + " maxhp: 1800 attack: 420 }"));
        auto* card = FleetWorld::find(*dock, "cards/card_1");
        ASSERT_NE(card, nullptr);
        // Counts a new set of cards only when the first card is another node than the one last
        // recorded. A push that leaves the cards alone adds nothing.
        if (built.empty() || built.back().get() != card) built.push_back(card->shared_from_this());
    };
    push(13);
    EXPECT_EQ(levelShown(), english("panel_marine_level", {13LL})) << "the frame's first push redraws at once";
    // These are 47 pushes, 48 with the one for level 13. None is followed by a frame, so whatever
    // gets built here is built inside the pushes themselves.
    for (int level = 14; level <= 60; ++level) push(level);
    // The bound leaves room for a few immediate builds: the one for level 13 and up to three more.
    // One build a push would give 48.
    EXPECT_LE(built.size(), 4u) << "the cards are built for the frame's first pushes only, not for each of 48";
    const auto lastBuilt = built.back();
    w.frame();
    // A card without a parent has been taken out of the dock, which shows that the frame itself
    // replaced the last set built during the burst.
    EXPECT_EQ(lastBuilt->getParent(), nullptr) << "built once more before the frame is drawn";
    // The deferred build must use the newest data: 60 comes from the last push, not from the last
    // one that was drawn at once.
    EXPECT_EQ(levelShown(), english("panel_marine_level", {60LL}));
    // The next frame's first push redraws at once again.
    push(61);
    EXPECT_EQ(levelShown(), english("panel_marine_level", {61LL}));
}

TEST(FleetScreens, TheDockSendsTheActionsOfItsCardsAndButtons) {
    FleetWorld w;
    w.setPlayer(20);  // the commander above every ship, whose upgrades go out
    w.deliverText("DseShipList", fleetworld::kShips);
    auto dock = DockPanel::open();
    ASSERT_NE(dock, nullptr);
    // Opening the dock already chooses the first ship of the list, so its actions have a target
    // before any touch.
    EXPECT_EQ(dock->chosen, ShipOptData::instance().getShipList().front()->id());
    // Each card's name lies on its own card.
    for (int i = 1; i <= 3; ++i) {
        const std::string card = "cards/card_" + std::to_string(i);
        auto* bg = FleetWorld::find(*dock, card + "/ship_bg");
        auto* anchor = FleetWorld::find(*dock, card + "/ship_name");
        // The name is read as the single child of its anchor node. With no child, or a second one,
        // the box taken below would not be the name's, so the test stops here.
        ASSERT_TRUE(bg && anchor && anchor->getChildrenCount() == 1) << card;
        auto name = anchor->getChildren().front()->getBoundingBox();
        // The name's box is in its anchor's space and the background's box in the card's. Adding
        // the anchor's position brings the name into the card's space, so that the two can be
        // compared.
        name.origin = name.origin + anchor->getPosition();
        const auto back = bg->getBoundingBox();
        // Both boxes are upright rectangles, so two opposite corners inside the background mean
        // that the whole name is inside.
        EXPECT_TRUE(back.containsPoint(name.origin) && back.containsPoint({name.getMaxX(), name.getMaxY()})) << card;
    }
    // Each card's values stand clear of its buttons: nothing of a value lies under a control.
    {
        // Values and controls hang under different parents, so their boxes are compared in world
        // space. Two opposite corners are converted, and taking the minimum and the absolute
        // difference gives a proper rectangle whichever corner comes out lower or further left.
        auto worldBox = [](engine::Node& n) {
            const auto size = n.getContentSize();
            const auto a = n.convertToWorldSpace({0, 0}), b = n.convertToWorldSpace({size.width, size.height});
            return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
        };
        const std::string card = "cards/card_1/";
        // Four controls against four rows of two parts each makes 32 pairs, every one checked on
        // the first card.
        for (const char* control : {"btn_lock/btn", "fuwen/btn", "btn_blue/btn_blue", "btn_red/btn_red"})
            for (int row = 1; row <= 4; ++row)
                for (const char* part : {"comment_", "value_"}) {
                    const std::string value = card + "attribute/" + part + std::to_string(row);
                    auto* v = FleetWorld::find(*dock, value);
                    auto* c = FleetWorld::find(*dock, card + control);
                    ASSERT_TRUE(v && c) << value << " " << control;
                    EXPECT_FALSE(worldBox(*v).intersectsRect(worldBox(*c))) << value << " lies under " << control;
                }
    }
    // A touch anywhere on a card away from its buttons chooses its ship: the
    // picture, the values, the card's top corner.
    w.frame();
    // Each touch names another ship than the one chosen before it: the first of the list to start
    // with, then Fubuki, Kongo and Fubuki again. A touch that did nothing would leave the old text
    // and fail.
    const struct {
        const char* card;
        engine::Vec2 at;  // in the card's own space
        const char* chosen;
    } touches[] = {{"card_3", {0, 60}, "Fubuki, Lv. 10"},
                   {"card_2", {-60, -110}, "Kongo, Lv. 11"},
                   {"card_3", {110, 240}, "Fubuki, Lv. 10"}};
    for (const auto& t : touches) {
        // The card is looked up again for every touch, as a redraw may have put a new node in its
        // place.
        auto* card = FleetWorld::find(*dock, std::string("cards/") + t.card);
        ASSERT_NE(card, nullptr) << t.card;
        const auto at = card->convertToWorldSpace(t.at);
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
        EXPECT_EQ(FleetWorld::label(*dock, "txt_selected"), t.chosen) << t.card << " at " << t.at.x << "," << t.at.y;
        w.frame();
    }
    w.clearSent();
    // These calls take the ship's id, so they act on s-1003 whichever ship is chosen. Each must
    // send exactly one request, in the order of the calls.
    dock->upgrade("s-1003");
    dock->remould("s-1003");
    dock->lock("s-1003");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUpgradeShip", "DceRemouldShip", "DceShipLockOperation"}));
    dock->rename();
    auto rename = RenamePanel::panel();
    ASSERT_NE(rename, nullptr);
    // The name is set on the screen directly in place of typing, and confirm() sends it. The same
    // screen could rename a ship or the commander, which is why both requests are counted.
    rename->name = "Yukikaze";
    rename->confirm();
    EXPECT_EQ(w.sentCount("DceRenameShip"), 1) << "the dock's rename renames the chosen ship";
    EXPECT_EQ(w.sentCount("DceRenameRole"), 0);
    // Takes the rename screen away before the dock is touched again, so that it cannot take the
    // press meant for the card's button.
    RenamePanel::close();
    // Pressing a card's buttons: the card's own touch does not take them.
    w.frame();
    auto* button = FleetWorld::find(*dock, "cards/card_2/btn_blue/btn_blue");
    ASSERT_NE(button, nullptr);
    w.clearSent();
    const auto size = button->getContentSize();
    // The point is given in the button's own space, where half its size is the centre, and then
    // turned into the world point that the dispatcher expects.
    const auto centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
    w.engine->touch().touchBegan(centre);
    w.engine->touch().touchEnded(centre);
    // The exact list matters: one press gives one request, with nothing added by the card lying
    // under the button.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUpgradeShip"}));
    // A page of four cards; the arrows turn within the pages.
    dock->turn(5);
    // turn() keeps the page in range. With three ships and four cards to a page there is only page
    // 0, so turning by 5 stays there.
    EXPECT_EQ(dock->page, 0) << "three ships fit one page";
    EXPECT_NE(FleetWorld::find(*dock, "cards/card_3"), nullptr);
    // The rest of the page stays without nodes: a missing ship gets no blank card.
    EXPECT_EQ(FleetWorld::find(*dock, "cards/card_4"), nullptr);
}

TEST(FleetScreens, TheShipyardBuildsFromItsBlueprintWithThePresentationOnTop) {
    FleetWorld w;
    w.deliverText("DsePaperList", "paperlist { id: 1201 count: 1 }");
    auto yard = ShipyardPanel::open();
    ASSERT_NE(yard, nullptr);
    // 1101 is listed although none is held, because pieces can make it. It comes after 1201, so
    // the order goes by what is held and not by the id.
    EXPECT_EQ(yard->listed, (std::vector<int>{1201, 1101})) << "held blueprints first, then those made of pieces";
    w.clearSent();
    yard->build(1201);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceCreateShip"}));
    EXPECT_EQ(w.map->GetPkg<msg::DceCreateShip>().name(), "Kongo") << "the new ship bears its kind's name";
    // The presentation is expected within two frames of the request and before any reply, so it
    // does not wait for the server.
    w.frame();
    w.frame();
    ASSERT_TRUE(ShipyardShipGet::isOpen());
    EXPECT_EQ(FleetWorld::label(*ShipyardShipGet::panel(), "txt_name"), "Kongo");
    w.deliverText("DseCreateShip", "res: 0");
    // The reply to the build ends the presentation without a press from the player.
    EXPECT_FALSE(ShipyardShipGet::isOpen());
}

// A held blueprint that no pieces make (1301 of the shipped table) reads no
// piece count; one made of pieces reads its pieces of the count it needs.
TEST(FleetScreens, TheShipyardCountsPiecesOnlyForBlueprintsMadeOfThem) {
    FleetWorld w;
    w.deliverText("DsePaperList", "paperlist { id: 1301 count: 1 } paperlist { id: 1201 count: 1 }");
    auto yard = ShipyardPanel::open();
    ASSERT_NE(yard, nullptr);
    for (std::size_t i = 0; i < yard->listed.size(); ++i) {
        // The needed count is read from the same table the screen uses, so the expected text
        // follows the table and no number is repeated here.
        const auto row = PaperDataLib::getDataByPaperId(yard->listed[i]);
        ASSERT_TRUE(row);
        // Row nodes count from 1 and the list from 0: listed[0] is shown in paper_1. No piece list
        // was delivered, so a blueprint made of pieces reads 0 of its count.
        const std::string line = FleetWorld::label(*yard, "list/paper_" + std::to_string(i + 1) + "/txt_pieces");
        if (yard->listed[i] == 1301) EXPECT_EQ(line, "") << "no pieces make it";
        else EXPECT_EQ(line, "Pieces 0/" + std::to_string(row->pieceCount)) << yard->listed[i];
    }
    // Without this the loop could pass with 1301 absent from the list, and its empty line would
    // never have been checked.
    EXPECT_NE(std::find(yard->listed.begin(), yard->listed.end(), 1301), yard->listed.end());
}

TEST(FleetScreens, ListsThatComeAfterTheShipyardOpenedStillShowInIt) {
    FleetWorld w;
    // This only arms the shipyard. The ship list delivered next is what opens it, even though the
    // blueprints and pieces it shows are still to come.
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    // The ship list overtook the blueprint list and the pieces.
    w.deliverText("DseShipList", fleetworld::kShips);
    auto yard = ShipyardPanel::panel();
    ASSERT_NE(yard, nullptr);
    // The screen is drawn from what is there: no pieces have arrived, so the count starts at 0 of
    // the 20 needed.
    EXPECT_EQ(FleetWorld::label(*yard, "list/paper_1/txt_pieces"), "Pieces 0/20");
    // Pieces carry their own id: 110101 counts towards blueprint 1101. The list is delivered to an
    // open screen, which must redraw without being opened again.
    w.deliverText("DsePaperPieceList", "paperpiecelist { id: 110101 count: 12 }");
    w.deliverText("DsePaperList", "paperlist { id: 1101 count: 3 }");
    EXPECT_EQ(FleetWorld::label(*yard, "list/paper_1/txt_pieces"), "Pieces 12/20");
    // The line joins two sources: the 3 held come from the blueprint list, the 1 ship from the
    // ship list that came first.
    EXPECT_EQ(FleetWorld::label(*yard, "list/paper_1/txt_count"), "Held 3, ships 1");
    w.deliverText("DsePaperChange", "res: 0 mode: 3 changepaperleft: 5");
    EXPECT_EQ(FleetWorld::label(*yard, "txt_discount"), "Discounted conversions left 5");
}

TEST(FleetScreens, AShipListThatNeverComesLeavesNoScreenPending) {
    FleetWorld w;
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_SHIPYARD);
    // One tick past the watchdog's time, with no ship list in between, must clear the armed
    // screen.
    w.timers.tick(static_cast<int>(ShipSystem::kPendingWatchdog) + 1);
    EXPECT_FALSE(ShipSystem::instance().ShipSystem_Open);
    w.deliverText("DseShipList", fleetworld::kShips);
    EXPECT_FALSE(ShipyardPanel::isOpen()) << "a later list of another feature opens nothing";
    // A re-arming is not cut short by the watchdog of the earlier one.
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
    // Stops two ticks short of the first arming's end and arms again. The four ticks that follow
    // reach two past the first deadline but only four into the second arming, so the flag survives
    // only if the new arming replaced the old timer.
    w.timers.tick(static_cast<int>(ShipSystem::kPendingWatchdog) - 2);
    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
    w.timers.tick(4);
    EXPECT_EQ(ShipSystem::instance().ShipSystem_Open, SHIPSYSTEM_DOCK);
}

TEST(FleetScreens, TheFleetScreenShowsPositionsOneToFourteenAndPlacesAChosenShip) {
    FleetWorld w;
    w.setPlayer(10);  // four positions open
    w.deliverText("DseShipList", fleetworld::kShips);
    MarineSystem::instance().SetMarineSystem_Open(true);
    // A shipid of '0' stands for an open position without a ship. Only two positions are listed,
    // though the commander has four.
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } soldierlist { shipid: '0' } captionid: 's-1001'");
    auto fleet = MarinePanel::panel();
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(FleetWorld::label(*fleet, "positions/pos_1/txt_name"), "Nagato");
    EXPECT_EQ(FleetWorld::label(*fleet, "positions/pos_2/txt_name"), "Empty");
    // Position 4 is not in the list at all and still reads as empty, the same as position 2 with
    // its '0'. What separates Empty from Locked is the commander's level, not the length of the
    // list.
    EXPECT_EQ(FleetWorld::label(*fleet, "positions/pos_4/txt_name"), "Empty");
    EXPECT_EQ(FleetWorld::label(*fleet, "positions/pos_5/txt_name"), "Locked");
    // Locked positions have nodes too, up to the last one.
    EXPECT_NE(FleetWorld::find(*fleet, "positions/pos_14"), nullptr);
    EXPECT_TRUE(FleetWorld::find(*fleet, "positions/pos_2/flag")->isVisible()) << "an open empty position has its red dot";
    EXPECT_FALSE(FleetWorld::find(*fleet, "positions/pos_1/flag")->isVisible());
    EXPECT_EQ(FleetWorld::label(*fleet, "txt_count"), "Ships in fleet 1/4");

    // Choosing an empty position opens the list of ships to put there and makes 2 the current
    // position, which the last check of this test reads back.
    fleet->choosePosition(2);
    auto change = ShipChangePanel::panel();
    ASSERT_NE(change, nullptr);
    // s-1001 is left out because it already holds position 1.
    EXPECT_EQ(change->offered, (std::vector<std::string>{"s-1002", "s-1003"})) << "ships without a position";
    w.clearSent();
    change->choose("s-1002");
    // The placing is followed at once by a request for the list, so the fleet is redrawn from the
    // server's answer and not from a guess made here.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSetSoldier", "DceSoldierList"}));
    // This reply only closes the choice. The new name appears in position 2 with the soldier list
    // after it.
    w.deliverText("DseSetSoldier", "res: 0");
    EXPECT_FALSE(ShipChangePanel::isOpen());
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } soldierlist { shipid: 's-1002' }");
    EXPECT_EQ(FleetWorld::label(*fleet, "positions/pos_2/txt_name"), "Kongo");
    EXPECT_EQ(MarinePanel::GetShipPos(), 2);
}

// The ship screen's Upgrade view names the level its Level up gives, and a
// ship at the commander's level, which rises no higher, says so instead;
// there Level up sends nothing and shows why.
TEST(FleetScreens, TheShipsUpgradeViewNamesTheNextLevelOrThatTheShipHasReachedTheCommanders) {
    // The ship is at level 12. A commander at 13 is the edge that still allows the step, since a
    // ship may rise to the commander's own level; at 12 it may not. The case at 20 is well clear
    // of the limit.
    const struct {
        int commander;
        const char* line;
        std::vector<std::string> sent, toasts;
    } cases[] = {{20, "Level 12 to 13 for 650 gold: press Level up.", {"DceUpgradeShip"}, {}},
                 {13, "Level 12 to 13 for 650 gold: press Level up.", {"DceUpgradeShip"}, {}},
                 {12, "The ship has reached your level", {}, {"The ship has reached your level"}}};
    for (const auto& c : cases) {
        // Each case gets its own world, so the requests, toasts and open screens of one do not
        // count in the next.
        FleetWorld w;
        w.setPlayer(c.commander);
        w.deliverText("DseShipList", fleetworld::kShips);
        w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } captionid: 's-1001'");
        auto ship = MarineShipPanel::open(1, "s-1001");
        ASSERT_NE(ship, nullptr);
        w.frame();
        // btn_red2 switches to the Upgrade view and btn_red then acts in it, so the order of the
        // two presses matters.
        auto* upgrade = FleetWorld::find(*ship, "btn_red2");
        ASSERT_NE(upgrade, nullptr);
        const auto at = upgrade->convertToWorldSpace({upgrade->getContentSize().width / 2, upgrade->getContentSize().height / 2});
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
        EXPECT_EQ(FleetWorld::label(*ship, "txt_upgrade"), c.line) << "commander at " << c.commander;
        EXPECT_EQ(FleetWorld::label(*ship, "btn_red_txt"), "Level up");
        // Forgets what opening the view may have sent, so the lists below hold only the effect of
        // Level up.
        w.clearSent();
        auto* levelUp = FleetWorld::find(*ship, "btn_red");
        ASSERT_NE(levelUp, nullptr);
        const auto on = levelUp->convertToWorldSpace({levelUp->getContentSize().width / 2, levelUp->getContentSize().height / 2});
        w.engine->touch().touchBegan(on);
        w.engine->touch().touchEnded(on);
        EXPECT_EQ(w.sent(), c.sent) << "commander at " << c.commander;
        EXPECT_EQ(w.toasts(), c.toasts) << "commander at " << c.commander;
    }
}

// The fleet screen asked for again while it is open (another soldier-list
// burst: a look at another fleet, the adviser's link) stays one screen whose
// buttons act once a press, and one press of its close takes it away.
TEST(FleetScreens, TheFleetScreenAskedForWhileOpenStaysOneScreenWhoseButtonsActOnce) {
    FleetWorld w;
    w.deliverText("DseShipList", fleetworld::kShips);
    // The second round repeats the whole opening while the first screen still stands.
    for (int burst = 1; burst <= 2; ++burst) {
        MarineSystem::instance().SetMarineSystem_Open(true);
        w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } captionid: 's-1001'");
    }
    auto fleet = MarinePanel::panel();
    ASSERT_NE(fleet, nullptr);
    int screens = 0;
    // Adds 1 for each stack entry that holds this very screen. Pushing it again would give 2, and
    // one close would then leave an entry behind.
    for (const auto& e : PanelStack::instance().Panel_Stack) screens += e.instance.get() == fleet.get();
    EXPECT_EQ(screens, 1);
    // The last argument is the VIP level, here above the 5 that the upgrade of all ships needs.
    // Otherwise the press would only show a toast.
    w.setPlayer(30, "100000", 200, 15);
    w.clearSent();
    press(fleet, "btn_upgrade_all");
    // Handlers bound again by the second opening would send the request twice here.
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceUpgradeShip"}) << "one request a press";
    press(fleet, "btn_close");
    EXPECT_FALSE(MarinePanel::isOpen());
}

TEST(FleetScreens, TheFleetScreenUpgradesTheLineUpsCaptainsAndSeikoPiecesUnderAWaitTheirRepliesEnd) {
    FleetWorld w;
    auto fleet = fleetScreenOf(w);
    ASSERT_NE(fleet, nullptr);
    EXPECT_EQ(FleetWorld::label(*fleet, "btn_upgrade_captains_txt"), "Upgrade captains");
    // VIP 15 is above the level either button needs, so both presses go out.
    w.setPlayer(30, "100000", 200, 15);
    struct Case {
        const char *button, *request, *reply, *text;
    } cases[] = {
        {"btn_upgrade_captains", "DceUpgradeCaptain", "DseUpgradeCaptain", "res: 0 alltactic: true"},
        {"btn_upgrade_seiko", "DceUpgradeSeiko", "DseUpgradeSeiko", "res: 0 allseiko: true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w.clearSent();
        press(fleet, c.button);
        EXPECT_EQ(w.sent(), std::vector<std::string>{c.request});
        // The press puts up the wait along with the request, and only the matching reply may take
        // it down. A wait left standing would keep the player from going on.
        EXPECT_NE(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
        ASSERT_TRUE(w.deliverText(c.reply, c.text));
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
    // The last package of each kind is still readable after the replies. The flag asks for the
    // whole line-up, and the id stays 0 because no single captain is meant.
    EXPECT_TRUE(w.map->GetPkg<msg::DceUpgradeCaptain>().alltactic());
    EXPECT_EQ(w.map->GetPkg<msg::DceUpgradeCaptain>().id(), 0);
    EXPECT_TRUE(w.map->GetPkg<msg::DceUpgradeSeiko>().allseiko());
}

// The VIP table opens the whole-fleet upgrades: parts at VIP 4, ships and
// captains at 5, seiko pieces at 7. Below that level a press says so and sends nothing.
TEST(FleetScreens, TheWholeFleetUpgradesAreOfferedFromTheVipLevelThatOpensThem) {
    struct Case {
        const char *button, *request;
        int opensAt;
    } cases[] = {
        {"btn_upgrade_parts", "DceUpgradeParts", 4},
        {"btn_upgrade_all", "DceUpgradeShip", 5},
        {"btn_upgrade_captains", "DceUpgradeCaptain", 5},
        {"btn_upgrade_seiko", "DceUpgradeSeiko", 7},
    };
    // One world and one open screen serve all cases. Only the VIP level changes, so each button
    // has to go by the level at the time of the press.
    FleetWorld w;
    auto fleet = fleetScreenOf(w);
    ASSERT_NE(fleet, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w.setPlayer(30, "100000", 200, c.opensAt - 1);
        w.clearSent();
        // Toasts pile up over the cases, so the check is for one more than before and for the text
        // of the last.
        const auto toastsBefore = Alerts::instance().toasts().size();
        press(fleet, c.button);
        EXPECT_TRUE(w.sent().empty());
        ASSERT_EQ(Alerts::instance().toasts().size(), toastsBefore + 1);
        EXPECT_EQ(Alerts::instance().toasts().back(), "Opens at VIP " + std::to_string(c.opensAt) + ".");
        // A refused press must not put up the wait, since no reply would ever come to end it.
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
    }
    // The same buttons at exactly the opening level: parts are refused at VIP 3 above and go out
    // at VIP 4 here. No replies are delivered, so each later press is made with the earlier
    // requests unanswered.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w.setPlayer(30, "100000", 200, c.opensAt);
        w.clearSent();
        press(fleet, c.button);
        EXPECT_EQ(w.sent(), std::vector<std::string>{c.request});
    }
}

TEST(FleetScreens, ATowerBattlesSetUpClosesTheFormationScreen) {
    FleetWorld w;
    ASSERT_NE(FormationPanel::open(true), nullptr);
    // The screen is closed through the port, as a caller that knows nothing of the panel would do
    // it.
    places::open(ports::CloseFormation{});
    EXPECT_FALSE(FormationPanel::isOpen());
}

TEST(FleetScreens, TheLineupIsStoredFromTheFleetAndShownAsTheServerHasIt) {
    FleetWorld w;
    w.deliverText("DseShipList", fleetworld::kShips);
    w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1002' } soldierlist { shipid: 's-1003' }");
    auto f = FormationPanel::open();
    ASSERT_NE(f, nullptr);
    // The line-up has ten places: the fleet's ships fill them from the front in their order, and
    // '0' fills the rest.
    EXPECT_EQ(f->fromFleet(), (std::vector<std::string>{"s-1002", "s-1003", "0", "0", "0", "0", "0", "0", "0", "0"}));
    w.clearSent();
    f->store(f->fromFleet());
    // Storing is followed by asking for the line-up back, so what the screen shows comes from the
    // server's answer.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSetTactic", "DceGetTactic"}));
    // The answer differs from what was stored on purpose: Fubuki was sent in the second place and
    // comes back as a reserve. The first reserve ship belongs in slot 9, and slot 2 must then read
    // empty.
    w.deliverText("DseGetTactic", "tactic { shiplist { id: 's-1002' } reserveshiplist { id: 's-1003' } }");
    EXPECT_EQ(FleetWorld::label(*f, "slots/slot_1/txt_name"), "Kongo");
    EXPECT_EQ(FleetWorld::label(*f, "slots/slot_9/txt_name"), "Fubuki");
    EXPECT_EQ(FleetWorld::label(*f, "slots/slot_2/txt_name"), "Empty");
    // The reserve places read their word whole, not cut to "Rese...".
    auto* reserve = dynamic_cast<engine::Label*>(FleetWorld::find(*f, "slots/slot_9/txt_slot"));
    ASSERT_NE(reserve, nullptr);
    EXPECT_EQ(reserve->getString(), "Reserve");
    EXPECT_FALSE(reserve->layout().truncated) << reserve->layout().lines.front().text;
}

TEST(FleetScreens, ThePartsScreenListsFitsLocksAndDecomposesTheChosenPart) {
    FleetWorld w;
    PartsSystem::instance().SetPartsSystem_Open(true);
    w.deliverText("DsePartsList", "parts { list { id: 'p-1' partsid: 10101 upgradelevel: 4 } list { id: 'p-2' partsid: 10102 islocked: true } }");
    auto parts = PartsPanel::panel();
    ASSERT_NE(parts, nullptr);
    // The flag is used up by the list that opened the screen, so a later parts list does not open
    // it again.
    EXPECT_FALSE(PartsSystem::instance().PartsSystem_Open);
    ASSERT_EQ(parts->listed.size(), 2u);
    // Finds the row by the part's id, as the order of the list is not fixed by this test. An id
    // that is not listed gives the row after the last, here part_3, which no part fills.
    const auto row = [&](const std::string& id) {
        const auto at = std::find(parts->listed.begin(), parts->listed.end(), id) - parts->listed.begin();
        return "list/part_" + std::to_string(at + 1) + "/";
    };
    EXPECT_EQ(FleetWorld::label(*parts, row("p-1") + "txt_name"), "Main gun Mk I");
    EXPECT_EQ(FleetWorld::label(*parts, row("p-1") + "txt_equipfor"), "DD,CL,CA,CVL,CV,CB,BB");
    EXPECT_EQ(FleetWorld::label(*parts, row("p-2") + "txt_lock"), "Locked");
    w.clearSent();
    parts->choose("p-2");
    parts->decompose();
    // The lock is checked before anything is sent, so the refusal needs no answer from the server.
    EXPECT_TRUE(w.sent().empty()) << "a locked part is not decomposed";
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"A locked part cannot be decomposed: unlock it first"}));
    w.clearSent();
    parts->choose("p-1");
    parts->upgrade();
    parts->lock();
    // Locking only sends a request. No reply has marked p-1 as locked yet, so the decomposing
    // after it still goes out.
    parts->decompose();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUpgradeParts", "DcePartsLockOpt", "DceDecomposeParts"}));
    // With alltactic false the reply is about the one chosen part, and the toast speaks of a
    // single part.
    w.deliverText("DseUpgradeParts", "res: 0 alltactic: false");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"The part was upgraded"}));
}

TEST(FleetScreens, TheAtlasMarksCollectedBlueprintsAndTurnsItsPages) {
    FleetWorld w;
    // The atlas opens at once and fills in its marks when the owned lists come, so it must be
    // readable before them.
    AtlasSystem::instance().OpenTuJianSocket(1);
    auto atlas = AtlasMainPanel::panel();
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(FleetWorld::label(*atlas, "grid/entry_1/txt_owned"), "Not yet") << "before the owned lists arrive";
    // The two lists feed different pages: 1201 marks one of the three entries on the first page, 3
    // and 4 mark both entries on the second.
    w.deliverText("DseOwnedPaper", "ownedpaper: [1201] ownedsoulpaper: [3, 4]");
    EXPECT_EQ(FleetWorld::label(*atlas, "grid/entry_2/txt_name"), "Kongo blueprint");
    EXPECT_EQ(FleetWorld::label(*atlas, "grid/entry_2/txt_owned"), "Collected");
    EXPECT_EQ(FleetWorld::label(*atlas, "txt_count"), "Collected 1/3");
    atlas->choosePage(2);
    // The count covers only the page shown, so it changes from 1/3 to 2/2 and is not a total of
    // both.
    EXPECT_EQ(FleetWorld::label(*atlas, "txt_count"), "Collected 2/2");
}

}  // namespace
}  // namespace kh::test
