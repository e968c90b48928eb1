// The shopping festival's notice: the start line without leading zeros in
// its texts' order, the coloured blocks, the recharge button closing the
// notice before the recharge screen opens, the notice flag, and a second
// opening keeping the one notice.

#include <gtest/gtest.h>

#include "EnglishText.h"

#include "EventGiftWorld.h"
#include "ActivityEntryTaps.h"
#include "app/events/screens/Activity1111Panel.h"
#include "app/ports/services/Recharge.h"
#include "platform/PlaceOpeners.h"
#include "ServicesFake.h"
#include "engine/Button.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// A press and release in the middle of a button.
void pressButton(engine::Node* node) {
    auto* b = dynamic_cast<engine::Button*>(node);
    ASSERT_NE(b, nullptr) << "not a button";
    const engine::Vec2 p = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
    ASSERT_TRUE(b->onTouchBegan(p));
    b->onTouchEnded(p);
}

TEST(FestivalNotice, TheStartLineNamesYearMonthDayAndHourWithoutLeadingZeros) {
    EventGiftWorld w;
    for (auto [key, text] : {std::pair{"panel_activity1111_txt_comment_1", "From "}, {"panel_activity1111_txt_comment_2", "-"},
                             {"panel_activity1111_txt_comment_3", "-"}, {"panel_activity1111_txt_comment_4", ", "},
                             {"panel_activity1111_txt_comment_5", "#0# o'clock"}})
        w.text(key, text);
    std::tm start{};
    start.tm_year = 2026 - 1900, start.tm_mon = 2, start.tm_mday = 5, start.tm_hour = 8;
    EXPECT_EQ(Activity1111Panel::startLine(start), "From 2026-3-5, 8 o'clock");
    start.tm_mon = 10, start.tm_mday = 11, start.tm_hour = 0;
    EXPECT_EQ(Activity1111Panel::startLine(start), "From 2026-11-11, 0 o'clock");
}

TEST(FestivalNotice, TheRechargeButtonClosesTheNoticeBeforeTheRechargeScreenOpens) {
    EventGiftWorld w;
    EventGiftWorld::switchOn(Activity1111Panel::kEntry, "");
    bool openWhenPaying = true;
    int payScreens = 0;
    // The recharge screen as it opens (in place of the fake's stand-in).
    places::add<ports::Recharge>([&](const ports::Recharge&) {
        openWhenPaying = Activity1111Panel::isOpen() || Activity1111Panel::panel_open_flag();
        ++payScreens;
    });
    ASSERT_TRUE(test::openActivityEntry(Activity1111Panel::kEntry));
    auto p = Activity1111Panel::panel();
    ASSERT_TRUE(p);
    EXPECT_TRUE(Activity1111Panel::panel_open_flag());
    auto* root = p->layout.get();
    auto textOf = [root](const char* path) {
        auto* l = dynamic_cast<engine::Label*>(root->findPath(path).get());
        return l ? l->getString() : "<none>";
    };
    EXPECT_EQ(textOf("btn_pay/txt_name"), kh::test::english("panel_activity1111_btn_pay"));
    EXPECT_EQ(textOf("txt_shuoming"), kh::test::english("panel_activity1111_txt_comment_6"));
    EXPECT_EQ(textOf("txt_time").rfind(kh::test::english("panel_activity1111_txt_comment_1"), 0), 0u) << textOf("txt_time");
    EXPECT_NE(textOf("txt_time").find(":00"), std::string::npos) << textOf("txt_time");
    EXPECT_TRUE(root->findPath("neirong")->getChildByName("text")) << "the coloured block";
    EXPECT_TRUE(root->findPath("comment")->getChildByName("text")) << "the grey note";
    // A second opening keeps the one notice.
    EXPECT_EQ(Activity1111Panel::open(), p);

    pressButton(root->findPath("btn_pay/btn_red").get());
    EXPECT_EQ(payScreens, 1);
    EXPECT_FALSE(openWhenPaying) << "the notice closes first";
    EXPECT_FALSE(Activity1111Panel::isOpen());
    EXPECT_FALSE(Activity1111Panel::panel_open_flag());
}

TEST(FestivalNotice, TheCloseButtonClearsTheFlag) {
    EventGiftWorld w;
    auto p = Activity1111Panel::open();
    ASSERT_TRUE(p);
    pressButton(p->layout->findPath("btn_close").get());
    EXPECT_FALSE(Activity1111Panel::isOpen());
    EXPECT_FALSE(Activity1111Panel::panel_open_flag());
}

}  // namespace
}  // namespace kh::test
