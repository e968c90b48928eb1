#include "app/contests/ContestsContract.h"

#include "app/contests/ArenaSystem.h"
#include "app/contests/BiwuSystem.h"
#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/contests/screens/ArenaSweepResultPanel.h"
#include "app/contests/screens/AutoPlunderScreens.h"
#include "app/contests/screens/ContestExchangeScreens.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/DianFengTeamScreens.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "app/contests/screens/RushHourScreens.h"
#include "platform/Contract.h"

namespace kh {

// ---- the all-game ranking board ----

bool ContestsContract::getPanelIsOpen() { return AllGameRankPanel::getPanelIsOpen(); }
void ContestsContract::redrawRankBoard() { AllGameRankPanel::refresh(); }

// ---- the arena and the weekly tournament ----

void ContestsContract::updateCount() { ArenaSweepResultPanel::updateCount(); }

void ContestsContract::OpenArenaPanel() {
    if (auto* a = ArenaSystem::find()) a->OpenArenaPanel();
}

void ContestsContract::SetOpenArenaPanel(long long on) {
    if (auto* a = ArenaSystem::find()) a->SetOpenArenaPanel(on != 0);
}

long long ContestsContract::remaincount() {
    auto* a = ArenaSystem::find();
    return a ? a->remaincount() : 0;
}

void ContestsContract::StarBiwuSystem() {
    if (auto* b = BiwuSystem::find()) b->StarBiwuSystem();
}

// ---- the peak challenge ----

void ContestsContract::LoginDataSocket() {
    if (auto* s = DianFengTiaoZhanSystem::find()) s->LoginDataSocket();
}

void ContestsContract::SocketOpen() {
    if (auto* s = DianFengTiaoZhanSystem::find()) s->SocketOpen();
}

void ContestsContract::setPeakShowActiviPanel(long long on) {
    if (auto* s = DianFengTiaoZhanSystem::find()) s->setShowActiviPanel(on != 0);
}

std::vector<ports::PeakFighter> ContestsContract::tacticlist() {
    std::vector<ports::PeakFighter> list;
    if (auto* s = DianFengTiaoZhanSystem::find())
        for (const auto& f : s->tacticlist) list.push_back({f.uid, f.camp, f.head});
    return list;
}

bool ContestsContract::SelfIsInLeft() {
    auto* s = DianFengTiaoZhanSystem::find();
    return !s || s->SelfIsInLeft();
}

void ContestsContract::closePeakBattleInfo() { DianFengTiaozhanBattleInfoDescPanel::close(); }
void ContestsContract::closePeakMatching() { DianFengTiaozhanZuDuiPiPeiPanel::close(); }
void ContestsContract::DceTeamMailRespond(const std::string& mailid) {
    if (auto* s = DianFengTiaoZhanSystem::find()) s->DceTeamMailRespond(mailid);
}
bool ContestsContract::peakFriendPickerWaits() {
    const auto* s = DianFengTiaoZhanSystem::find();
    return s != nullptr && s->friendpanelopen;
}

// ---- the global arena ----

bool ContestsContract::chatbattle() {
    auto* a = GlobalAreanSystem::find();
    return a && a->chatbattle;
}

void ContestsContract::clearChatbattle() {
    if (auto* a = GlobalAreanSystem::find()) a->chatbattle = false;
}

bool ContestsContract::ifBattleReview() {
    auto* a = GlobalAreanSystem::find();
    return a && a->ifBattleReview;
}

ports::Contests::Gate ContestsContract::getGlobalAreanCanUse() {
    auto* a = GlobalAreanSystem::find();
    return a ? a->getGlobalAreanCanUse() : Gate{false, ""};
}

void ContestsContract::openGlobalAreanPanel(bool fromReport) {
    if (auto* a = GlobalAreanSystem::find()) a->openGlobalAreanPanel(fromReport);
}

void ContestsContract::fun_GlobalArean(bool fromContest) { backToGlobalArean(fromContest); }

void ContestsContract::setGlobalAreanFlag(bool on) {
    if (auto* a = GlobalAreanSystem::find()) a->setGlobalAreanFlag(on);
}

bool ContestsContract::isShowFlag() {
    auto* a = GlobalAreanSystem::find();
    return a && a->isShowFlag();
}

// ---- the cross-server guild battle: switched off, it keeps its data and answers its tests ----

ports::Contests::Gate ContestsContract::getGlobalGuildBattleCanUse() {
    auto* g = GlobalGuildBattleSystem::find();
    return g ? g->getGlobalGuildBattleCanUse() : Gate{false, ""};
}

// The entry test refuses: nothing opens the contest.
void ContestsContract::openMainPanel() {
    if (auto* g = GlobalGuildBattleSystem::find(); g && g->getGlobalGuildBattleCanUse().first) g->openMainPanel();
}

void ContestsContract::setGlobalGuildShowActiviPanel(long long on) {
    if (auto* g = GlobalGuildBattleSystem::find()) g->setShowActiviPanel(on != 0);
}

void ContestsContract::setCanFightMember() {
    if (auto* g = GlobalGuildBattleSystem::find()) g->setCanFightMember();
}

void ContestsContract::setJustForData(bool on) {
    if (auto* g = GlobalGuildBattleSystem::find()) g->setJustForData(on);
}

// ---- the guild tournament ----

bool ContestsContract::isTournamentFightDescOpen() { return GuildBattlePVPFightDescPanel::isOpen(); }

void ContestsContract::setTournamentShowActiviPanel(long long on) {
    if (auto* s = GuildBattlePVPSystem::find()) s->setShowActiviPanel(on != 0);
}

bool ContestsContract::getGlobalGuildBattleMoBaiCanUse() {
    auto* s = GuildBattlePVPSystem::find();
    return s && s->getGlobalGuildBattleMoBaiCanUse();
}

// ---- plunder ----

long long ContestsContract::getPartType() { return PlunderPanel::getPartType(); }

void ContestsContract::GetPlunderList() {
    if (auto* p = PlunderSystem::find()) p->GetPlunderList();
}

void ContestsContract::ShowBuyCount() {
    if (auto* p = PlunderSystem::find()) p->ShowBuyCount();
}

// Every part-piece list redraws an open plunder screen; the one it asked for opens it.

// ---- the rush-hour ladder ----

long long ContestsContract::IsCanFight() {
    auto* r = RushHourSystem::find();
    return r == nullptr || r->IsCanFight() ? 1 : 0;
}

bool ContestsContract::battleFlag() {
    auto* r = RushHourSystem::find();
    return r && r->battleFlag;
}

void ContestsContract::fightStarts() {
    if (auto* r = RushHourSystem::find()) r->fightStarts();
}

void ContestsContract::type(long long t) {
    if (auto* r = RushHourSystem::find()) r->type = static_cast<int>(t);
}

bool ContestsContract::selfZB_Win() {
    auto* r = RushHourSystem::find();
    return r && r->selfZB_Win;
}

// ---- the cross-server arena ----

bool ContestsContract::getCanUse() {
    auto* w = WorldBattleSystem::find();
    return w && w->getCanUse();
}

long long ContestsContract::OpenPath() {
    auto* w = WorldBattleSystem::find();
    return w ? w->OpenPath : 0;
}

void ContestsContract::onDuoFuJinRuClicked() { WorldBattlePanel::onDuoFuJinRuClicked(); }

void ContestsContract::setIsFirstOpen(bool on) {
    if (auto* w = WorldBattleSystem::find()) w->firstOpen = on;
}

// ---- the cross-server activity list ----

std::vector<int> ContestsContract::getOpenList() { return kfactivity::getOpenList(); }

std::vector<std::string> ContestsContract::getActivityList(int id) {
    const auto& list = kfactivity::getActivityList();
    auto it = list.find(id);
    if (it == list.end()) return {};
    return {it->second.name, it->second.normal, it->second.press};
}

void ContestsContract::openActivity(int id) { kfactivity::openActivity(id); }
bool ContestsContract::getTip(int id) { return kfactivity::getTip(id); }
bool ContestsContract::getActiveFlag() { return kfactivity::getActiveFlag(); }

}  // namespace kh
