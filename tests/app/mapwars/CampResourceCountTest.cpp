// The camp war's resource count: each camp's share, which state replies open
// it, and the count reached by a touch on the war screen's camp table and
// answered by the devserver's war.

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "EnglishText.h"
#include "CampWarTestWorld.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/CampWarRules.h"
#include "app/mapwars/screens/CampResourcePanel.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

constexpr long long kCountNow = 1700000000;

std::vector<msg::CampData> countCamps(std::initializer_list<int> resources) {
    std::vector<msg::CampData> out;
    int id = 0;
    for (int r : resources) {
        msg::CampData c;
        c.set_campid(++id);
        c.set_resource(r);
        out.push_back(c);
    }
    return out;
}

std::string countLabel(const std::string& path) {
    auto p = ResourceCountPanel::panel();
    auto* l = p ? dynamic_cast<engine::Label*>(warui::find(p->layout.get(), path)) : nullptr;
    return l ? l->getString() : "";
}

TEST(CampResourceCount, EachCampsShareOfTheResources) {
    struct Case {
        std::vector<msg::CampData> camps;
        std::vector<int> shares;
    };
    const Case cases[] = {
        {countCamps({50, 30, 20}), {50, 30, 20}},
        {countCamps({1, 1, 1}), {33, 33, 33}},  // rounded down, never above the whole
        {countCamps({0, 0, 0}), {0, 0, 0}},     // nothing gathered yet
        {countCamps({-5, 10, 0}), {0, 100, 0}}, // a negative count is no share
        {{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(campwar::resourceShares(c.camps), c.shares);
}

TEST(CampResourceCount, TheNextStateReplyOpensTheCountOnce) {
    // Whether the war waits for the reply (needOpen) and the count's flag, and whether the count opens.
    struct Case {
        bool needOpen, flag, opens;
    };
    const Case cases[] = {{true, true, true}, {false, true, true}, {true, false, false}, {false, false, false}};
    for (const auto& c : cases) {
        CampWarWorld w;
        w.clockAt(kCountNow);
        w.war().needOpen = c.needOpen;
        ResourceCountPanel::ifOpen = c.flag;
        msg::DseCampBattleData d;
        d.set_campbattlescore(40);
        w.deliver(d);
        EXPECT_EQ(ResourceCountPanel::isOpen(), c.opens) << c.needOpen << c.flag;
        EXPECT_FALSE(ResourceCountPanel::ifOpen) << "the reply takes the flag";
        ResourceCountPanel::close();
        w.deliver(d);
        EXPECT_FALSE(ResourceCountPanel::isOpen()) << "a second reply does not open it again";
    }
}

TEST(CampResourceCount, TheWarScreensCampTableOpensTheCountOfTheWar) {
    CampWarWorld w;
    w.clockAt(kCountNow);
    PlayerOptData::instance().setCamp(1);
    w.war().needOpen = true;
    w.answer("DceEnterCampBattle", "", kCountNow);
    auto* ui = CampBattleUI::getInstance();
    ASSERT_NE(ui, nullptr);
    w.clearSent();
    w.frame();
    ASSERT_TRUE(w.press(warui::find(ui->root(), "topRight/ziyuan/btn_count")));
    EXPECT_TRUE(ResourceCountPanel::ifOpen);
    ASSERT_EQ(w.sentCount("DceCampBattleData"), 1);
    w.answer("DceCampBattleData", "", kCountNow);
    ASSERT_TRUE(ResourceCountPanel::isOpen());
    EXPECT_FALSE(ResourceCountPanel::ifOpen);
    // The camps in ranking order as the war has them, the player's marked.
    const auto camps = w.war().generalCampRankList();
    ASSERT_EQ(camps.size(), 3u);
    for (std::size_t i = 0; i < camps.size(); ++i) {
        const std::string row = "row_" + std::to_string(i + 1);
        EXPECT_EQ(countLabel(row + "/txt_res"), std::to_string(camps[i].resource())) << row;
        EXPECT_EQ(countLabel(row + "/txt_port"), std::to_string(campwar::shownPortCount(camps[i].portlist_size()))) << row;
        const bool own = countLabel(row + "/txt_camp").find("(yours)") != std::string::npos;
        EXPECT_EQ(own, camps[i].campid() == 1) << row;
    }
    EXPECT_EQ(countLabel("txt_score"),
              kh::test::english("panel_ResourceCountPanel_score", {static_cast<long long>(w.war().getCampbattlescore())}));
    ASSERT_TRUE(w.press(warui::find(ResourceCountPanel::panel()->layout.get(), "btn_ok/btn_red")));
    EXPECT_FALSE(ResourceCountPanel::isOpen());
    EXPECT_NE(CampBattleUI::getInstance(), nullptr) << "the war screen stays";
}

}  // namespace
}  // namespace kh::test
