#pragma once
// What the play-loop cases share: the standard world's commander at level
// 140 at the home port (the account's starting state changed first when a
// case needs it), a home-port control found by its key, a card of the
// combat-mode hub (GuildCommanderRun), a label's text at a
// path below a screen, and a press that waits until a finger's touch would
// reach the control; a dialog opened from a screen's button, which leaves
// that screen drawn beneath it.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "DevRun.h"
#include "GuildCommanderRun.h"
#include "E2eKit.h"
#include "EnglishText.h"
#include "app/home/BaseUI.h"
#include "app/kit/BasePanel.h"
#include "engine/Label.h"

namespace kh::test {

inline constexpr int kLoopLevel = 140;

struct LoopRun : GuildCommanderRun {
    LoopRun() : GuildCommanderRun({"--quiet", "--player-level", std::to_string(kLoopLevel)}) {}
    // The account's starting state changed by `seed` (the commander still at 140).
    // The server started with these arguments (a world file of the commander at 140).
    explicit LoopRun(std::vector<std::string> serverArgs) : GuildCommanderRun(std::move(serverArgs)) {}
    explicit LoopRun(const std::function<void(nlohmann::json& state)>& seed)
        : GuildCommanderRun(
              [seed](nlohmann::json& s) {
                  s["player"]["level"] = kLoopLevel;
                  seed(s);
              },
              {"--quiet", "--player-level", std::to_string(kLoopLevel)}) {}

    // The home-port control at `path` of the group `group` ("bottomRight", ...).
    static engine::Node* home(const std::string& group, const std::string& path) {
        auto* s = BaseUIState::instance().screen;
        return s ? s->find(group, path) : nullptr;
    }
    // Presses the node `find` gives once a finger's touch reaches it.
    bool tap(const std::function<engine::Node*()>& find) { return pressWhenReady(world, find); }
    // Presses the node at `path` of the open screen `panel()` gives.
    template <class Panel>
    bool tapOn(const std::string& path) {
        return tap([path]() -> engine::Node* {
            auto p = Panel::panel();
            return p ? at(*p, path) : nullptr;
        });
    }
    // Runs the frames until `ready` holds and nothing waits.
    bool until(const std::function<bool()>& ready, double limit = 10) {
        return world.runUntil([&] { return ready() && bool(settled()); }, limit);
    }
};

// The text of the label at `path` below the screen, or "<none>".
inline std::string textAt(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(at(p, path));
    return l ? l->getString() : "<none>";
}

// The node at `path` of the row below `root` whose label `label` shows
// `text` (a list row found by what it reads), or nullptr.
inline engine::Node* rowShowing(engine::Node& root, const std::string& label, const std::string& text,
                                const std::string& path) {
    if (auto* l = dynamic_cast<engine::Label*>(root.getChildByName(label)); l && l->getString() == text) {
        if (auto* n = below(&root, path)) return n;
    }
    for (const auto& c : root.getChildren())
        if (auto* n = c ? rowShowing(*c, label, text, path) : nullptr) return n;
    return nullptr;
}

template <class Panel>
std::string shownAt(const std::string& path) {
    auto p = Panel::panel();
    return p ? textAt(*p, path) : "<closed>";
}

// The open screen `Panel` is drawn: its layout and every node above it
// shown, on the running scene.
template <class Panel>
bool drawnWhole() {
    auto p = Panel::panel();
    if (!p || !p->layout || !p->layout->isRunning()) return false;
    for (const engine::Node* n = p->layout.get(); n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// A dialog a button of a screen opens: the button's path, whether the dialog
// is open, and the dialog's close cross.
struct DialogOver {
    const char* button;
    std::function<bool()> open;
    std::function<engine::Node*()> cross;
};

template <class Dialog>
DialogOver dialogOver(const char* button) {
    return {button, [] { return Dialog::isOpen(); },
            []() -> engine::Node* {
                auto p = Dialog::panel();
                return p ? at(*p, "btn_close") : nullptr;
            }};
}

// Opens each dialog from its button of the screen `Beneath`, which stays
// drawn beneath it (the home port is not what shows around the dialog), and
// closes it by its cross, back to that screen.
template <class Beneath>
void eachDialogLeavesItsScreenDrawn(LoopRun& run, const std::vector<DialogOver>& dialogs) {
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.button);
        ASSERT_TRUE(run.tapOn<Beneath>(d.button));
        ASSERT_TRUE(run.until(d.open)) << run.world.status();
        EXPECT_TRUE(drawnWhole<Beneath>()) << "the screen the dialog came from is hidden beneath it";
        ASSERT_TRUE(run.tap(d.cross));
        ASSERT_TRUE(run.until([&] { return !d.open(); })) << run.world.status();
        EXPECT_TRUE(drawnWhole<Beneath>()) << "the dialog's close leaves its screen hidden";
    }
}

}  // namespace kh::test
