// The events that open their screen on the info reply they asked for: a
// refused info opens nothing and leaves the screen asked for, so the next
// good info of that event opens it (each event through its bar entry's
// opener and its reply through the client's reply table).

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActivityEntryTaps.h"
#include "EventRechargeWorld.h"
#include "app/kit/BasePanel.h"
#include "bag.pb.h"
#include "festival.pb.h"
#include "lottery.pb.h"
#include "social.pb.h"
#include "world.pb.h"

namespace kh::test {
namespace {

constexpr long long kDay = 86400;
constexpr long long kStart = 1'700'006'400;  // a midnight (UTC, zone 0)

struct InfoCase {
    const char* what;
    int entry;
    // Hands the event its info reply, refused or good.
    std::function<void(EventRechargeWorld&, bool good)> answer;
};

template <class M>
std::function<void(EventRechargeWorld&, bool)> info(std::string refused, std::string good) {
    return [refused, good](EventRechargeWorld& w, bool ok) { w.deliverText<M>(ok ? good : refused); };
}

TEST(EventInfoRefusal, ARefusedInfoOpensNothingAndTheNextGoodOneOpensTheScreen) {
    const std::vector<InfoCase> cases = {
        {"centennial navy", 82, info<msg::DseCentennialNavy>("eventtype: 1 res: 1", "eventtype: 1 res: 0")},
        {"you and me", 80, info<msg::DseYouMe>("type: 1 res: 1", "type: 1 res: 0")},
        {"festival packs", 81, info<msg::DseHolidayPackOp>("op_type: 0 res: 1", "op_type: 0 res: 0")},
        {"black market", 85, info<msg::DseUniversalBlackMarket>("eventtype: 1 res: 1", "eventtype: 1 res: 0")},
        {"limited discount shop", 102, info<msg::DseLimitDiscountShop>("opcode: 1 ret: 1", "opcode: 1 ret: 0")},
        {"lucky robbery", 110, info<msg::DseLuckyRobbery>("opcode: 1 ret: 1", "opcode: 1 ret: 0")},
        {"second world", 92, info<msg::DseSndWorldOpt>("opt: 1 result: 1", "opt: 1 result: 0")},
        {"guild pack", 91, info<msg::DseGuildPackOp>("op_type: 0 res: 1", "op_type: 0 res: 0")},
        {"daily spend", 61, info<msg::DseDailyConsume>("type: 0 err: 1", "type: 0 err: 0")},
        {"aircraft goods", 117, info<msg::DsePlaneMilitaryGoodsData>("result: 1", "result: 0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EventRechargeWorld w;
        w.level(140);
        w.clockAt(kStart + 2 * kDay + 3600);
        w.switches({{c.entry, kStart + 100, kStart + 10 * kDay, ""}});
        ASSERT_TRUE(openActivityEntry(c.entry));
        ASSERT_FALSE(w.sent().empty()) << "the opener asks for the event's info";
        const int before = BasePanel::getPanelCount();
        c.answer(w, false);
        EXPECT_EQ(BasePanel::getPanelCount(), before) << "a refused info opens nothing";
        c.answer(w, true);
        EXPECT_EQ(BasePanel::getPanelCount(), before + 1) << "the next good info opens the screen";
        c.answer(w, true);
        EXPECT_EQ(BasePanel::getPanelCount(), before + 1) << "a later info only refreshes it";
    }
}

}  // namespace
}  // namespace kh::test
