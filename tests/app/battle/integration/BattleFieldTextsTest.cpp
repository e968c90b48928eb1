// Where the battle field's marks stand against the ships' names, drawn by
// the SDL2 backend (offscreen driver), whose real fonts measure the texts as
// a window draws them: a damage number once it has popped, and the bench
// shadows of the HUD, lie over no ship's name. The recorded battle has a full
// left line with a bench ship and hits with plain and critical numbers.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "BattleSceneWorld.h"
#include "DrawnBoxes.h"
#include "EnglishText.h"
#include "app/kit/LayoutLoader.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kh::test {
namespace {

using engine::Node;
using engine::Rect;
using drawn::describe;
using drawn::over;
using drawn::shown;

struct Shown {
    std::string name;
    Rect box;
};

// The ships' names on the field as they are drawn now.
std::vector<Shown> shipNames(BattleSceneWorld& w) {
    std::vector<Shown> out;
    for (const auto& [id, title] : w.scene()->titlePool) {
        auto* name = title && title->container ? dynamic_cast<engine::Label*>(title->container->getChildByTag(111)) : nullptr;
        if (!name || !shown(*name)) continue;
        for (const auto& line : drawn::lines(*name)) out.push_back({name->getString(), line});
    }
    return out;
}

void collect(Node& n, const std::string& name, std::vector<Node*>& out) {
    if (n.getName() == name) out.push_back(&n);
    for (const auto& c : n.getChildren()) collect(*c, name, out);
}

std::unique_ptr<BattleSceneWorld> windowWorld(std::string& error) {
    auto backend = SceneWorld::offscreen(error);
    if (!backend) return nullptr;
    return std::make_unique<BattleSceneWorld>(std::move(backend));
}

// A damage number pops up over its ship and holds for a unit before it goes;
// while it holds it stands between its ship's name and the name of the ship
// below, over neither. The pop itself is a flash and is not judged.
TEST(BattleFieldTexts, AHeldDamageNumberLiesOverNoShipsName) {
    std::string error;
    auto w = windowWorld(error);
    if (!w) GTEST_SKIP() << "no SDL2 window: " << error;
    w->startRecorded();
    std::set<std::string> faults;
    int held = 0;
    std::set<bool> styles;
    ASSERT_TRUE(w->until(
        [&] {
            std::vector<Node*> numbers;
            collect(*w->sceneHost(), "damageNumber", numbers);
            const auto names = shipNames(*w);
            for (auto* number : numbers) {
                // Held at 0.9 (plain) or 0.8 (critical); above 1 it pops, at 0.5 it goes.
                if (!shown(*number) || number->getScale() > 1 || number->getScale() < 0.75f) continue;
                ++held;
                styles.insert(number->getScale() < 0.85f);
                Rect box;
                bool first = true;
                for (const auto& digit : number->getChildren()) {
                    const auto b = drawn::contentBox(*digit);
                    box = first ? b : box.unionWithRect(b);
                    first = false;
                }
                for (const auto& name : names)
                    if (over(box, name.box))
                        faults.insert("a number at " + describe(box) + " over \"" + name.name + "\" at " + describe(name.box));
            }
            return w->resultOpen();
        },
        200));
    EXPECT_GT(held, 0) << "no damage number was seen holding";
    EXPECT_EQ(styles.size(), 2u) << "the battle shows plain and critical numbers";
    for (const auto& f : faults) ADD_FAILURE() << f;
}

// The bench shadows come in at the screen's edges once the HUD is revealed;
// neither their captions ("Reserve") nor their pictures lie over a ship's name.
TEST(BattleFieldTexts, TheBenchShadowsLieOverNoShipsName) {
    std::string error;
    auto w = windowWorld(error);
    if (!w) GTEST_SKIP() << "no SDL2 window: " << error;
    w->startRecorded();
    auto root = std::dynamic_pointer_cast<LayoutNode>(BattleUI::getPanelNode());
    ASSERT_NE(root, nullptr);
    std::set<std::string> faults;
    bool seen = false;
    ASSERT_TRUE(w->until(
        [&] {
            const auto names = shipNames(*w);
            for (const char* side : {"left", "right"})
                for (const char* part : {"bg", "ship_1", "txt_1", "ship_2", "txt_2"}) {
                    const auto n = root->findPath(std::string(side) + "/" + part);
                    if (!n || !shown(*n)) continue;
                    const auto boxes = drawn::boxes(*n);
                    if (auto* l = dynamic_cast<engine::Label*>(n.get()))
                        seen = seen || (!boxes.empty() && l->getString() == english("panel_marine_bench2"));
                    for (const auto& b : boxes)
                        for (const auto& name : names)
                            if (over(b, name.box))
                                faults.insert(std::string(side) + "/" + part + " at " + describe(b) + " over \"" + name.name +
                                              "\" at " + describe(name.box));
                }
            return w->resultOpen();
        },
        200));
    EXPECT_TRUE(seen) << "the bench shadow's caption was never shown";
    for (const auto& f : faults) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace kh::test
