#pragma once
// The guild boss's screens, drawn from GuardGuildBossSystem: the boss choice
// (GuardGuildBossPanel: one row per boss of the boss table, each with its
// open button), the running boss (GuardGuildBossFightPanel: hit points, the
// attacks made, the own damage and rank, the kill notice, attack and
// ranking buttons) and the damage ranking (GuardGuildBossRankPanel). Their
// refreshes and closes do nothing while closed.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"
#include "app/kit/List.h"

namespace kh::msg {
class DseGuildBossKilledInfo;
}

namespace kh {

class GuardGuildBossPanel : public ReplyScreen<GuardGuildBossPanel> {
public:
    static constexpr const char* kLayout = "guard_guild_boss_panel";
    static std::shared_ptr<GuardGuildBossPanel> new_();
    static void closeCurPanel() { close(); }
    List* rowList() const { return list_.get(); }
    std::string panelName() const override { return "GuardGuildBossPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

class GuardGuildBossFightPanel : public ReplyScreen<GuardGuildBossFightPanel> {
public:
    static constexpr const char* kLayout = "guard_guild_boss_fight_panel";
    static std::shared_ptr<GuardGuildBossFightPanel> new_();
    static void refreshPanel();
    static void closeCurPanel() { close(); }
    // The push of a killed boss: who dealt the blow, with the rank and damage.
    static void killBoss(const msg::DseGuildBossKilledInfo& pkg);
    // A boss battle is starting (kept until the screen opens again).
    static void setBattleFlag(bool flag) { battleFlag = flag; }
    static inline bool battleFlag = false;
    std::string panelName() const override { return "GuardGuildBossFightPanel"; }

private:
    void redraw();
    std::string killLine_;
};

class GuardGuildBossRankPanel : public ReplyScreen<GuardGuildBossRankPanel> {
public:
    static constexpr const char* kLayout = "guard_guild_boss_rank_panel";
    static std::shared_ptr<GuardGuildBossRankPanel> new_();
    List* rowList() const { return list_.get(); }
    std::string panelName() const override { return "GuardGuildBossRankPanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

// Binds the contests' guild boss ports (the screens and the controller's entries).
void bindGuildBossPorts();

}  // namespace kh
