// The medals end to end against the devserver's standard world, headless:
// the medal list opens on its exploration tab, one exploration shows its
// result and the store grows; from a medal's information its upgrade feeds
// a picked medal, a refused feeding shows its text and changes nothing, and
// the accepted one shows the medal's new experience.

#include <gtest/gtest.h>

#include <httplib.h>

#include "AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/game/controllers/DecorationDataSystem.h"
#include "app/game/controllers/DecorationGenerateSystem.h"
#include "app/game/controllers/DecorationListSystem.h"
#include "app/game/controllers/SceneSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/ui/panel/gear/DecorationInfoPanel.h"
#include "app/ui/panel/gear/DecorationListPanel.h"
#include "app/ui/panel/gear/DecorationResultPanel.h"
#include "app/ui/panel/gear/DecorationUpgradeNewPanel.h"
#include "engine/Label.h"

using namespace kh;

namespace {

std::string labelOf(LayoutNode* parent, const std::string& name) {
    auto l = parent ? parent->getChildAs<engine::Label>(name) : nullptr;
    return l ? l->getString() : "<none>";
}

std::string text(const std::string& key) { return Config_LocaleText::instance().lang(key); }

long long pointOf(const std::string& sid) {
    auto r = DecorationDataSystem::instance().getDecDataBySid(sid);
    return r ? r->exp : -1;
}

}  // namespace

TEST(MedalE2e, AnExplorationShowsItsResultAndAFedMedalGainsExperience) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil(
        [] {
            auto& s = SceneSystem::instance();
            return SceneSystem::exists() && s.currentScene && s.currentScene->className() == "BaseScene";
        },
        20))
        << w.status();

    // The medal list on its exploration tab: the view shows once the store is in.
    DecorationListSystem::instance().openPanel(false, DecorationListPanel::kExploreTab);
    ASSERT_TRUE(w.runUntil([] { return DecorationListPanel::isOpen() && DecorationGenerateSystem::instance().initialised(); }, 10))
        << w.status();
    auto list = DecorationListPanel::panel();
    EXPECT_TRUE(list->layout->getNode("explore")->isVisible());
    EXPECT_EQ(DecorationDataSystem::instance().Count(), 5);

    // One exploration: its result screen names the medal drawn, the store has one more.
    ASSERT_TRUE(test::press(list->layout->getNode("explore")->getChild("btn_explore").get()));
    ASSERT_TRUE(w.runUntil([] { return DecorationResultPanel::isOpen() && DecorationDataSystem::instance().Count() == 6; }, 10))
        << w.status();
    EXPECT_EQ(labelOf(DecorationResultPanel::panel()->layout->getNode("item_1"), "txt_name"), "Iron Anchor");
    EXPECT_EQ(labelOf(list->layout->getNode("explore"), "txt_last"), Config_LocaleText::instance().lang("panel_dec_explore_last", {1LL}));
    DecorationResultPanel::close();

    // The first medal's information leads to its upgrade.
    list->showTab(DecorationListPanel::kListTab);
    list->openInfo(1);
    ASSERT_TRUE(DecorationInfoPanel::isOpen());
    EXPECT_EQ(DecorationInfoPanel::panel()->record().sid, "5001");
    ASSERT_TRUE(test::press(DecorationInfoPanel::panel()->layout->getChild("btn_action").get()));
    ASSERT_TRUE(DecorationUpgradeNewPanel::isOpen());
    auto up = DecorationUpgradeNewPanel::panel();
    ASSERT_FALSE(up->candidates().empty());
    EXPECT_EQ(up->candidates().front(), "5003") << "fitted and locked medals are not offered";

    // A refused feeding (the server sends no store): its text, nothing changes.
    const nlohmann::json refusal = {{"request", "DceSoulEat"},
                                    {"replies", {{{"message", "DseSoulEat"}, {"text", "op_type: 0 res: 1"}}}}};
    control.Post("/control/script", refusal.dump(), "application/json");
    ASSERT_TRUE(test::press(up->layout->getNode("row_1")->getChild("btn_pick").get()));
    std::size_t before = Alerts::instance().toasts().size();
    ASSERT_TRUE(test::press(up->layout->getChild("btn_feed").get()));
    ASSERT_TRUE(w.runUntil([&] { return Alerts::instance().toasts().size() > before; }, 10)) << w.status();
    EXPECT_EQ(Alerts::instance().toasts().back(), text("panel_dec_feed_wind_1"));
    w.advance(0.5);
    EXPECT_EQ(up->picked().size(), 1u) << "a refused feeding keeps the picks";
    EXPECT_EQ(pointOf("5001"), 120);
    control.Get("/control/unscript");

    // The feeding is accepted: the pushed store shows 5001's new experience, 5003 is gone.
    ASSERT_TRUE(test::press(up->layout->getChild("btn_feed").get()));
    ASSERT_TRUE(w.runUntil(
        [&] {
            const auto& toasts = Alerts::instance().toasts();
            return pointOf("5001") == 160 && !toasts.empty() && toasts.back() == text("panel_dec_feed_wind_0");
        },
        10))
        << w.status();
    EXPECT_EQ(up->record().exp, 160);
    EXPECT_TRUE(up->picked().empty());
    EXPECT_EQ(DecorationDataSystem::instance().getDecDataBySid("5003"), std::nullopt);
}
