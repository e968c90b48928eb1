#include "app/mapwars/MapWarsContract.h"

#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/GlobalCampBattleSystem.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "app/mapwars/screens/CampWarPanels.h"
#include "app/mapwars/screens/GlobalCampPanels.h"
#include "app/mapwars/screens/GuildPortScreens.h"
#include "app/mapwars/screens/GuildWarPanels.h"
#include "platform/Contract.h"

namespace kh {

// ---- the camp battle ----

void MapWarsContract::needOpenCampBattle(long long on) {
    if (auto* w = CampBattleSystem::find()) w->needOpen = on != 0;
}

void MapWarsContract::resetSync() {
    if (auto* w = CampBattleSystem::find()) w->inited = false;
    if (auto* m = CampBattlePortOptData::find()) m->clearData();
}

bool MapWarsContract::isCampRankListOpen() { return CampBattleRankListPanel::isOpen(); }
void MapWarsContract::open() { ChangeCampPanel::open(); }
void MapWarsContract::ShowPart() { ChangeCampPanel::ShowPart(); }

// ---- the war reports ----

void MapWarsContract::addReportList(ReportWar war, int id, const std::vector<std::string>& param, const std::string& line) {
    campwar::Report report{id, param, 0, line};
    if (war == ReportWar::Camp) {
        if (auto* w = CampBattleSystem::find()) w->addReportList(std::move(report));
    } else if (war == ReportWar::GlobalCamp) {
        if (auto* w = GlobalCampBattleSystem::find()) w->addReportList(std::move(report));
    } else if (auto* w = GuildBattleSystem::find()) {
        w->addReportList(std::move(report));
    }
}

// ---- the island guild battle ----

void MapWarsContract::clientAskData(long long on) {
    if (auto* w = GuildBattleSystem::find()) w->clientAskData = on != 0;
}

void MapWarsContract::needOpenGuildBattle(long long on) {
    if (auto* w = GuildBattleSystem::find()) w->needOpen = on != 0;
}

bool MapWarsContract::isContributeRankOpen() { return GuildBattleContributeRankPanel::isOpen(); }

// ---- the ocean battle ----

void MapWarsContract::OpenPanel() {
    if (auto* s = AtlanticeBattleSystem::find()) s->OpenPanel();
}

std::pair<bool, std::string> MapWarsContract::getBattleCanUse() {
    if (auto* s = AtlanticeBattleSystem::find()) return s->getBattleCanUse();
    return {false, ""};
}

void MapWarsContract::mobai_day() {
    if (auto* s = AtlanticeBattleSystem::find()) s->mobai_day();
}

void MapWarsContract::setShowActiviPanel(long long f) {
    if (auto* s = AtlanticeBattleSystem::find()) s->setShowActiviPanel(f != 0);
}

// ---- the guild port screens ----

bool MapWarsContract::isPortIntroductionOpen() { return GuildNewPortIntroductionPanel::isOpen(); }
bool MapWarsContract::isPortReportsOpen() { return GuildNewPortZhanBaoPanel::isOpen(); }

}  // namespace kh
