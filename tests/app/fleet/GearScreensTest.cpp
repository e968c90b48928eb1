// The equipment screens on the headless engine with their real layouts: the
// captain screen and the aircraft centre open through their controllers'
// bindings, redraw from the models, do nothing while closed, and send what
// their buttons ask for.

#include "../base/ReplyScreenFixture.h"
#include "ContractFakes.h"
#include "EnglishText.h"
#include "app/ports/PortModules.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/PlaneSystem.h"
#include "app/shell/core/GameTimer.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/models/tables/ModelTables.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/PlaneCenterPanel.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/JingGongPanel.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/JingGongSystem.h"
#include "app/models/JinggongOptData.h"
#include "app/fleet/screens/MedalPanel.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/ScienceSystem.h"
#include "app/models/ScienceOptData.h"
#include "app/models/PlayerOptData.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// Each test runs on a fresh fixture object, and the constructor finishes before the test body
// starts, so a body can call controllers and panels straight away. Unlike a test of the models
// alone, every test here drives a real controller or panel and then reads its labels or the
// requests sent.
class GearScreens : public ReplyScreenTest {
protected:
    GearScreens() {
        // The toasts and screens read what an English player reads.
        loadShippedEnglish();
        modules->add<EventManager>();
        ports::addPortModules(*modules);
        bindContractFakes(*modules);
        addGearModules(*modules);
    }
};

// A reply can arrive after the player has left its screen, so the static refreshes have to cope
// with no panel being open. The compose result still gives its toast, because the toast does not
// depend on the screen.
TEST_F(GearScreens, RefreshesOfClosedScreensDoNothing) {
    JianzhangPanel::refresh();
    JianzhangPanel::Hecheng_wind_word(1);
    PlaneCenterPanel::refreshPlaneNum();
    PlaneCenterPanel::refreshFreeTimeCount();
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    // The whole toast list is compared, so a refresh that added a toast of its own would fail here
    // as well.
    EXPECT_EQ(Alerts::instance().toasts(), std::vector<std::string>{english("panel_jianzhang_hecheng_wind_1")});
}

TEST_F(GearScreens, TheCaptainScreenPagesItsCardsAndTrainsTheCaptainOfACard) {
    msg::DseCaptainList list;
    // Ten captains fill one page of eight cards and leave two for the second, which is what the
    // page count and the hidden third card below rely on.
    for (int i = 0; i < 10; ++i) {
        auto* c = list.add_captainlist();
        c->set_id(200 + i);
        c->set_upgradelevel(i + 1);
        c->set_promotelevel(8);
    }
    JianZhangOptData::instance().processData(list.captainlist());
    JianZhangSystem::instance().OpenPanelSocket();  // the command centre
    auto p = JianzhangPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pageCount(), 2);
    EXPECT_EQ(labelText(p->layout.get(), "txt_page"), "1/2");
    LayoutNode* card = p->layout->getNode("item_1");
    // Past rank 7 the rank name stays and the surplus is added: promote level 8 reads as the text
    // of rank 7 with "+1", since 8 - 7 = 1.
    EXPECT_EQ(labelText(card, "txt_rank"), english("panel_jianzhang_junxian_7") + "+1");
    // The argument counts pages from 0 while the label counts from 1, so 1 means the second page.
    p->showPage(1);
    EXPECT_TRUE(p->layout->getNode("item_2")->isVisible());
    EXPECT_FALSE(p->layout->getNode("item_3")->isVisible()) << "the second page holds two captains";
    p->showPage(5);
    EXPECT_EQ(p->page(), 1) << "pages are clamped";
    // The card's name label reads as the captain's id here. Taking it from the card before the tap
    // lets the test check the request without knowing which captain the screen's order puts first
    // on this page.
    const std::string trained = labelText(p->layout->getNode("item_1"), "txt_name");
    auto button = p->layout->getNode("item_1")->getChildAs<engine::Button>("btn_upgrade");
    ASSERT_TRUE(button);
    frame();
    tap(centreOf(*button));
    const auto& m = map->GetPkg<msg::DceUpgradeCaptain>();
    EXPECT_EQ(std::to_string(m.id()), trained) << "the card's captain";
    EXPECT_EQ(sent().back(), "DceUpgradeCaptain");
}

// Opening takes three steps: the request, the plane list, then the open call that builds the
// screen from the model. One plane is in the hangar, so the first line names it and the second is
// an empty text.
TEST_F(GearScreens, TheAircraftCentreOpensOnTheListAndShowsTheHangar) {
    PlaneSystem::instance().requestOpenPlaneCenter();
    msg::DseAirPlaneList list;
    auto* a = list.add_planelist();
    a->set_id("p1");
    a->set_planeid(100103);
    PlaneSystem::instance().dealPlaneList(list);
    PlaneSystem::instance().openPlaneCenter();
    auto p = PlaneCenterPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(labelText(p->layout.get(), "txt_count"), english("panel_plane_count", {1LL, static_cast<long long>(PlaneSystem::getPlaneMax())}));
    EXPECT_NE(labelText(p->layout.get(), "txt_plane_1").find("100103"), std::string::npos);
    EXPECT_EQ(labelText(p->layout.get(), "txt_plane_2"), "");
    p->closePanel();
    EXPECT_FALSE(PlaneSystem::instance().openCenterPanel) << "the screen clears its flag when it closes";
}

TEST_F(GearScreens, TheMedalListOpensWithItsListAndPagesAndTheSeikoScreenRefreshes) {
    auto& medals = DecorationListSystem::instance();
    // No screen is expected from this call alone; the controller keeps the tab, and the list
    // response below opens the screen on it.
    medals.openPanel(false, 2);
    msg::SoulList list;
    // Nine medals are one more than a page of eight rows, so the second page holds a single medal
    // and its second row is hidden. Only the first medal is fitted to a ship.
    for (int i = 0; i < 9; ++i) {
        auto* m = list.add_list();
        m->set_id(std::to_string(i + 1));
        m->set_soulid(7);
        if (i == 0) m->set_equipedshipid("ship-1");
    }
    medals.onListResponse(list);
    list.mutable_list(0)->set_equipedshipid("");  // the reply object changes after the screen copied it
    auto p = DecorationListPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tab(), 2);
    EXPECT_EQ(labelText(p->layout->getNode("row_1"), "txt_state"), english("panel_dec_fitted"));
    EXPECT_EQ(labelText(p->layout.get(), "txt_page"), "1/2");
    EXPECT_FALSE(p->layout->getChild("btn_next")->isVisible()) << "the exploration tab hides the list's paging";
    frame();
    // The paging button is hidden on tab 2, so the test has to change to tab 1 before it can page.
    tap(centreOf(*p->layout->getChild("btn_tab_1")));
    EXPECT_EQ(p->tab(), 1);
    tap(centreOf(*p->layout->getChild("btn_next")));
    EXPECT_EQ(labelText(p->layout.get(), "txt_page"), "2/2");
    EXPECT_FALSE(p->layout->getNode("row_2")->isVisible());
    p->closePanel();
    EXPECT_FALSE(medals.open) << "closing tells the controller";

    PlayerOptData::instance().setLevel(70);
    JingGongSystem::instance().openJingGongPanel();
    msg::SeikoList pieces;
    pieces.add_list()->set_id("s1");
    JinggongOptData::instance().processData(pieces.list());
    JingGongSystem::instance().ShowJingGongPanel();
    auto j = JingGongPanel::panel();
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->layout->getNode("row_1")->isVisible());
    // The message still holds s1, so the model receives the full list of two pieces and not just
    // the new one.
    pieces.add_list()->set_id("s2");
    JinggongOptData::instance().processData(pieces.list());
    JingGongSystem::instance().ShowJingGongPanel();  // a later list refreshes the open screen
    EXPECT_TRUE(j->layout->getNode("row_2")->isVisible());
}

// The fleet's medals (the decorations) and the commander's medal of stars
// are two screens: neither takes the other's name, on its title or on the
// science centre's tab that leads to the commander's.
TEST_F(GearScreens, TheFleetsMedalsAndTheCommandersMedalAreNamedApart) {
    auto& medals = DecorationListSystem::instance();
    medals.openPanel(false, 1);
    // An empty list is a valid answer and still opens the screen, which is enough to read its
    // title.
    medals.onListResponse(msg::SoulList{});
    auto list = DecorationListPanel::panel();
    ASSERT_NE(list, nullptr);
    const std::string fleets = labelText(list->layout.get(), "txt_title");
    list->closePanel();
    auto science = ScienceCenterPanel::open(1);
    ASSERT_NE(science, nullptr);
    const std::string tab = labelText(science->layout.get(), "txt_tab_2");
    science->closePanel();
    auto star = MedalPanel::open();
    ASSERT_NE(star, nullptr);
    const std::string commanders = labelText(star->layout.get(), "txt_title");
    star->closePanel();
    // An empty title would differ from the commander's name and pass the next checks, so it is
    // ruled out first.
    EXPECT_FALSE(fleets.empty());
    EXPECT_NE(fleets, commanders);
    EXPECT_NE(fleets, tab);
    EXPECT_EQ(tab, commanders) << "the tab names the screen it opens";
}

TEST_F(GearScreens, TheScienceCentreOpensOnItsTabAndResearchesFromARow) {
    // The values are levels, and the position gives the science id counted from 1: science 1 is at
    // level 3 and science 2 at level 2, so the button of row 2 must send id 2.
    ScienceOptData::instance().processData({3, 2});
    auto& science = ScienceSystem::instance();
    science.openNewSciencePanel();
    science.openPanel();  // the science list arrived
    auto p = ScienceCenterPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tab(), 1);
    EXPECT_EQ(labelText(p->layout->getNode("row_1"), "txt_level"), "Lv.3");
    EXPECT_FALSE(p->layout->getNode("row_3")->isVisible()) << "two sciences, two rows";
    frame();
    tap(centreOf(*p->layout->getNode("row_2")->getChild("btn_action")));
    EXPECT_EQ(sent().back(), "DceUpgradeScience");
    EXPECT_EQ(map->GetPkg<msg::DceUpgradeScience>().id(), 2);
    ScienceCenterPanel::onBtn4Click();
    EXPECT_EQ(p->tab(), 4);
    EXPECT_FALSE(p->layout->getNode("row_1")->isVisible()) << "no tactics trained yet";
    p->closePanel();
    // The result toast is shown with the centre already closed, so it must not need an open panel.
    ScienceCenterPanel::Wind_Words(1, 1, 2);
    EXPECT_EQ(Alerts::instance().toasts().back(), english("panel_science_upgrade_res_1"));
}

// A research list longer than the rows goes on over pages: a row researches
// the science it shows.
TEST_F(GearScreens, TheResearchTabPagesThroughALongScienceList) {
    // Each science has its own number as its level, so a label tells which science a row shows.
    // With six rows to a page, 7 and 8 fall on the second page.
    ScienceOptData::instance().processData({1, 2, 3, 4, 5, 6, 7, 8});
    auto p = ScienceCenterPanel::open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pages(), 2);
    EXPECT_TRUE(p->layout->getChild("btn_next")->isVisible());
    p->turnPage(1);
    EXPECT_EQ(labelText(p->layout.get(), "txt_page"), "2/2");
    EXPECT_EQ(labelText(p->layout->getNode("row_2"), "txt_level"), "Lv.8");
    EXPECT_FALSE(p->layout->getNode("row_3")->isVisible());
    frame();
    tap(centreOf(*p->layout->getNode("row_1")->getChild("btn_action")));
    EXPECT_EQ(sent().back(), "DceUpgradeScience");
    // Row 1 of the second page is science 7, the six of the first page plus 1. A button that sent
    // its bare row number would ask for science 1.
    EXPECT_EQ(map->GetPkg<msg::DceUpgradeScience>().id(), 7);
}

}  // namespace
}  // namespace kh::test
