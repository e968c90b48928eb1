// The rebinding of a row's button on a small layout: a row filled again runs
// only its last action, a row whose action is cleared takes taps without
// running anything, and a path with no button changes nothing.

#include <string>
#include <vector>

#include "TouchPress.h"
#include "../kit/UiFixture.h"
#include "app/base/ScreenPaths.h"
#include "engine/Button.h"

namespace kh::test {
namespace {

class ScreenPaths : public UiTest {
protected:
    ScreenPaths() {
        writeLayout("path_row", R"({ children = {
            { name = "item", type = "node", x = 0, y = 0, children = {
                { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", x = 0, y = 0 },
            } },
        } })");
        row = LayoutLoader::load("normal/layout/path_row");
        if (!row) return;
        row->setPosition(400, 300);
        scene->addChild(row);
        frame();
    }
    // A finger on the row's button.
    void click() {
        frame();
        ASSERT_TRUE(pressButton(row->findPath("item/btn").get()));
    }
    std::shared_ptr<LayoutNode> row;
    std::vector<std::string> ran;
};

TEST_F(ScreenPaths, ARowFilledAgainRunsOnlyItsLastAction) {
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        std::vector<std::string> bound;  // the actions bound in turn ("" binds none)
        std::vector<std::string> ran;    // what one click then runs
    };
    for (const auto& c : {Case{"bound once", {"a"}, {"a"}}, Case{"bound again", {"a", "b"}, {"b"}},
                          Case{"cleared", {"a", ""}, {}}, Case{"never bound", {""}, {}}}) {
        for (const auto& action : c.bound) {
            if (action.empty())
                screenpath::rebind(row.get(), "item/btn", nullptr);
            else
                screenpath::rebind(row.get(), "item/btn", [this, action] { ran.push_back(action); });
        }
        ran.clear();
        click();
        EXPECT_EQ(ran, c.ran) << c.name;
    }
    // A path with no button, or no row, leaves the bound button as it is.
    screenpath::rebind(row.get(), "item/btn", [this] { ran.push_back("kept"); });
    screenpath::rebind(row.get(), "item/none", nullptr);
    screenpath::rebind(row.get(), "item", nullptr);
    screenpath::rebind(nullptr, "item/btn", nullptr);
    ran.clear();
    click();
    EXPECT_EQ(ran, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace kh::test
