// The medals end to end against the devserver's standard world, headless:
// the medal list opens on its exploration tab, one exploration shows its
// result and the store grows; from a medal's information its upgrade feeds
// a picked medal, a refused feeding shows its text and changes nothing, and
// the accepted one shows the medal's new experience. At a level with four
// slots open, the fleet screen fits the first free medal offered to the
// flagship (after a refusal that keeps the fitting screen), the server keeps
// it in the slot the screen named, and the decomposition takes another.

#include <gtest/gtest.h>

#include <algorithm>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/MarineSystem.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "app/fleet/screens/DecorationInfoPanel.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/DecorationResultPanel.h"
#include "app/fleet/screens/DecorationTickScreens.h"
#include "app/fleet/screens/DecorationUpgradeNewPanel.h"
#include "app/home/BaseUI.h"
#include "app/services/screens/ShopPanel.h"
#include "engine/Label.h"
#include "engine/Pressable.h"

using namespace kh;

namespace {

std::string labelOf(LayoutNode* parent, const std::string& name) {
    auto l = parent ? parent->getChildAs<engine::Label>(name) : nullptr;
    return l ? l->getString() : "<none>";
}

std::string text(const std::string& key) { return kh::test::english(key); }

bool lastToastIs(const std::string& key) {
    const auto& toasts = Alerts::instance().toasts();
    return !toasts.empty() && toasts.back() == text(key);
}

std::string shipOf(const std::string& sid) {
    auto r = DecorationDataSystem::instance().getDecDataBySid(sid);
    return r ? r->equipedshipid : "<none>";
}

long long pointOf(const std::string& sid) {
    auto r = DecorationDataSystem::instance().getDecDataBySid(sid);
    return r ? r->exp : -1;
}

// Boots the client against the devserver and logs in until the home port shows.
void enterHomePort(test::DevServerProcess& server, test::AppWorld& w) {
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    ASSERT_TRUE(w.runUntil(
        [] {
            auto* s = SceneSystem::find();
            return s && s->currentScene && s->currentScene->className() == "BaseScene";
        },
        20))
        << w.status();
}

}  // namespace

TEST(MedalE2e, AnExplorationShowsItsResultAndAFedMedalGainsExperience) {
    test::DevServerProcess server({"--quiet"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    enterHomePort(server, w);
    if (HasFatalFailure()) return;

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
    EXPECT_EQ(labelOf(list->layout->getNode("explore"), "txt_last"), kh::test::english("panel_dec_explore_last", {1LL}));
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
    ASSERT_TRUE(w.runUntil([] { return bool(test::settled()); }, 10)) << test::settled();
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

TEST(MedalE2e, TheFleetScreenFitsAMedalToItsShipAndTheDecompositionTakesAnother) {
    test::DevServerProcess server({"--quiet", "--player-level", "60"});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    enterHomePort(server, w);
    if (HasFatalFailure()) return;

    // The fleet screen with the store: the flagship wears 5001 and 5002 in slots 1 and 2.
    MarineSystem::instance().SetMarineSystem_Open(true);
    DecorationListSystem::onEnterRequest();
    ASSERT_TRUE(w.runUntil([] { return MarinePanel::isOpen() && DecorationDataSystem::instance().Count() == 5; }, 10))
        << w.status();
    MarinePanel::panel()->choosePosition(1);
    ASSERT_TRUE(ShipChangePanel::isOpen());
    ASSERT_TRUE(test::press(ShipChangePanel::panel()->layout->getChild("btn_medals").get()));
    ASSERT_TRUE(DecorationChangePanel::isOpen());
    auto fit = DecorationChangePanel::panel();
    EXPECT_EQ(fit->shipId(), "s-1001");
    ASSERT_EQ(fit->slot(), 3);
    ASSERT_EQ(fit->candidates(), (std::vector<std::string>{"5003", "5004", "5005"}));

    // Refused with 5: the text, the screen stays; then the fitting of the
    // first medal offered goes through, into the slot the screen was opened for.
    ASSERT_TRUE(control.Get("/control/result?request=DceEquipSoul&code=5"));
    ASSERT_TRUE(test::press(fit->layout->getNode("row_1")->getChild("btn_pick").get()));
    ASSERT_TRUE(w.runUntil([] { return lastToastIs("DecEquipPanel_txt_tips_5"); }, 10)) << w.status();
    EXPECT_TRUE(DecorationChangePanel::isOpen());
    EXPECT_EQ(shipOf("5003"), "");
    ASSERT_TRUE(control.Get("/control/result?request=DceEquipSoul&code=-1"));
    ASSERT_TRUE(test::press(fit->layout->getNode("row_1")->getChild("btn_pick").get()));
    ASSERT_TRUE(w.runUntil([] { return !DecorationChangePanel::isOpen() && lastToastIs("panel_dec_equip_res_0"); }, 10))
        << w.status();
    EXPECT_EQ(shipOf("5003"), "s-1001");
    EXPECT_EQ(shipOf("5005"), "") << "the medals not picked stay free";
    // The server keeps the fitting: the flagship's third slot wears the medal picked.
    auto kept = test::serverState(control);
    EXPECT_EQ(kept["fleet"]["soldiers"]["soldierlist"][0]["soullist"][2], "5003");
    // Back to the home port by the two screens' close buttons.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*ShipChangePanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !ShipChangePanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*MarinePanel::panel(), "btn_close"); }));
    ASSERT_TRUE(w.runUntil([] { return !MarinePanel::isOpen() && bool(test::settled()); }, 10)) << w.status();

    // The decomposition, from the shop's exploration tab and the medal list
    // it opens, offers the one free, unlocked medal left and takes it.
    ASSERT_TRUE(test::pressWhenReady(w, []() -> engine::Node* {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find("bottomLeft", "btn_shop/btn_shop") : nullptr;
    }));
    ASSERT_TRUE(w.runUntil([] { return ShopPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*ShopPanel::panel(), "btn_tab_5/btn_blue"); }));
    ASSERT_TRUE(w.runUntil([] { return DecorationListPanel::isOpen() && bool(test::settled()); }, 10)) << w.status();
    // The store's tab holds the decomposition's button.
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DecorationListPanel::panel(), "btn_tab_1"); }));
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DecorationListPanel::panel(), "btn_resolve"); }));
    ASSERT_TRUE(w.runUntil([] { return DecorationResolvePanel::isOpen(); }, 10)) << w.status();
    auto resolve = DecorationResolvePanel::panel();
    ASSERT_EQ(resolve->ticks().offered(), (std::vector<std::string>{"5005"}));
    // The row's tick, touched as the player does.
    auto* tick = test::at(*resolve, "list/medal_1/ckb/ckb");
    ASSERT_TRUE(tick);
    const auto at = test::fingerPoint(*tick);
    ASSERT_TRUE(w.runUntil([&] { return test::takesTouchAt(tick, at); }, 10)) << w.status();
    test::tapAt(at);
    ASSERT_EQ(resolve->ticks().ticked(), (std::vector<std::string>{"5005"}));
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DecorationResolvePanel::panel(), "btn_resolve"); }));
    ASSERT_TRUE(w.runUntil([] { return DecorationiRetiredPanel::isOpen(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*DecorationiRetiredPanel::panel(), "btn_ok"); }));
    ASSERT_TRUE(w.runUntil(
        [] { return !DecorationiRetiredPanel::isOpen() && DecorationDataSystem::instance().Count() == 4; }, 10))
        << w.status();
    EXPECT_TRUE(lastToastIs("panel_dec_resolve_wind_0"));
    EXPECT_EQ(DecorationDataSystem::instance().getDecDataBySid("5005"), std::nullopt);
    EXPECT_TRUE(resolve->ticks().ticked().empty());
    // The server's store no longer holds the medal taken, and holds the other four.
    std::vector<std::string> stored;
    for (const auto& m : test::serverState(control)["medal"]["store"]["soul"].value("list", nlohmann::json::array()))
        stored.push_back(m.value("id", ""));
    std::sort(stored.begin(), stored.end());
    EXPECT_EQ(stored, (std::vector<std::string>{"5001", "5002", "5003", "5004"}));
}
