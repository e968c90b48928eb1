// The close cross of the war panels, pressed through the engine's touch
// input: their layouts group it ("btn_close" holding the button), which the
// screens' common close wiring did not reach, so none of them closed.

#include <functional>

#include <gtest/gtest.h>

#include "CampWarTestWorld.h"
#include "app/mapwars/screens/CampResourcePanel.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "app/mapwars/screens/WarScreenKit.h"

namespace kh::test {
namespace {

// The result is a plain pointer taken out of the panel's layout and owns nothing, so it must be
// fetched anew after each opening and not kept past the close. It is null when the panel class has
// no panel.
template <class P>
LayoutNode* warPanelRoot() {
    auto p = P::panel();
    return p ? p->layout.get() : nullptr;
}

TEST(WarPanelClose, TheCrossClosesEachWarPanel) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<LayoutNode*()> root;
        std::function<bool()> isOpen;
    };
    // A lambda's template argument can't be named at the call, so the panel's type travels in an
    // empty std::type_identity value and is read back through decltype. One entry then ties the
    // opener, the root lookup and the open check to the same panel class.
    auto c = [](const char* name, auto open, auto panelTag) {
        using P = typename decltype(panelTag)::type;
        // Both lambdas look the panel up when they are called, not when the table is built; at
        // that point no panel of the case has been opened yet.
        return Case{name, open, [] { return warPanelRoot<P>(); }, [] { return P::isOpen(); }};
    };
    const Case cases[] = {
        c("rules", [] { ChristmasTreeDesPanel::open(15); }, std::type_identity<ChristmasTreeDesPanel>{}),
        c("camp reports", [] { CampBattleReportListPanel::open(); }, std::type_identity<CampBattleReportListPanel>{}),
        c("camp ranking", [] { CampBattleRankListPanel::open(1); }, std::type_identity<CampBattleRankListPanel>{}),
        c("resource count", [] { ResourceCountPanel::open(); }, std::type_identity<ResourceCountPanel>{}),
        c("cross-server reports", [] { GlobalCampBattleReportListPanel::open(); },
          std::type_identity<GlobalCampBattleReportListPanel>{}),
        c("cross-server rewards", [] { GlobalCampBattleRewardListPanel::open(); },
          std::type_identity<GlobalCampBattleRewardListPanel>{}),
        c("guild contribution", [] { GuildBattleContributeRankPanel::open(); },
          std::type_identity<GuildBattleContributeRankPanel>{}),
        c("guild war reports", [] { GuildBattleReportListPanel::open(); }, std::type_identity<GuildBattleReportListPanel>{}),
        c("guild war rewards", [] { GuildBattleRewardListPanel::open(); }, std::type_identity<GuildBattleRewardListPanel>{}),
        c("transport", [] { GuildNewPortPanel::new_(); }, std::type_identity<GuildNewPortPanel>{}),
        c("transport records", [] { GuildNewPortZhanBaoPanel::new_(); }, std::type_identity<GuildNewPortZhanBaoPanel>{}),
    };
    for (const auto& k : cases) {
        // The world is built inside the loop, so each panel is opened in a world of its own, which
        // is destroyed before the next case.
        CampWarWorld w;
        w.clockAt(1700000000);
        k.open();
        // Without this check a panel that never opened would pass the last expectation as closed.
        ASSERT_TRUE(k.isOpen()) << k.name;
        w.frame();
        // The first btn_close of the path is the group and the second the button inside it. A
        // failed press ends the whole test, while a panel that stays open is reported and the loop
        // goes on.
        ASSERT_TRUE(w.press(warui::find(k.root(), "btn_close/btn_close"))) << k.name;
        EXPECT_FALSE(k.isOpen()) << k.name;
    }
}

}  // namespace
}  // namespace kh::test
