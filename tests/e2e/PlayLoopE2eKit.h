#pragma once
// What the play-loop cases share: the standard world's commander at level
// 140 at the home port (the account's starting state changed first when a
// case needs it), a home-port control found by its key, a card of the
// combat-mode hub (GuildCommanderRun), a label's text at a
// path below a screen, and a press that waits until a finger's touch would
// reach the control.

#include <functional>
#include <string>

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

}  // namespace kh::test
