// The map wars on the combat-mode hub: the ocean battle's card and entry, and
// the camp battles' and the island guild battle's jump targets.

#include <string>
#include <utility>

#include "app/base/SceneKit.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CampBattleTables.h"
#include "app/tables/GlobalCampBattleTables.h"
#include "app/tables/OceanBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/MapWarModules.h"
#include "app/ports/Activities.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "app/ports/Campaign.h"
#include "app/ports/Records.h"

namespace kh {

namespace warhub {

using ports::HubList;
using ports::JumpKind;

// The ocean battle over the hub: its gate's text when it refuses, else the
// hub beneath and the battle's screen.
void openOceanBattle() {
    auto* battle = AtlanticeBattleSystem::find();
    if (battle == nullptr) return;
    const auto gate = battle->getBattleCanUse();
    if (!gate.first) {
        if (!gate.second.empty()) scenekit::toast(gate.second);
        return;
    }
    ports::Campaign::get().openActiveGamePanel();
    battle->OpenPanel();
}

// Open once the server has run a camp battle's begin days; `refusal` names the
// days left unless it is the plain "not yet" text.
template <class Lib>
std::pair<bool, std::string> campAge(const char* refusal, bool namesDays) {
    auto row = Lib::first();
    const long long left = row ? scenekit::serverDaysLeft(row->beginDay) : 0;
    return {left <= 0, namesDays ? scenekit::text(refusal, {left}) : scenekit::text(refusal)};
}

void enterCampBattle() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.enterCampBattle(); });
}

void enterGlobalCampBattle() {
    scenekit::loadingFrame(1);
    scenekit::send([](SocketSender& s) { s.enterGlobalCampBattle(); });
}

void addMapWarHubRecords() {
    // The ocean battle: its entry names the level when it refuses.
    ports::records<ports::HubCard>().add({"atlantice", HubList::Versus, 8, "panel_ActivityAtlanticeBattle_title",
                                          "atlantice_battle",
                                          [] {
                                              auto row = oceanBattleBaseDataLib::getDataById(1);
                                              return ports::levelGate(scenekit::playerLevel(), row ? row->reqLevel : 15);
                                          },
                                          {}, openOceanBattle});

    auto& targets = ports::records<ports::JumpTarget>();
    auto mode = [](int number) { return ports::JumpKey{JumpKind::HubMode, number}; };
    const char* daysLeft = "panel_active_game_campBattle_desc_2_1";
    targets.add({mode(6), [daysLeft] { return campAge<CampBattleBaseDataLib>(daysLeft, true); }, enterCampBattle,
                 HubList::Versus});
    targets.add({mode(19), [] { return campAge<CampBattleBaseDataLib>("panel_active_game_txt_comment_1", false); },
                 enterCampBattle});
    targets.add({mode(8), [daysLeft] { return campAge<GlobalCampBattleBaseDataLib>(daysLeft, true); },
                 enterGlobalCampBattle, HubList::Versus});
    // The island guild battle: only for a guild member, and only while the
    // guild war runs.
    targets.add({mode(7),
                 [] {
                     const bool guild = PlayerOptData::instance().getHaveGuild();
                     return std::pair{guild, guild ? std::string{} : scenekit::text("panel_guildBattle_contribute_25")};
                 },
                 [] {
                     if (!ports::Activities::get().getGuildBattleIsOpenFlag())
                         return scenekit::toast(scenekit::text("panel_guildBattle_contribute_26"));
                     if (auto* w = GuildBattleSystem::find()) w->isOpenContributeRank = true;
                     scenekit::send([](SocketSender& s) {
                         s.getGuildData();
                         s.enterGuildCampBattle();
                         s.getGuildBattleData();
                     });
                 },
                 HubList::Versus});

    // The daily tasks' links into the camp battles (6, 7) and the island guild
    // battle's contribution ranking (8) and its panels (9, 10), taken once by
    // the hub's build.
    targets.add(ports::oneShotHubLink(6, enterCampBattle));
    targets.add(ports::oneShotHubLink(7, enterGlobalCampBattle));
    targets.add(ports::oneShotHubLink(8, [] {
        if (auto* w = GuildBattleSystem::find()) w->isOpenContributeRank = true;
        scenekit::send([](SocketSender& s) {
            s.getGuildData();
            s.getGuildBattleData();
        });
    }));
    for (const int panel : {1, 2})
        targets.add(ports::oneShotHubLink(8 + panel, [panel] {
            if (auto* w = GuildBattleSystem::find()) {
                w->isOpenContributeRank = true;
                w->isOpenPanelIndex = panel;
            }
            scenekit::send([](SocketSender& s) {
                s.getGuildData();
                s.enterGuildCampBattle();
                s.getGuildBattleData();
            });
        }));
}

}  // namespace warhub

void addMapWarHubRecords() { warhub::addMapWarHubRecords(); }
void openOceanBattleOverHub() { warhub::openOceanBattle(); }

}  // namespace kh
