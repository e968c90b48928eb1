// The account-binding survey end to end against the devserver, headless, from
// the home port by real taps: the activity bar asks the activity web host
// whether the account is bound, lists the survey once it answered no, the
// survey's five questions and its form, the bind with its data in the form
// body; the survey closes, the bar drops it and nothing is left waiting.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <httplib.h>

#include "ActivityBarRun.h"
#include "DevRun.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "GameServer.h"
#include "app/home/BaseUI.h"
#include "app/login/ActivityBlindUser.h"
#include "app/login/LoginSystem.h"
#include "app/base/BagChestOpenPanel.h"
#include "platform/KeyValueStore.h"
#include "engine/EditBox.h"

using namespace kh;
using nlohmann::json;

TEST(AccountBindE2e, TheBarOffersTheSurveyAndTheBindCarriesItsDataInTheBody) {
    test::DevRun run([](json& state) {
        state["switches"]["rows"] =
            json::array({{{"id", 55}, {"enable", true}, {"start", 0}, {"end", 2147483647}, {"para", ""}}});
        state["player"]["level"] = 30;
    });
    ASSERT_TRUE(run.seeded);
    auto& w = run.world;
    auto& control = run.control;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    // The direct connection skips the web login, which keeps the account's open id.
    platform::KeyValueStore::instance().setStringForKey(LoginSystem::OPENID, "jb-open-1");

    // The bar's build asks the web host; its "not bound" lists the survey.
    ASSERT_TRUE(test::tapBarEntry(w, ActivityBlindUser::kActivityId)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return ActivityBlindUser::isOpen(); }, 5)) << w.status();
    auto p = ActivityBlindUser::panel();
    // The binding's gift preview lists the shipped gift's contents: 100 gems,
    // three and one of two items.
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return test::at(*p, "awawrd"); }));
    ASSERT_TRUE(w.runUntil([] { return VipBagOpenPanel::isOpen(); }, 5)) << w.status();
    std::vector<int> counts;
    for (const auto& row : VipBagOpenPanel::panel()->rows) counts.push_back(row.count);
    EXPECT_EQ(counts, (std::vector<int>{100, 3, 1}));
    VipBagOpenPanel::panel()->closePanel();
    ASSERT_TRUE(w.runUntil([] { return !VipBagOpenPanel::isOpen(); }, 5));
    EXPECT_TRUE(ActivityBlindUser::isOpen());

    // Five answers, then the form.
    for (int i = 1; i <= ActivityBlindUser::kQuestions; ++i) {
        ASSERT_TRUE(test::touchWhenReady(w, [&] {
            return test::at(*p, "question/answer" + std::to_string(i % 4 + 1) + "/normal");
        }));
    }
    ASSERT_TRUE(test::at(*p, "edit")->isVisible());
    p->accountBox()->setText("sea wolf");
    p->passwordBox()->setText("s3cret&pass");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*p, "edit/confirmBt/btn_red"); }))
        << BasePanel::getPanelCount() << " " << PanelStack::instance().Panel_Stack.back().instance->panelName() << " "
        << test::settled() << " " << w.status();
    ASSERT_TRUE(w.runUntil([] { return !ActivityBlindUser::isOpen(); }, 10))
        << w.status() << " " << (Alerts::instance().toasts().empty() ? "" : Alerts::instance().toasts().back()) << " "
        << ActivityBlindUser::IsAsk;
    EXPECT_TRUE(test::toasted("绑定成功！"));
    EXPECT_TRUE(ActivityBlindUser::IsBlind);

    // The web host got the bind with the password in the body, the rest in the address.
    auto got = control.Get("/test/web/requests");
    ASSERT_TRUE(got);
    const auto requests = json::parse(got->body);
    const auto bind = std::find_if(requests.begin(), requests.end(),
                                   [](const json& r) { return r["path"] == "active/iosjailbreak/bind"; });
    ASSERT_NE(bind, requests.end());
    std::vector<std::string> keys;
    for (const auto& pair : (*bind)["query"]) keys.push_back(pair[0].get<std::string>());
    EXPECT_EQ(keys, (std::vector<std::string>{"uid", "openid", "channel", "account"}));
    EXPECT_EQ((*bind)["form"], json::parse(R"(["passwd"])"));

    // The bar drops the survey; nothing is left waiting.
    ASSERT_TRUE(w.runUntil([] { return !test::onActivityBar(ActivityBlindUser::kActivityId); }, 5)) << w.status();
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
}
