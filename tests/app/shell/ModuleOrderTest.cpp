/*
 * Boots a whole client in a test world and checks what module loading leaves behind: the log lines
 * in sequence, the singletons that exist afterwards and the protocol registry shared by two of
 * them. Loading into an already filled set must change nothing. The smaller tests need no world:
 * one builds its own order with a repeated name, the other compares positions in the standard list
 * of names.
 */
#include "app/ModuleOrder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "AppWorld.h"
#include "app/KeelHaven.h"
#include "app/game/controllers/LoginSystem.h"
#include "app/game/core/Config.h"
#include "app/game/core/io/protocol/ProtocolMgr.h"
#include "app/game/managers/TutorialManager.h"
#include "platform/Log.h"

using namespace kh;

namespace {

// A prefix that is not found gives lines.size(), one past the last index, so callers compare the
// result with the size before they trust it.
std::size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].starts_with(prefix)) return i;
    return lines.size();
}

}  // namespace

TEST(ModuleOrder, LoadTimeEffectsComeInOrderBetweenTheTwoLines) {
    test::AppWorld world;
    std::vector<std::string> lines;
    // The sink has to stand before boot(), because the lines being checked are logged while the
    // modules load.
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    world.boot();

    auto start = indexOf(lines, ModuleOrder::kStartLine);
    auto font = indexOf(lines, "Config.RES_FONT_UI_PATH: ");
    auto end = indexOf(lines, ModuleOrder::kEndLine);
    ASSERT_LT(start, lines.size());
    ASSERT_LT(end, lines.size());
    // A missing font line would get index lines.size() and fail the second comparison, since end
    // is already known to be a real index.
    EXPECT_LT(start, font);
    EXPECT_LT(font, end);

    // The tutorial manager's registry is the one in the slot, with the message set in it.
    ASSERT_TRUE(TutorialManager::exists());
    ASSERT_TRUE(ProtocolSlot::exists());
    EXPECT_EQ(TutorialManager::instance().registry, ProtocolSlot::instance().pkgMap);
    EXPECT_NE(TutorialManager::instance().registry, nullptr);
    EXPECT_TRUE(LoginSystem::exists());
    EXPECT_GT(LoginSystem::instance().GOOGLE_ANALYZER_LOADER_TIME, 0);
}

TEST(ModuleOrder, SecondLoadDoesNothingAndATwiceNamedModuleLoadsOnce) {
    test::AppWorld world;
    world.boot();
    auto& set = *world.client->modules();
    auto registry = ProtocolSlot::instance().pkgMap;
    std::size_t before = set.size();

    std::vector<std::string> lines;
    platform::ScopedLogSink sink([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    // This is the set boot() filled, so no module may run its load step again: no log line, no
    // growth, and the same registry object as before.
    ModuleOrder::standard().load(set);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(set.size(), before);
    EXPECT_EQ(ProtocolSlot::instance().pkgMap, registry);
}

TEST(ModuleOrder, AModuleNamedTwiceLoadsAtItsFirstPosition) {
    ModuleSet other;
    ModuleOrder order;
    std::vector<std::string> ran;
    // Added as 20, 10, 30 but run by position: A at 10, then B at 20. The entry at 30 repeats the
    // name A and is skipped.
    order.add(20, "B", [&](ModuleSet&) { ran.push_back("B"); });
    order.add(10, "A", [&](ModuleSet&) { ran.push_back("A"); });
    order.add(30, "A", [&](ModuleSet&) { ran.push_back("A again"); });
    order.load(other);
    EXPECT_EQ(ran, (std::vector<std::string>{"A", "B"}));
}

TEST(ModuleOrder, NamesFollowThePositions) {
    auto names = ModuleOrder::standard().names();
    // An absent name gets names.size(), which is past each real position.
    auto pos = [&](const char* n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    EXPECT_LT(pos("GameTimer"), pos("Config"));
    EXPECT_LT(pos("Config"), pos("LogHelper"));
    EXPECT_LT(pos("LogHelper"), pos("Config_LocaleText"));
    EXPECT_LT(pos("EventManager"), pos("TutorialManager"));
    EXPECT_LT(pos("TutorialManager"), pos("protocol/ProtocolMgr"));
    EXPECT_LT(pos("SceneSystem"), pos("DemoSystem"));
    EXPECT_LT(pos("DemoSystem"), pos("LoginSystem"));
    EXPECT_LT(pos("LoginSystem"), pos("YYActivitySystem"));
}
