// Every way of asking for a toast (the lower layers' queue, the kit's plain,
// coloured and multi-coloured toasts, the scene kit's, the reply kit's and the
// refusing guards') ends in the one history that tests and the lower layers
// read, once, and draws one toast.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "FeatureWorld.h"
#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/requests/Outbox.h"
#include "app/kit/GlobalSystem.h"

namespace kh::test {
namespace {

class ToastPaths : public ::testing::Test {
protected:
    ToastPaths() : w(std::make_unique<engine::HeadlessBackend>(), FeatureWorldOptions{}) {
        w.text("toast_path_key", "Refused: #0#");
        w.text("ui_main_function_scientific", "Opens at level #0#.");
    }
    std::size_t drawn() { return GlobalSystem::instance().toastStack().size(); }

    FeatureWorld w;
};

TEST_F(ToastPaths, EveryPathIsRecordedOnceAndDrawnOnce) {
    struct Case {
        const char* path;
        std::function<void()> show;
        std::string expected;
    };
    const Case cases[] = {
        {"Alerts", [] { Alerts::instance().Wind_Words("queued"); }, "queued"},
        {"GlobalSystem", [] { GlobalSystem::Wind_Words(nullptr, "plain"); }, "plain"},
        {"GlobalSystem coloured", [] { GlobalSystem::Wind_Words(nullptr, "red", 255, 0, 0, 10, 20, true); }, "red"},
        {"globalWindWords", [] { GlobalSystem::globalWindWords("global"); }, "global"},
        {"multi-coloured",
         [] { GlobalSystem::Wind_Words_Multi_Color(nullptr, 0, 0, {{"Gold ", 255, 215, 0}, {"+30", 0, 255, 0}}); },
         "Gold +30"},
        {"scenekit", [] { scenekit::toast("from a screen"); }, "from a screen"},
        {"scenekit level", [] { scenekit::levelToast(40); }, "Opens at level 40."},
        {"reply", [] { reply::toast("toast_path_key", {std::string("busy")}); }, "Refused: busy"},
        {"outbox", [] { outbox::toast("toast_path_key", {7LL}); }, "Refused: 7"},
    };
    for (const auto& c : cases) {
        // At most a few toasts are up at once: the earlier ones have faded first.
        for (int i = 0; i < 5 * 30 && drawn() > 0; ++i) w.frame();
        ASSERT_EQ(drawn(), 0u) << c.path;
        const auto mark = toastMark();
        const auto before = drawn();
        c.show();
        EXPECT_EQ(toastsSince(mark), std::vector<std::string>{c.expected}) << c.path;
        EXPECT_EQ(drawn(), before + 1) << c.path;
    }
}

TEST_F(ToastPaths, AMarkStillReadsTheNewestOnceTheHistoryIsFull) {
    for (std::size_t i = 0; i < Alerts::kHistory; ++i) scenekit::toast("old " + std::to_string(i));
    const auto mark = toastMark();
    scenekit::toast("new");
    EXPECT_EQ(toastsSince(mark), std::vector<std::string>{"new"});
    EXPECT_EQ(Alerts::instance().toasts().size(), Alerts::kHistory);
}

}  // namespace
}  // namespace kh::test
