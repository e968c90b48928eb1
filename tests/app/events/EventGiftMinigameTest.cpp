// The slot machine, the lucky cat and the lucky wheel: the gem and recharge
// checks before a spin or a draw, and what each reply opens, refreshes or
// shows. Replies are built here and handed to the handlers as the server
// sends them.

#include <gtest/gtest.h>

#include "EventGiftWorld.h"
#include "ActivityEntryTaps.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/ZhaocaimaoSystem.h"
#include "app/events/ZhuanPanSystem.h"
#include "app/events/screens/GiftScreens.h"

using namespace kh;

namespace {

struct SlotCase {
    const char* name;
    int gems;
    int free;           // the data reply's `free` (3: no free spins left)
    int button;         // 0 single, 1 premium, 2 ten
    const char* sent;   // the request, or "" for the pay prompt
};

class EventGiftSlot : public ::testing::TestWithParam<SlotCase> {};

TEST_P(EventGiftSlot, TheGemsDecideBetweenTheSpinAndThePayPrompt) {
    const auto& c = GetParam();
    test::EventGiftWorld w;
    w.gems(c.gems);
    w.deliverText<msg::DseOnearmedBanditDataRequest>("free: " + std::to_string(c.free));
    ASSERT_TRUE(LaohujiPanel::isOpen());
    w.clearSent();
    auto& s = LaohujiSystem::instance();
    if (c.button == 0) s.RedBtnLicked();
    if (c.button == 1) s.BlueBtnLicked();
    if (c.button == 2) s.RedBtn10Licked();
    if (std::string(c.sent).empty()) {
        EXPECT_TRUE(w.sent().empty());
        EXPECT_TRUE(Alerts::instance().dialogOpen()) << "the pay prompt";
    } else {
        EXPECT_EQ(w.sent(), std::vector<std::string>{c.sent});
        EXPECT_TRUE(w.waiting());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventGiftSlot,
    ::testing::Values(SlotCase{"SingleAt50", 50, 3, 0, "DceOnearmedBanditRequest"},
                      SlotCase{"SingleAt49", 49, 3, 0, ""},
                      SlotCase{"SingleFree", 0, 1, 0, "DceOnearmedBanditRequest"},
                      SlotCase{"TenFree", 0, 0, 2, "DceOnearmedBanditTen"},
                      SlotCase{"TenAt499", 499, 3, 2, ""},
                      SlotCase{"PremiumWithFreeSpins", 499, 1, 1, ""},
                      SlotCase{"PremiumAt500", 500, 3, 1, "DceOnearmedBanditRequest"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
