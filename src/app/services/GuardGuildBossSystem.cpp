/*
 * Asks the server for the guild boss state and ranking, stores the replies, and moves the player
 * between the boss screen and the place it was opened from. The openers set a one-shot flag before
 * they send, so that the reply finds it. The entry value they store later decides what a battle's
 * start closes and what its end reopens: 2 goes by the guild screens, any other value by the
 * combat hub.
 */
#include "app/services/GuardGuildBossSystem.h"

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/GuildContestTables.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "app/ports/campaign/CombatHub.h"
#include "platform/Places.h"
#include "app/services/screens/GuildScreens.h"

#include <cstdlib>

namespace kh {

void GuardGuildBossSystem::openGuildBossMainPanel(int from) {
    mainPanel.set();
    entry = from;
    scenekit::send([](SocketSender& s) { s.GuildBossEnter(); });
}

void GuardGuildBossSystem::openGuildBossRankPanel() {
    rankPanel.set();
    scenekit::send([](SocketSender& s) { s.GuildBossRank(); });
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

// Only serverData and the count change here; bossId, commander and bossData stay as the last
// accepted enter reply left them.
void GuardGuildBossSystem::opened(const msg::DseGuildBossOpen& pkg) {
    setOpenCount(-1);
    serverData.keep(pkg.guildbossinfo());
}

bool GuardGuildBossSystem::ranking(const msg::DseGuildBossRank& pkg) {
    rankData.keep(pkg);
    // The ranking is kept either way. Taking the flag uses it up, so a second reply without a new
    // request returns false.
    return rankPanel.take();
}

std::pair<bool, std::string> GuardGuildBossSystem::canUse(const guildBossBaseDataLib* row, long long rawNow,
                                                          const std::optional<std::string>& guildId, int guildLevel) {
    // The null test comes first because the other two read the row. A start time equal to the
    // clock already passes.
    if (!row || row->enable <= 0 || row->begainTime > rawNow)
        return {false, scenekit::text("panel_activity_zongheng_show_text_3")};
    // A missing id counts as "0", and text that does not begin with a number also parses to 0, so
    // both are refused as having no guild.
    if (std::atoll(guildId.value_or("0").c_str()) == 0) return {false, scenekit::text("panel_guildBattle_contribute_25")};
    if (guildLevel < row->guildLevelLimit)
        return {false, scenekit::text("panel_guard_guild_boss_7", {static_cast<long long>(row->guildLevelLimit)})};
    return {true, ""};
}

std::pair<bool, std::string> GuardGuildBossSystem::getGuildBossCanUse() const {
    const auto row = guildBossBaseDataLib::getItemById(1);
    const auto* guild = GuildOptData::find();
    const auto* player = PlayerOptData::find();
    // Without player data the clock is 0, so a row that starts later than 0 refuses.
    return canUse(row.get(), player ? player->getOldServerTime() : 0,
                  guild ? guild->getGuildId() : std::optional<std::string>{}, guild ? guild->getGuildLevel() : 0);
}

void GuardGuildBossSystem::openFromHub() {
    const auto [open, text] = getGuildBossCanUse();
    if (!open) {
        scenekit::toast(text);
        return;
    }
    places::open(ports::CombatHub{});
    openGuildBossMainPanel(1);
}

void GuardGuildBossSystem::openFromWindow() {
    // This way back skips the gate; the other one runs it again and may end in a toast.
    if (entry == 2) {
        if (auto* g = GuildOptData::find()) g->openManagePanel();
        openGuildBossMainPanel(2);
        return;
    }
    openFromHub();
}

void GuardGuildBossSystem::closeFromWindow() {
    if (entry == 2) {
        GuildManagePanel::close();
        GuildNewPanel::close();
        return;
    }
    places::open(ports::CloseCombatHub{});
}

void GuardGuildBossSystem::attack() const {
    const int boss = bossId;
    scenekit::send([boss](SocketSender& s) { s.enterBattle(19, std::to_string(boss), 0); });
}

}  // namespace kh
