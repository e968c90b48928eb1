// The screens a player meets first: each opens through the port its callers
// use; the recharge screen lists the catalogue and buys through the pay
// controller; the notices say what the product gave; the blueprint draw
// screens group and frame what was drawn.

#include <functional>

#include "app/ports/HomeEntryLookup.h"
#include "BagTestWorld.h"
#include "app/tables/CashDataLib.h"
#include "app/tables/VipTables.h"
#include "app/kit/AlertFrame.h"
#include "app/models/needs/ServicesNeeds.h"
#include "app/ports/login/Purchase.h"
#include "app/ports/services/FirstChargeNotice.h"
#include "app/ports/services/ItemSource.h"
#include "app/ports/services/Recharge.h"
#include "app/ports/services/RechargeGivenWay.h"
#include "app/ports/services/RechargeHint.h"
#include "platform/Places.h"
#include "app/services/screens/PlayerServiceScreens.h"
#include "app/services/screens/ShopSpyScreens.h"

namespace kh::test {
namespace {

// The calls are stored as functions because the table is built before any test world exists; the
// loop runs them only once a world is up.
struct OpenCase {
    const char* what;
    std::function<void()> call;
    std::function<bool()> open;
};

TEST(PlayerServiceScreens, EachPortOpensItsScreen) {
    const std::vector<OpenCase> cases = {
        {"recharge", [] { places::open(ports::Recharge{}); }, [] { return VipPayPanel::isOpen(); }},
        {"VIP privileges", [] { ports::openHomeEntry("vip"); }, [] { return VipIntroducePanel::isOpen(); }},
        {"recharge hint", [] { places::open(ports::RechargeHint{}); }, [] { return AlertSCtishiPanel::isOpen(); }},
        {"first recharge", [] { places::open(ports::FirstChargeNotice{.id = 1}); }, [] { return FirstChargeAlert::isOpen(); }},
        {"first recharge step", [] { modelneeds::Services::get().openFirstChargeAlert(2); },
         [] { return FirstChargeAlert::isOpen(); }},
        {"notice board", [] { ports::openHomeEntry("notices"); },
         [] { return NoticePanel::isOpen(); }},
        {"web page", [] { ports::openHomeEntry("communityPage"); }, [] { return ShowWebPanel::isOpen(); }},
        {"item source", [] { places::open(ports::ItemSource{.kind = 1}); }, [] { return GetGoodFromPanel::isOpen(); }},
    };
    for (const auto& c : cases) {
        // Each case gets a world of its own. Two rows check FirstChargeAlert::isOpen(), so in a
        // shared world the second could pass on the panel the first left open.
        BagTestWorld w;
        c.call();
        EXPECT_TRUE(c.open()) << c.what;
    }
}

TEST(PlayerServiceScreens, UnknownKindsOpenNothing) {
    BagTestWorld w;
    // Kind 1 opens this panel in the port table above; 7 is a kind the panel must turn away, so
    // the call has to return quietly with nothing on screen.
    places::open(ports::ItemSource{.kind = 7});
    EXPECT_FALSE(GetGoodFromPanel::isOpen());
    ShowWebPanel::new_(0);
    EXPECT_FALSE(ShowWebPanel::isOpen());
    EXPECT_EQ(ShopSpyShipDitlPanel::open(-1), nullptr) << "no such ship";
}

TEST(VipPay, TheCatalogueRowsLoseTheirFirstBonusOnceBought) {
    BagTestWorld w;
    const auto products = CashDataLib::getData();
    ASSERT_FALSE(products.empty());
    const auto first = products.front();
    // Without a first bonus in the table the text could be empty before the purchase as well, and
    // the later check would prove nothing.
    ASSERT_GT(first->firstGet, 0);
    // This is a copy taken at the time of the call, so the rows must be fetched again after the
    // purchase list changes. The size and front id checks pin the rows to the catalogue's own
    // order, which lets front() stand for the same product both times.
    auto rows = VipPayPanel::rows();
    ASSERT_EQ(rows.size(), products.size());
    EXPECT_EQ(rows.front().id, first->id);
    EXPECT_FALSE(rows.front().bonus.empty()) << "a product never bought shows its first bonus";
    PlayerOptData::instance().setFirstRechargeList({first->id});
    rows = VipPayPanel::rows();
    EXPECT_TRUE(rows.front().bonus.empty()) << "bought once: no first bonus";
    for (const auto& r : rows) {
        if (r.id == 7) {
            EXPECT_FALSE(r.bonus.empty()) << "the month card always says what it pays a day";
        }
    }
}

TEST(VipPay, ABuyButtonRechargesItsProductAndAnotherScreenClosesIt) {
    BagTestWorld w;
    auto p = VipPayPanel::new_();
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->shown.empty());
    // A reference into the panel's own list, read again after the press, so it holds only as long
    // as pressing a buy button does not rebuild that list.
    const auto& row = p->shown.front();
    pressRow(*p, row.name, "btn_buy/btn_red");
    const auto bought = w.login.places.of<ports::Purchase>();
    // Exactly one purchase: a press that reached the pay side twice would fail here, before the
    // product id is compared.
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought.front().rechargeId, row.id);
    places::open(ports::RechargeGivenWay{});
    EXPECT_FALSE(VipPayPanel::isOpen());
}

// The screen's top (its title, the VIP line and the close) lies inside the window.
TEST(VipPay, TheTitleTheVipLineAndTheCloseLieInsideTheWindow) {
    BagTestWorld w;
    auto p = VipPayPanel::new_();
    ASSERT_NE(p, nullptr);
    const auto size = w.engine->director().getVisibleSize();
    const engine::Rect window{0, 0, size.width, size.height};
    for (const char* name : {"txt_title", "txt_vip", "btn_close"}) {
        SCOPED_TRACE(name);
        auto n = p->layout->getChild(name);
        ASSERT_NE(n, nullptr);
        const engine::Rect box = n->getCascadeBoundingBox();
        // Both shapes are upright rectangles, so two opposite corners inside the window prove that
        // the whole box is inside.
        EXPECT_TRUE(window.containsPoint({box.getMinX(), box.getMinY()}) && window.containsPoint({box.getMaxX(), box.getMaxY()}))
            << box.getMinX() << "-" << box.getMaxX() << ", " << box.getMinY() << "-" << box.getMaxY();
    }
}

TEST(VipPay, TheHintCancelUncoversNothing) {
    BagTestWorld w;
    // Opened first so that the hint lies over it; the two buttons of the hint differ only in what
    // happens to this screen.
    VipPayPanel::new_();
    auto hint = AlertSCtishiPanel::new_();
    press(hint, "btn_2/btn_red");
    EXPECT_FALSE(AlertSCtishiPanel::isOpen());
    EXPECT_TRUE(VipPayPanel::isOpen()) << "recharge: the recharge screen below stays";
    // The first press closed the hint, so a second one is needed, over the recharge screen that is
    // still open from the start.
    hint = AlertSCtishiPanel::new_();
    press(hint, "btn_1/btn_blue");
    EXPECT_FALSE(AlertSCtishiPanel::isOpen());
    EXPECT_FALSE(VipPayPanel::isOpen()) << "cancel: both close";
}

TEST(VipIntroduce, PagesStayWithinTheVipLevels) {
    BagTestWorld w;
    // Set before the panel is created, because the page shown first follows from the player's
    // level: level 0 gives page 1.
    PlayerOptData::instance().setViplevel(0);
    auto p = VipIntroducePanel::new_();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->viewed, 1) << "the next level is shown first";
    p->page(-1);
    EXPECT_EQ(p->viewed, 1);
    const int max = ViplDataLib::getMaxLevel();
    // The top level comes from the table, so the test holds when levels are added. The request
    // overshoots it and must stop on the last page, just as page(-1) stopped at 1.
    p->page(max + 5);
    EXPECT_EQ(p->viewed, max);
    EXPECT_FALSE(screenpath::shown(p->layout.get(), "btn_right")) << "no page after the last";
    press(p, "btn_pay/btn_red");
    EXPECT_FALSE(VipIntroducePanel::isOpen());
    EXPECT_TRUE(VipPayPanel::isOpen());
}

TEST(FirstCharge, TheNoticeSaysWhatTheProductGave) {
    BagTestWorld w;
    const auto one = CashDataLib::getDataById(1);
    const auto month = CashDataLib::getDataById(7);
    ASSERT_TRUE(one);
    struct Case {
        int id;
        std::string text;
    };
    // The expected lines use the same text keys and table values as the game, so this checks which
    // text is chosen and the order of its arguments, not the wording. Id 999 takes the general
    // line without amounts.
    std::vector<Case> cases = {
        {1, screenpath::text("alert_first_charge_desc", {one->name, bagui::ll(one->cash), bagui::ll(one->firstGet)})},
        {999, screenpath::text("alert_first_charge_done")},
    };
    // The month card is optional in the table. Its case is appended at the end, so cases[0] stays
    // product 1, which the open panel is compared with below.
    if (month) cases.push_back({7, screenpath::text("alert_first_charge_month", {bagui::ll(month->dayGet), bagui::ll(month->dayCount)})});
    for (const auto& c : cases) EXPECT_EQ(FirstChargeAlert::message(c.id), c.text) << c.id;
    auto p = FirstChargeAlert::open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->text, cases[0].text);
    press(p, "btn_ok/btn_red");
    EXPECT_FALSE(FirstChargeAlert::isOpen());
}

TEST(ShopSpy, AHundredDrawsGroupTheBlueprintsInTheOrderDrawn) {
    BagTestWorld w;
    msg::DseSpy pkg;
    // Worked through: 12 is drawn three times, 5 twice and 40 once, giving the rows 12 x3, 5 x2,
    // 40 x1. Paper 12 comes before 5 because it was drawn first; sorting by id would put 5 on top.
    for (int paper : {12, 5, 12, 12, 5, 40}) pkg.add_paperlist(paper);
    const auto rows = ShopSpyHundredResultPanel::rows(pkg);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].paper, 12);
    EXPECT_EQ(rows[0].count, 3);
    EXPECT_EQ(rows[1].paper, 5);
    EXPECT_EQ(rows[1].count, 2);
    EXPECT_EQ(rows[2].count, 1);
    EXPECT_TRUE(ShopSpyHundredResultPanel::rows(msg::DseSpy()).empty());
}

}  // namespace
}  // namespace kh::test
