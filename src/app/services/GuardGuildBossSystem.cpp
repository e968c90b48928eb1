#include "app/services/GuardGuildBossSystem.h"

#include "app/base/SceneKit.h"
#include "app/game/core/io/SocketSender.h"

namespace kh {

void GuardGuildBossSystem::openGuildBossMainPanel(int from) {
    mainPanel.set();
    entry = from;
    scenekit::send("GuildBossEnter", [](SocketSender& s) { s.GuildBossEnter(); });
}

void GuardGuildBossSystem::openGuildBossRankPanel() {
    rankPanel.set();
    scenekit::send("GuildBossRank", [](SocketSender& s) { s.GuildBossRank(); });
}

bool GuardGuildBossSystem::enter(const msg::DseGuildBossEnter& pkg) {
    // A refusal may come as a negative boss or as a code beside boss 0: both keep the state.
    if (pkg.bosstype() < 0 || pkg.res() != 0) return false;
    bossId = pkg.bosstype();
    bossData.keep(pkg.guildbossinfo());
    commander = pkg.iscommander();
    setOpenCount(pkg.opendnum());
    serverData.keep(pkg.guildbossinfo());
    return true;
}

void GuardGuildBossSystem::opened(const msg::DseGuildBossOpen& pkg) {
    setOpenCount(-1);
    serverData.keep(pkg.guildbossinfo());
}

bool GuardGuildBossSystem::ranking(const msg::DseGuildBossRank& pkg) {
    rankData.keep(pkg);
    return rankPanel.take();
}

}  // namespace kh
