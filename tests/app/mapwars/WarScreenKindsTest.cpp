// The three war screens as mode screens: each kind answers only for its own
// live screen (the cross-server screen shares the camp war's code, not its
// live screen), its column of quick messages keeps the four newest lines in
// a box of its width, and nothing reaches a screen once it is cleared.
#include <gtest/gtest.h>

#include <functional>

#include "CampWarTestWorld.h"
#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/GlobalCampBattleUI.h"
#include "app/mapwars/screens/GuildWarScreens.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

struct Kind {
    const char* name;
    std::function<std::shared_ptr<ModeScreenCore>()> make;
    std::function<ModeScreenCore*()> live;
    std::function<engine::Node*()> huadong;
    std::function<void(const std::string&)> quickMsg;
    float width;
};

std::vector<Kind> kinds() {
    return {
        {"CampBattleUI", [] { return std::make_shared<CampBattleUI>(); }, [] { return CampBattleUI::getInstance(); },
         [] { return CampBattleUI::getHuadong(); }, [](const std::string& t) { CampBattleUI::setQuickMsg(t); }, 150},
        {"GlobalCampBattleUI", [] { return std::make_shared<GlobalCampBattleUI>(); },
         [] { return GlobalCampBattleUI::getInstance(); }, [] { return GlobalCampBattleUI::getHuadong(); },
         [](const std::string& t) { GlobalCampBattleUI::setQuickMsg(t); }, 200},
        {"GuildBattleUI", [] { return std::make_shared<GuildBattleUI>(); }, [] { return GuildBattleUI::getInstance(); },
         [] { return GuildBattleUI::getHuadong(); }, [](const std::string& t) { GuildBattleUI::setQuickMsg(t); }, 150},
    };
}

TEST(WarScreenKinds, EachKindAnswersForItsOwnLiveScreenOnly) {
    CampWarWorld w(std::make_unique<engine::HeadlessBackend>(), guildWarOptions());
    for (const auto& kind : kinds()) {
        auto screen = kind.make();
        for (const auto& other : kinds()) {
            const bool own = std::string(other.name) == kind.name;
            EXPECT_EQ(other.live() == screen.get(), own) << kind.name << " live, asked " << other.name;
            EXPECT_EQ(other.huadong() != nullptr, own) << kind.name << " live, asked " << other.name;
            if (!own) other.quickMsg("not mine");
        }
        EXPECT_TRUE(screen->quickMsgs().lines().empty()) << kind.name << ": another kind's message arrived";
        for (const char* m : {"one", "two", "three", "four", "five"}) kind.quickMsg(m);
        const auto& lines = screen->quickMsgs().lines();
        ASSERT_EQ(lines.size(), 4u) << kind.name;
        auto* newest = dynamic_cast<engine::Label*>(lines.back().get());
        ASSERT_TRUE(newest);
        EXPECT_EQ(newest->getString(), "five");
        EXPECT_FLOAT_EQ(newest->getPositionY(), -35) << kind.name;
        EXPECT_FLOAT_EQ(newest->getDimensions().width, kind.width) << kind.name;
        EXPECT_EQ(lines.front()->getOpacity(), 105) << kind.name;
        screen->clear();
        EXPECT_FALSE(kind.live()) << kind.name;
        EXPECT_FALSE(kind.huadong()) << kind.name;
        kind.quickMsg("late");  // nothing is live: nothing happens
    }
}

}  // namespace
}  // namespace kh::test
