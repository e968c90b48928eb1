// What the kit asks of the layers above it reaches the feature that owns the
// answer: the scouting of a ranked player, the rating prompt's card and rate
// button, the level-up notice's touches and the US editions' support report.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ReplyFixture.h"
#include "app/base/BaseKitNeeds.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/KitNeeds.h"
#include "app/ports/services/ShipDetail.h"

namespace kh::test {
namespace {

TEST(BaseKitNeeds, TheKitsCallsReachTheFeatureThatOwnsThem) {
    ReplyWorld w;
    struct Case {
        const char* what;
        std::function<void()> call;
        std::function<std::vector<std::string>()> calls;  // of the owner's fake
        std::string expected;
    };
    const std::vector<Case> cases{
        {"a ranked player is scouted", [] { GlobalSystem::checkPlayerGuard({std::string("12345678"), 30}); },
         [&] { return w.campaign->calls; }, "ScoutedFleet(\"12345678\", 30)"},
        {"the card opens its ship", [] { KitNeeds::get().openShipDetail(900); },
         [&] {
             std::vector<std::string> out;
             for (const auto& p : w.services->places.of<ports::ShipDetail>()) out.push_back("ShipDetail(" + std::to_string(p.shipId) + ")");
             return out;
         },
         "ShipDetail(900)"},
        {"the share prompt shares the game", [] { KitNeeds::get().shareGame(); },
         [&] { return w.services->places.names(); }, "GameShare"},
        {"the rate button", [] { KitNeeds::get().requestCommentReward(); }, [&] { return w.login->places.names(); },
         "CommentReward"},
        {"the support report", [] { KitNeeds::get().customerSupportReport(); }, [&] { return w.login->places.names(); },
         "SupportReport"},
    };
    for (const auto& c : cases) {
        const auto before = c.calls().size();
        c.call();
        const auto after = c.calls();
        ASSERT_EQ(after.size(), before + 1) << c.what;
        EXPECT_EQ(after.back(), c.expected) << c.what;
    }
}

TEST(BaseKitNeeds, TheBeaconsCarryTheLoginsDeviceValues) {
    ReplyWorld w;
    w.login->answer("GetModel", "Pixel 7");
    w.login->answer("getUniqueCode", "u-1");
    EXPECT_EQ(KitNeeds::get().deviceName(), "Pixel 7");
    EXPECT_EQ(KitNeeds::get().uniqueCode(), "u-1");
}

}  // namespace
}  // namespace kh::test
