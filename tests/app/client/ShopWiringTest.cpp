// The shop as the production module order wires it: the shop discount's
// switch, which the activities keep, redraws the shop's VIP page while it is
// shown, on and off.

#include <gtest/gtest.h>

#include "AppWorld.h"
#include "SwitchList.h"
#include "app/services/screens/ShopPanel.h"
#include "app/shell/managers/ModelManager.h"
#include "engine/Label.h"

using namespace kh;

namespace {

constexpr int kShopDiscount = 35;

std::string discountLine(const ShopPanel& p) {
    auto node = p.layout->findPath("txt_discount");
    auto* label = dynamic_cast<engine::Label*>(node.get());
    return label ? label->getString() : "<none>";
}

void shopDiscount(bool on) {
    msg::DseFuncSwich list;
    test::addSwitchRow(list, kShopDiscount, 0, 2147483647, "", on);
    ModelManager::instance().updateOnline(&list);
}

TEST(ShopWiring, TheShopDiscountSwitchRedrawsTheShownVipPage) {
    test::AppWorld world;
    world.boot();
    auto p = ShopPanel::open();
    ASSERT_NE(p, nullptr);
    p->gotoTab(ShopPanel::kVipTab);
    EXPECT_EQ(discountLine(*p), "");

    shopDiscount(true);
    EXPECT_EQ(discountLine(*p), "VIP goods are on discount now!");
    shopDiscount(false);
    EXPECT_EQ(discountLine(*p), "");

    // Another tab shown: the discount is no line of it.
    p->gotoTab(1);
    shopDiscount(true);
    EXPECT_EQ(discountLine(*p), "");
}

}  // namespace
