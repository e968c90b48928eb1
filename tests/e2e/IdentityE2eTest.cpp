// The identity check end to end against the devserver's identity-due world,
// headless, every touch going through the engine's touch dispatcher: the
// check the server pushes after login opens over the home port, a day that
// does not exist or has not come is refused by the client before it asks and
// changes nothing, and a typed date of birth, submitted, verifies the account
// on the server.

#include <gtest/gtest.h>

#include <algorithm>

#include "DevRun.h"
#include "E2eKit.h"
#include "TestPaths.h"
#include "app/shell/core/Alerts.h"
#include "app/home/screens/SmrzPanel.h"
#include "engine/EditBox.h"
#include "engine/Label.h"

using namespace kh;

namespace {

struct IdentityRun : test::DevRun {
    IdentityRun()
        : DevRun({"--quiet", "--world", test::sourceDir() + "/devserver/worlds/identity-due.json", "--player-level", "30"}) {}
    bool verified() { return state()["identity"].value("verified", false); }
};

std::string stateText(const SmrzPanel& p) {
    auto* l = dynamic_cast<engine::Label*>(test::at(p, "txt_state"));
    return l ? l->getString() : "<none>";
}

}  // namespace

TEST(IdentityE2e, TheDueCheckOpensAfterLoginAndATypedDateOfBirthVerifiesIt) {
    IdentityRun run;
    auto& w = run.world;
    ASSERT_TRUE(run.homeSettled()) << w.status();
    ASSERT_TRUE(w.runUntil([] { return SmrzPanel::isOpen(); }, 10)) << "the due check opens by itself: " << w.status();
    auto panel = SmrzPanel::panel();
    EXPECT_EQ(stateText(*panel), "Your identity is not yet verified.");
    auto* edit = dynamic_cast<engine::EditBox*>(test::at(*panel, "txt_birthday/edit_birthday"));
    ASSERT_NE(edit, nullptr);
    auto submit = [&](const std::string& date) {
        test::typeInto(*edit, date);
        // The box reads the digits typed, not dots.
        EXPECT_EQ(edit->getLabel()->getString(), date);
        return test::pressWhenReady(w, [&] { return test::at(*panel, "btn_submit"); });
    };

    // A day that does not exist (a thirteenth month, 31 February) or has not
    // come is refused before anything goes out, and changes nothing.
    for (const char* bad : {"19901301", "19900231", "20990101"}) {
        const auto asked = test::received(run.control, "DceIdentity").size();
        const auto told = [] {
            const auto& t = Alerts::instance().toasts();
            return std::count(t.begin(), t.end(), "That is not a date of birth: enter a past date as YYYYMMDD.");
        };
        const auto toldBefore = told();
        ASSERT_TRUE(submit(bad)) << bad;
        ASSERT_TRUE(w.runUntil([&] { return told() > toldBefore; }, 10)) << bad << ": " << w.status();
        EXPECT_EQ(test::received(run.control, "DceIdentity").size(), asked) << bad << " was sent";
        EXPECT_FALSE(run.verified());
        EXPECT_EQ(stateText(*panel), "Your identity is not yet verified.");
    }

    ASSERT_TRUE(submit("19900415"));
    ASSERT_TRUE(w.runUntil([&] { return stateText(*panel) == "Your identity is verified."; }, 10)) << w.status();
    EXPECT_TRUE(run.verified());
    EXPECT_FALSE(test::at(*panel, "btn_submit")->isVisible()) << "a verified check asks for nothing more";
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*panel, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([] { return !SmrzPanel::isOpen() && bool(test::settled()); }, 10)) << test::settled();
}
