// The captain shop, its results, the captain exchange and the gift-box
// choices on the headless engine with their real layouts, bound through the
// equipment modules: what a recruitment costs and when it is refused, what
// the exchange allows, the reply operations the handlers call, and the
// choice a gift box sends.

#include <google/protobuf/text_format.h>

#include <fstream>

#include "ContractFakes.h"
#include "GearTables.h"
#include "../base/ReplyScreenFixture.h"
#include "../base/ReplyScreenFixture.h"
#include "app/base/SceneKit.h"
#include "app/fleet/FleetContract.h"
#include "app/fleet/GearModules.h"
#include "app/fleet/JianZhangSystem.h"
#include "app/fleet/screens/CaptainShopRules.h"
#include "app/fleet/screens/FleetScreenState.h"
#include "app/fleet/screens/JianXhangDuiHuanPanel.h"
#include "app/fleet/screens/JianZhangHundredResultPanel.h"
#include "app/fleet/screens/JianZhangJinShengPanel.h"
#include "app/fleet/screens/JianZhangOpenPanels.h"
#include "app/fleet/screens/JianZhangShopPanel.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/fleet/screens/PieceSelectPanel.h"
#include "app/models/EVENT_REFRESH_ITEM.h"
#include "app/models/JianZhangOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/ports/Fleet.h"
#include "app/ports/PortModules.h"
#include "app/shell/managers/EventManager.h"
#include "EnglishText.h"
#include "TestPaths.h"

namespace kh::test {
namespace {

constexpr long long kNow = 1'000'000;

class CaptainShop : public ReplyScreenTest {
protected:
    CaptainShop() : tables(*modules) {
        modules->add<EventManager>();
        ports::addPortModules(*modules);
        bindContractFakes(*modules);
        addGearModules(*modules);
        modules->bind<ports::Fleet>(modules->add<FleetContract>());  // the bag's calls reach the gear so
        modules->add<FleetScreenState>();  // where the choice dialogs keep their box kind, as the fleet adds it
        // Junior: item 1006, a free recruitment an hour, or 80 / 720 gems.
        // Senior: item 1009 only, no free recruitment.
        tables.file("CaptainRecruitData.txt", "1\t\t1\t3600\t1006\t-1\t80\t720\t-1\n2\t\t0\t0\t1009\t-1\t-1\t-1\t-1\n");
        // Exchanges: 1 gives captain 104 for 2 junior souls once; 2 captain 105 for
        // 1 senior soul without limit; 3 item 1006 x5 for 9 junior souls twice.
        tables.file("CaptainRecruitExchange.txt", "1\t2\t1\t104\t1\t1\n2\t1\t2\t105\t1\t0\n3\t9\t1\t1006\t5\t2\n");
        // The shipped captains and items, so that the screens read the names a player reads.
        for (const char* file : {"captainData.txt", "item.txt"}) {
            std::ifstream in(std::string(kh::test::sourceDir()) + "/res/config/" + file, std::ios::binary);
            tables.files[std::string("config/") + file] = std::string(std::istreambuf_iterator<char>(in), {});
        }
        loadShippedTexts({"Config_captainData_", "Config_item_", "panel_bag_ten_resource_"});
        PlayerOptData::instance().setServerTime(kNow);
        captainData("juniorcaptain: 2 seniorcaptain: 1 juniorlasttime: 0 seniorlasttime: 0");
    }
    void captainData(const std::string& text) { JianZhangSystem::instance().setData(parseMessage<msg::DseCaptainData>(text)); }
    void bag(int item, int count) {
        msg::DsePropList m;
        auto* p = m.add_proplist();
        p->set_id(item);
        p->set_count(count);
        WarehouseOptData::instance().processData(m.proplist());
    }
    GearTables tables;
};

TEST_F(CaptainShop, ARecruitmentIsSentWhenThePlayerCanPayAndRefusedOtherwise) {
    struct Case {
        const char* what;
        int kind, times, items, gems;
        long long lastFree;  // the junior free recruitment's last time
        int mode;            // the mode sent; 0: nothing sent
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"the free recruitment is due", 1, 1, 0, 0, kNow - 3600, 1, ""},
        {"an item pays one", 1, 1, 1, 0, kNow - 10, 1, ""},
        {"one gem short of one", 1, 1, 0, 79, kNow - 10, 0, "panel_jianzhang_shop_lack_gem"},
        {"the free one does not pay ten", 1, 10, 0, 0, kNow - 3600, 0, "panel_jianzhang_shop_lack_gem"},
        {"ten in gems in full despite nine items", 1, 10, 9, 720, kNow, 2, ""},
        {"one gem short of ten", 1, 10, 9, 719, kNow, 0, "panel_jianzhang_shop_lack_gem"},
        {"a hundred at ten times the price of ten", 1, 100, 0, 7200, kNow, 3, ""},
        {"one gem short of a hundred", 1, 100, 0, 7199, kNow, 0, "panel_jianzhang_shop_lack_gem"},
        {"an items-only kind with its items", 2, 10, 10, 0, kNow, 2, ""},
        {"an items-only kind short of items", 2, 10, 3, 99999, kNow, 0, "panel_jianzhang_shop_lack_item"},
        {"an items-only kind has no free one", 2, 1, 0, 0, 0, 0, "panel_jianzhang_shop_lack_item"},
        {"a count the shop does not offer", 1, 5, 10, 99999, kNow, 0, ""},
    };
    for (const auto& c : cases) {
        bag(c.kind == 1 ? 1006 : 1009, c.items);
        PlayerOptData::instance().setCash(c.gems);
        captainData("juniorlasttime: " + std::to_string(c.lastFree));
        const auto m = mark();
        EXPECT_EQ(captainshop::tryRecruit(c.kind, c.times), c.mode != 0) << c.what;
        EXPECT_EQ(toastSince(m), c.toast) << c.what;
        if (c.mode) {
            EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceRecruitCaptain"}) << c.what;
            EXPECT_EQ(map->GetPkg<msg::DceRecruitCaptain>().id(), c.kind) << c.what;
            EXPECT_EQ(map->GetPkg<msg::DceRecruitCaptain>().mode(), c.mode) << c.what;
            EXPECT_EQ(JianZhangSystem::instance().ZhaoMuType, c.kind) << c.what;
        } else {
            EXPECT_TRUE(sentSince(m).empty()) << c.what;
        }
    }
}

TEST_F(CaptainShop, TheShopShowsCostsFreeTimeAndSoulsAndBuysItems) {
    bag(1006, 3);
    PlayerOptData::instance().setCash(500);
    captainData("juniorcaptain: 7 seniorcaptain: 4 juniorlasttime: " + std::to_string(kNow - 3600 + 125));
    auto shop = JianZhangShopPanel::open();
    ASSERT_TRUE(shop);
    auto* junior = shop->layout->getNode("kind_1");
    EXPECT_EQ(labelText(junior, "txt_free"), "panel_jianzhang_shop_free_in") << "a key without its text shows the key";
    EXPECT_EQ(captainshop::freeIn(1), 125);
    EXPECT_EQ(captainshop::freeIn(2), std::nullopt) << "the senior kind has no free recruitment";
    EXPECT_EQ(labelText(junior, "txt_cost_one"), "Recruit Token x1") << "an item pays one";
    EXPECT_EQ(labelText(junior, "txt_cost_ten"), english("panel_bag_ten_resource_4") + " x720");
    EXPECT_EQ(labelText(junior, "txt_cost_hundred"), english("panel_bag_ten_resource_4") + " x7200");

    // Buying an item costs one recruitment's gems.
    auto m = mark();
    EXPECT_TRUE(captainshop::tryBuyItem(1));
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceBuyRecruitItem"});
    EXPECT_EQ(map->GetPkg<msg::DceBuyRecruitItem>().id(), 1006);
    EXPECT_EQ(JianZhangSystem::instance().buyType, 1006);
    PlayerOptData::instance().setCash(79);
    m = mark();
    EXPECT_FALSE(captainshop::tryBuyItem(1));
    EXPECT_FALSE(captainshop::tryBuyItem(2)) << "an items-only kind sells no items";
    EXPECT_TRUE(sentSince(m).empty());

    // The item refresh redraws the held count.
    bag(1006, 12);
    dispatchGameEvent(EventDefines::EVENT_REFRESH_ITEM{});
    EXPECT_EQ(labelText(junior, "txt_cost_ten"), "Recruit Token x10");
}

TEST_F(CaptainShop, TheExchangeAllowsWhatIsLeftAndAffordable) {
    auto& c = JianZhangSystem::instance();
    c.ExchangeData = {{1, 0}, {3, 2}};
    struct Case {
        const char* what;
        int id;
        const char* data;  // DseCaptainData
        const char* refusal;  // "" when allowed
    };
    const std::vector<Case> cases = {
        {"souls cover the cost", 1, "juniorcaptain: 2", ""},
        {"a soul short", 1, "juniorcaptain: 1", "panel_jianzhang_duihuan_lack_1"},
        {"senior souls pay the senior exchange", 2, "juniorcaptain: 0 seniorcaptain: 1", ""},
        {"no senior souls", 2, "juniorcaptain: 50 seniorcaptain: 0", "panel_jianzhang_duihuan_lack_2"},
        {"used up", 3, "juniorcaptain: 50", "panel_jianzhang_duihuan_limit"},
        {"not in the table", 9, "juniorcaptain: 50", "panel_jianzhang_duihuan_none"},
    };
    for (const auto& k : cases) {
        captainData(k.data);
        const auto m = mark();
        EXPECT_EQ(captainshop::tryExchange(k.id), !*k.refusal) << k.what;
        EXPECT_EQ(toastSince(m), k.refusal) << k.what;
        EXPECT_EQ(sentSince(m), *k.refusal ? std::vector<std::string>{} : std::vector<std::string>{"DceExchangeCaptain"})
            << k.what;
    }
    EXPECT_EQ(c.ExchangeID, 2) << "the last exchange sent";
}

TEST_F(CaptainShop, TheExchangeDialogShowsTheOfferAndClosesOnSuccess) {
    JianZhangOptData::instance().processData(parseMessage<msg::DseCaptainList>("captainlist { id: 104 }").captainlist());
    captainData("juniorcaptain: 5");
    auto shop = JianZhangShopPanel::open();
    ASSERT_TRUE(shop);
    // Each row and its dialog name what the exchange gives: a captain from the
    // captain table, an item from the item table, never the bare id.
    const struct {
        int exchange;
        const char* gives;
    } offers[] = {{1, "Captain Ivers x1"}, {2, "Admiral Castell x1"}, {3, "Recruit Token x5"}};
    for (const auto& o : offers) {
        SCOPED_TRACE(o.exchange);
        EXPECT_EQ(labelText(shop->layout->getNode("exchange_" + std::to_string(o.exchange)), "txt_name"), o.gives);
        ASSERT_TRUE(JianXhangDuiHuanPanel::open(o.exchange));
        EXPECT_EQ(labelText(*JianXhangDuiHuanPanel::panel(), "txt_times"), o.gives);
        JianXhangDuiHuanPanel::close();
    }
    EXPECT_FALSE(shop->layout->getNode("exchange_4")->isVisible()) << "three exchanges: the fourth row is hidden";

    ASSERT_TRUE(JianXhangDuiHuanPanel::open(1));
    auto dialog = JianXhangDuiHuanPanel::panel();
    EXPECT_EQ(labelText(*dialog, "txt_times"), "Captain Ivers x1");
    EXPECT_EQ(labelText(*dialog, "hc_comment_2"), "2");
    EXPECT_TRUE(JianZhangSystem::instance().ExchangeIsHave) << "captain 104 is owned";
    EXPECT_TRUE(JianZhangShopPanel::isOpen()) << "the dialog stands over the shop";
    EXPECT_FALSE(JianXhangDuiHuanPanel::open(99)) << "an exchange outside the table opens nothing";

    auto m = mark();
    dialog->confirm();
    EXPECT_EQ(sentSince(m), std::vector<std::string>{"DceExchangeCaptain"});
    EXPECT_EQ(map->GetPkg<msg::DceExchangeCaptain>().id(), 1);
    // A refusal keeps the dialog, read as the player reads it: the code's
    // text, or for a code the exchange does not know the family's general
    // one; the success closes it.
    loadShippedTexts({"panel_jianzhang_duihuan_wind_"});
    for (const auto& [code, key] : {std::pair{2, "panel_jianzhang_duihuan_wind_2"}, {9, "panel_jianzhang_duihuan_wind_default"}}) {
        deliver<msg::DseExchangeCaptain>("res: " + std::to_string(code) + " id: 1");
        EXPECT_EQ(Alerts::instance().toasts().back(), english(key)) << code;
        EXPECT_TRUE(JianXhangDuiHuanPanel::isOpen()) << code;
    }
    deliver<msg::DseExchangeCaptain>("res: 0 id: 1 count: 1");
    EXPECT_FALSE(JianXhangDuiHuanPanel::isOpen());
    m = mark();
    deliver<msg::DseExchangeCaptain>("res: 0 id: 1 count: 1");
    EXPECT_EQ(toastSince(m), "") << "closed: nothing";
}

// The exchange as it is drawn: the dialog's caption and what it gives read as
// one line with a space between, its holdings break between phrases, never
// inside one; each row's button stands inside its row, and the page buttons
// clear of the recruitment frames above them.
struct Box {
    float left, bottom, right, top;
};
Box worldBox(const engine::Node& n) {
    const auto lo = n.convertToWorldSpace({0, 0});
    const auto hi = n.convertToWorldSpace({n.getContentSize().width, n.getContentSize().height});
    return {lo.x, lo.y, hi.x, hi.y};
}

TEST_F(CaptainShop, TheExchangeReadsLineByLineAndItsButtonsStandInTheirRows) {
    JianZhangOptData::instance().processData(parseMessage<msg::DseCaptainList>("captainlist { id: 104 }").captainlist());
    captainData("juniorcaptain: 5");
    loadShippedTexts({"panel_jianzhang_duihuan"});
    auto shop = JianZhangShopPanel::open();
    ASSERT_TRUE(shop);
    ASSERT_TRUE(JianXhangDuiHuanPanel::open(1));
    auto dialog = JianXhangDuiHuanPanel::panel();
    auto* caption = dynamic_cast<engine::Label*>(dialog->layout->getChild("comment_name").get());
    auto* gives = dynamic_cast<engine::Label*>(dialog->layout->getChild("txt_times").get());
    ASSERT_TRUE(caption && gives);
    EXPECT_EQ(caption->getString() + " " + gives->getString(), "Exchange Captain Ivers x1");
    const float captionEnd = worldBox(*caption).right;  // right-aligned: its text ends at its box's end
    const float space = engine::Label::measure(" ", caption->getFont().file, caption->getFont().size).width;
    EXPECT_GE(worldBox(*gives).left - captionEnd, space) << "a space between the caption and what the exchange gives";
    auto* held = dynamic_cast<engine::Label*>(dialog->layout->getChild("exist_comment").get());
    ASSERT_TRUE(held);
    std::vector<std::string> lines;
    for (const auto& line : held->layout().lines) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Held: 5 junior souls  Left: 1", "Already owned: comes as pieces"}));
    JianXhangDuiHuanPanel::close();

    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        LayoutNode* row = shop->layout->getNode("exchange_" + std::to_string(i));
        const Box bg = worldBox(*row->getChild("img_bg"));
        const Box button = worldBox(*row->getChild("btn_exchange"));
        EXPECT_GE(button.bottom, bg.bottom) << "the button stands inside its row";
        EXPECT_LE(button.top, bg.top);
        const Box name = worldBox(*row->getChild("txt_name"));
        EXPECT_NEAR((name.bottom + name.top) / 2, (bg.bottom + bg.top) / 2, 1) << "the row's texts on its middle line";
    }
    const float frames = std::min(worldBox(*shop->layout->getNode("kind_1")->getChild("img_bg")).bottom,
                                  worldBox(*shop->layout->getNode("kind_2")->getChild("img_bg")).bottom);
    const float firstRow = worldBox(*shop->layout->getNode("exchange_1")->getChild("img_bg")).top;
    for (const char* page : {"btn_ex_prev", "btn_ex_next"}) {
        EXPECT_LE(worldBox(*shop->layout->getChild(page)).top, frames) << page << " clear of the recruitment frames";
        EXPECT_GE(worldBox(*shop->layout->getChild(page)).bottom, firstRow) << page << " clear of the first row";
    }
}

TEST_F(CaptainShop, RecruitmentRepliesShowTheirResultsAndLeadBackToTheShop) {
    JianZhangSystem::instance().ZhaoMuType = 1;
    bag(1006, 4);
    JianZhangShopPanel::open();
    // Ten recruited: the text, the shop's close, then the result screen.
    auto m = mark();
    deliver<msg::DseRecruitCaptain>(
        "res: 0 captainid: [101, 102, 103, 104, 105, 106, 101, 102, 103, 107] "
        "ishave: [true, true, true, true, true, true, true, true, true, false]");
    EXPECT_EQ(toastsSince(m.toasts), std::vector<std::string>{"panel_shop_zhaomu_wind_0"});
    EXPECT_EQ(sentSince(m), (std::vector<std::string>{"DceCaptainList", "DceCaptainPieceList", "DceCaptainData"}))
        << "the roster and the free time are asked again";
    EXPECT_FALSE(JianZhangShopPanel::isOpen());
    auto result = JianZhangOpenTenPanel::panel();
    ASSERT_TRUE(result);
    EXPECT_EQ(labelText(result->layout->getNode("item_1"), "txt_name"), "Admiral Hale");
    EXPECT_EQ(labelText(result->layout->getNode("item_10"), "txt_have"), "panel_jianzhang_open_new");
    EXPECT_EQ(labelText(result->layout->getNode("item_9"), "txt_have"), "panel_jianzhang_open_owned");
    EXPECT_EQ(labelText(*result, "txt_item"), "panel_jianzhang_shop_have");
    // Ten more of the same kind, from the result: four items do not pay, nor do no gems.
    PlayerOptData::instance().setCash(0);
    EXPECT_FALSE(result->again(10));
    PlayerOptData::instance().setCash(720);
    m = mark();
    EXPECT_TRUE(result->again(10));
    EXPECT_EQ(map->GetPkg<msg::DceRecruitCaptain>().mode(), 2);

    // One recruitment shows one card; its confirmation reopens the shop.
    deliver<msg::DseRecruitCaptain>("res: 0 captainid: 103 ishave: true");
    auto one = JianZhangOpenOnePanel::panel();
    ASSERT_TRUE(one);
    EXPECT_EQ(labelText(one->layout->getNode("item_1"), "txt_name"), "Commodore Ashby");
    EXPECT_TRUE(JianZhangOpenTenPanel::isOpen()) << "each result is its own screen";
    JianZhangOpenOnePanel::close();
    JianZhangOpenTenPanel::close();
    JianZhangOpenTenPanel::RefreshDJItem();  // closed: nothing

    // A refused recruitment asks nothing again.
    JianZhangShopPanel::open();
    m = mark();
    deliver<msg::DseRecruitCaptain>("res: 2");
    EXPECT_TRUE(sentSince(m).empty());
    EXPECT_EQ(toastSince(m), "panel_shop_zhaomu_wind_2");
}

TEST_F(CaptainShop, AHundredRecruitmentsAreSummedByKindTheBestFirst) {
    // 60 of captain 106 (quality 2, owned), 30 of 101 (quality 3, 10 new), 10 of 107 (quality 5, new);
    // the last flags are missing and read as new.
    msg::DseRecruitCaptain pkg;
    for (int i = 0; i < 100; ++i) {
        pkg.add_captainid(i < 60 ? 106 : i < 90 ? 101 : 107);
        if (i < 80) pkg.add_ishave(true);
    }
    using Kind = JianZhangHundredResultPanel::Kind;
    EXPECT_EQ(JianZhangHundredResultPanel::kinds(pkg),
              (std::vector<Kind>{{107, 10, 10}, {101, 30, 10}, {106, 60, 0}}));
    deliver(pkg);
    auto p = JianZhangHundredResultPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(labelText(*p, "line_1"), "panel_jianzhang_hundred_line");
    EXPECT_EQ(labelText(*p, "line_3"), "panel_jianzhang_hundred_line");
    EXPECT_EQ(labelText(*p, "line_4"), "");
    EXPECT_EQ(labelText(*p, "txt_total"), "panel_jianzhang_hundred_total");
}

TEST_F(CaptainShop, AGiftBoxSendsTheChosenEntryAndItsOutcomeClosesIt) {
    // The bag (its fake here) keeps the kind the dialog notes.
    struct Case {
        const char* name;
        std::function<void(int box, const std::vector<int>& ids)> opener;  // as the bag's reply opens it
        const char* request;  // the request the choice sends
        int kind;             // the box kind kept once the choice is sent (0: the reply is not routed by it)
        std::function<PieceSelectDialog*()> dialog;
    };
    const std::vector<Case> cases = {
        {"Jianzhang8select1", [](int b, const std::vector<int>& ids) { Jianzhang8select1::open(b, ids); }, "DceUseSuperCaptainGift", 1, [] { return Jianzhang8select1::panel().get(); }},
        {"Jianzhang16select1", [](int b, const std::vector<int>& ids) { Jianzhang16select1::open(b, ids); }, "DceUseSuperCaptainGift", 2, [] { return Jianzhang16select1::panel().get(); }},
        {"Jianzhang4select1", [](int b, const std::vector<int>& ids) { Jianzhang4select1::open(b, ids); }, "DceUseSuperCaptainGift", 4, [] { return Jianzhang4select1::panel().get(); }},
        {"PlaneItemSelectPlane", [](int b, const std::vector<int>& ids) { PlaneItemSelectPlane::open(b, ids); }, "DceUseAirPlaneGift", 0, [] { return PlaneItemSelectPlane::panel().get(); }},
    };
    for (const auto& c : cases) {
        c.opener(7001, {101, 102, 103});
        auto m = mark();
        // Nothing is sent before a choice.
        auto* dialog = c.dialog();
        ASSERT_NE(dialog, nullptr) << c.name;
        dialog->confirm();
        EXPECT_TRUE(sentSince(m).empty()) << c.name;
        dialog->choose(102);
        dialog->confirm();
        EXPECT_EQ(sentSince(m), std::vector<std::string>{c.request}) << c.name;
        if (c.kind != 0) {
            EXPECT_EQ(boxOpenType(), c.kind) << c.name;
        }
        BasePanel::CloseAllPanel();
    }
    EXPECT_EQ(map->GetPkg<msg::DceUseSuperCaptainGift>().itemid(), 7001);
    EXPECT_EQ(map->GetPkg<msg::DceUseSuperCaptainGift>().selectid(), 102);
    EXPECT_EQ(map->GetPkg<msg::DceUseSuperCaptainGift>().count(), 1);
    EXPECT_EQ(map->GetPkg<msg::DceUseAirPlaneGift>().giftid(), 7001);
    EXPECT_EQ(map->GetPkg<msg::DceUseAirPlaneGift>().selectid(), 102);

    // The outcome: a refusal keeps the dialog, a captain already owned comes as pieces.
    // The reply reaches the dialog whose choice was sent.
    Jianzhang8select1::open(7001, {101, 102});
    Jianzhang8select1::panel()->choose(102);
    Jianzhang8select1::panel()->confirm();
    deliver<msg::DseUseSuperCaptainGift>("sucess: false");
    EXPECT_TRUE(Jianzhang8select1::isOpen());
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_jianzhang_select_res_1");
    deliver<msg::DseUseSuperCaptainGift>("sucess: true changepice: true");
    EXPECT_FALSE(Jianzhang8select1::isOpen());
    const auto& t = Alerts::instance().toasts();
    EXPECT_EQ(std::vector<std::string>(t.end() - 2, t.end()),
              (std::vector<std::string>{"panel_jianzhang_select_piece", "panel_jianzhang_select_res_0"}));
    PlaneItemSelectPlane::open(8001, {100100});
    deliver<msg::DseUseAirPlaneGift>("sucess: false");
    EXPECT_TRUE(PlaneItemSelectPlane::isOpen());
    deliver<msg::DseUseAirPlaneGift>("sucess: true");
    EXPECT_FALSE(PlaneItemSelectPlane::isOpen());
}

TEST_F(CaptainShop, APromotionPastTheRedRankMarksTheAdvancedTraining) {
    struct Case {
        int rank;
        bool red;
        bool advanced;
    };
    for (const auto& c : std::vector<Case>{{5, false, false}, {6, true, false}, {7, false, true}, {9, false, true}}) {
        JianZhangOptData::instance().processData(
            parseMessage<msg::DseCaptainList>("captainlist { id: 101 promotelevel: " + std::to_string(c.rank) + " }").captainlist());
        JianZhangJinShengPanel::open(101)->promote();
        const auto& s = JianZhangSystem::instance();
        EXPECT_EQ(s.isRedJZ, c.red) << c.rank;
        EXPECT_EQ(s.ShenZaoJZ_id, c.advanced ? std::optional<int>(101) : std::nullopt) << c.rank;
        JianZhangJinShengPanel::close();
    }
}

}  // namespace
}  // namespace kh::test
