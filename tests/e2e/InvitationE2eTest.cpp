// A friend's invitation code end to end against the devserver, headless, from
// the home port by real taps: the commander's picture opens the profile, its
// invitation button the code screen; the code is confirmed and bound at the
// activity service, whose address carries none of the data; a second code is
// refused. Nothing is left waiting afterwards.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "DevRun.h"
#include "E2eKit.h"
#include "app/events/screens/GiftScreens.h"
#include "app/fleet/screens/PersonInfPanel.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/home/BaseUI.h"
#include "app/kit/AlertFrame.h"
#include "Typing.h"

using namespace kh;
using nlohmann::json;

namespace {


// Enters a code on the open code screen and confirms it in the dialog.
::testing::AssertionResult bindCode(test::AppWorld& w, const std::string& code) {
    auto screen = InvitationCodePanel::panel();
    if (!screen) return ::testing::AssertionFailure() << "no code screen";
    if (!kh::test::typeInto(*screen, "input", code)) return ::testing::AssertionFailure() << "no code entry";
    if (!test::press(test::at(*screen, "btn_ok/btn_red"))) return ::testing::AssertionFailure() << "no confirm button";
    if (!w.runUntil([] { return AlertFrame::current() != nullptr; }, 5)) return ::testing::AssertionFailure() << "no dialog";
    if (!test::press(test::at(*AlertFrame::current(), "btn_ok/btn_red")))
        return ::testing::AssertionFailure() << "no OK in the dialog";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(InvitationE2e, TheProfileOpensTheCodeScreenAndACodeIsBoundOnce) {
    test::DevRun run;
    auto& w = run.world;
    ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20)) << w.status();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 15)) << test::settled().message();
    auto* home = BaseUIState::instance().screen;
    ASSERT_TRUE(test::touchWhenReady(w, [&] { return home->find("topLeft", "headImg"); }));
    ASSERT_TRUE(w.runUntil([] { return PersonInfPanel::isOpen(); }, 10)) << w.status();
    auto* invite = test::at(*PersonInfPanel::panel(), "btn_invitation");
    ASSERT_TRUE(invite && invite->isVisible()) << "the standard commander is past level 10";
    ASSERT_TRUE(test::press(invite));
    ASSERT_TRUE(w.runUntil([] { return InvitationCodePanel::isOpen(); }, 5));

    ASSERT_TRUE(bindCode(w, "FRIEND7"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(kh::test::english("InvitationCodePanel_btn_tips_0")); }, 10)) << w.status();
    auto got = run.control.Get("/test/web/requests");
    ASSERT_TRUE(got);
    json bind;
    for (const auto& r : json::parse(got->body))
        if (r.value("path", "") == "active/invitation/bind") bind = r;
    ASSERT_FALSE(bind.is_null()) << got->body;
    // No secret among them: the uid, the region and the code stand in the address.
    std::vector<std::string> keys;
    for (const auto& pair : bind["query"]) keys.push_back(pair[0].get<std::string>());
    EXPECT_EQ(keys, (std::vector<std::string>{"uid", "region", "code"})) << bind.dump();
    EXPECT_FALSE(bind.contains("form")) << bind.dump();

    // A player binds one code: the next is refused with both texts.
    ASSERT_TRUE(bindCode(w, "OTHER9"));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(kh::test::english("InvitationCodePanel_btn_tips_2")); }, 10)) << w.status();
    EXPECT_TRUE(test::toasted(kh::test::english("InvitationCodePanel_btn_tips_1")));
    EXPECT_TRUE(test::settled()) << test::settled().message();

    // The screen's close leads back to the profile, which takes touches at once.
    ASSERT_TRUE(test::pressWhenReady(w, [] {
        auto p = InvitationCodePanel::panel();
        return p ? p->layout->findPath("btn_close").get() : nullptr;
    }));
    EXPECT_FALSE(InvitationCodePanel::isOpen());
    ASSERT_TRUE(PersonInfPanel::isOpen());
    EXPECT_TRUE(test::pressWhenReady(w, [] { return test::at(*PersonInfPanel::panel(), "btn_invitation"); }))
        << "the profile answers again";
    EXPECT_TRUE(w.runUntil([] { return InvitationCodePanel::isOpen(); }, 5)) << "and opens the screen again";
}
