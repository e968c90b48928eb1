#pragma once
// What the guild contests' end-to-end cases share (beside the booted client
// of `DevRun`): the captain made the commander of
// one of the world's guilds, the combat-mode hub opened from the home port
// and one of its cards tapped (dragged into view first when it lies past
// the screen's edge), and a row's button of a list found by its index.

#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "DevRun.h"
#include "E2eKit.h"
#include "app/base/SceneSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/connection/IODefines.h"
#include "app/models/GuildOptData.h"
#include "app/home/BaseUI.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {

struct GuildCommanderRun : DevRun {
    using DevRun::DevRun;
    // The seed of an account at `level` commanding guild 7001 of the world
    // (then changed by `more`), so that the client learns its guild from the
    // login's own replies.
    static std::function<void(nlohmann::json&)> commanding(int level,
                                                           std::function<void(nlohmann::json&)> more = nullptr) {
        return [level, more](nlohmann::json& s) {
            s["player"]["level"] = level;
            s["player"]["haveGuild"] = true;
            s["guild"]["joined"] = "7001";
            for (auto& g : s["guild"]["directory"])
                if (g.value("id", "") == "7001")
                    g["members"].push_back({{"uid", "10001"}, {"name", "Commander"}, {"level", level}, {"pos", 0},
                                            {"power", 60000}, {"totalcontribute", 0}, {"online", true}});
            if (more) more(s);
        };
    }
    // At the home port commanding guild 7001, started from `commanding`;
    // false (with a failure) otherwise.
    bool commanderAtHome() {
        if (!seeded) return false;
        if (!world.runUntil([] { return SceneSystem::find() != nullptr && sceneIs("BaseScene", "BaseUI"); }, 20)) return false;
        if (!world.runUntil([] { return GuildOptData::instance().getGuildId().value_or("") == "7001"; }, 10)) return false;
        return world.runUntil([] { return bool(settled()); }, 10);
    }
    // The home port's combat button (the PvE one with `pve`), then the hub's
    // card of `mode`; false when either is missing.
    bool tapHubCard(const std::string& mode, bool pve = false) {
        auto* home = BaseUIState::instance().screen;
        if (!home || !press(home->find("bottomRight", pve ? "btn_challenge/btn" : "btn_ship/btn"))) return false;
        if (!world.runUntil([] { return ActiveGamePanel::isOpen(); }, 10)) return false;
        if (!world.runUntil([] { return bool(settled()); }, 10)) return false;
        return touchNode(hubCardInView(mode, [this] { world.advance(1.0 / 30); }));
    }
    // The node at `path` in the row of a list shown at `index` (from 0).
    static engine::Node* rowButton(List* list, int index, const std::string& path) {
        return listRowNode(list, index, path);
    }
};

}  // namespace kh::test
