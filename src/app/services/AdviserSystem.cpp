#include "app/services/AdviserSystem.h"

#include "app/game/core/Alerts.h"
#include <algorithm>

#include "app/base/CanUseSystem.h"
#include "app/game/core/LoadingFrame.h"
#include "app/game/core/io/SocketSender.h"
#include "app/game/library/AdviserTables.h"
#include "app/game/library/CampBattleTables.h"
#include "app/game/library/ContestShopTables.h"
#include "app/game/library/GlobalArenaTables.h"
#include "app/game/library/GlobalCampBattleTables.h"
#include "app/game/library/MedalSeikoTables.h"
#include "app/game/models/PlayerOptData.h"
#include "app/game/models/ServerClock.h"
#include "app/game/utils/Config_LocaleText.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Activities.h"
#include "app/ports/Contests.h"
#include "app/ports/Fleet.h"
#include "app/ports/Gear.h"
#include "app/ports/Home.h"
#include "app/ports/MapWars.h"
#include "app/ports/Pve.h"
#include "app/ports/Services.h"
#include "app/services/screens/AdviserPanel.h"

namespace kh {

namespace {

constexpr int kDecorationLevel = 40;

int adviserLevel() { return PlayerOptData::exists() ? PlayerOptData::instance().getLevel() : 0; }

// The combat-mode hub's list of a mode's target: the side modes' or the
// versus modes'; the other targets leave the choice as it is.
void chooseHubList(int index) {
    static const std::vector<int> pve{2, 3, 5, 10, 23, 25, 26, 28};
    static const std::vector<int> pvp{4, 6, 7, 8, 9, 11, 12, 27};
    if (std::find(pve.begin(), pve.end(), index) != pve.end()) ports::pve().ActiveGamePanel.setIsPVE(true);
    else if (std::find(pvp.begin(), pvp.end(), index) != pvp.end()) ports::pve().ActiveGamePanel.setIsPVE(false);
}

void adviserToast(const std::string& key, std::initializer_list<LangArg> args = {}) {
    Alerts::instance().Wind_Words(Config_LocaleText::exists() ? Config_LocaleText::instance().lang(key, args) : key);
}

void adviserFrame(int flag) {
    if (!LoadingFrame::exists()) return;
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(flag);
    LoadingFrame::instance().LoadingFrame_Show();
}

SocketSender* adviserSender() { return SocketSender::find(); }

// Types and items of one book for level L.
template <class Lib, class Item>
void buildBook(int level, bool zeroCountsForTypes, std::vector<AdviserSystem::TypeEntry>& types,
               std::map<int, std::vector<Item>>& items, Item (*copy)(const Lib&)) {
    types.clear();
    items.clear();
    std::map<int, AdviserSystem::TypeEntry> byType;
    for (const auto& [id, row] : Lib::all()) {
        (void)id;
        if (row->openLevel > level) continue;
        const bool asItem = !(zeroCountsForTypes && row->openLevel == 0);
        auto it = byType.find(row->belongType);
        if (it == byType.end() || row->order < it->second.order)
            byType[row->belongType] = {row->order, row->belongType, row->typeName, row->typeIcon};
        if (asItem) items[row->belongType].push_back(copy(*row));
    }
    for (const auto& [t, e] : byType) types.push_back(e);
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) {
        return a.order != b.order ? a.order < b.order : a.belongType < b.belongType;
    });
    for (auto& [t, list] : items)
        std::stable_sort(list.begin(), list.end(), [](const Item& a, const Item& b) { return a.order < b.order; });
}

AdviserSystem::ItemEntry powerItem(const AdviserImprovePowerDataLib& r) {
    return {r.id, r.belongType, r.itemType, r.openLevel, r.starNum, r.order, r.hasRedPoint,
            r.typeIcon, r.typeName, r.itemName};
}

AdviserSystem::ItemEntry gainItem(const AdviserGainResourceDataLib& r) {
    return {r.id, r.belongType, r.itemType, r.openLevel, r.starNum, r.order, 0, r.typeIcon, r.typeName, r.itemName};
}

long long daysRun() {
    const long long start = ReplyPorts::exists() ? ReplyPorts::instance().ActivitySystem.serverStartTime.value_or(0) : 0;
    return start > 0 ? (serverNow() - start) / 86400 : 0;
}

}  // namespace

void AdviserSystem::OpenPanel() {
    if (!Open) return;
    initDataByLevel();
    Open = false;
    AdviserPanel::open();
}

void AdviserSystem::initDataByLevel() {
    const int level = adviserLevel();
    buildBook<AdviserImprovePowerDataLib, ItemEntry>(level, true, powerTypes_, powerItems_, powerItem);
    buildBook<AdviserGainResourceDataLib, ItemEntry>(level, false, gainTypes_, gainItems_, gainItem);
    built_ = true;
}

void AdviserSystem::checkRedPoint() {
    if (!built_) return;
    for (auto& t : powerTypes_) {
        t.flag = false;
        auto it = powerItems_.find(t.belongType);
        if (it == powerItems_.end()) continue;
        for (auto& item : it->second) {
            item.flag = false;
            if (item.hasRedPoint == 0) continue;
            if (item.itemType == 2) item.flag = checkMedal();
            else if (item.itemType == 4) item.flag = checkScience();
            t.flag = t.flag || item.flag;
        }
    }
}

const std::vector<AdviserSystem::ItemEntry>* AdviserSystem::getImporvePowerDataByType(int belongType) const {
    auto it = powerItems_.find(belongType);
    return it == powerItems_.end() ? nullptr : &it->second;
}

const std::vector<AdviserSystem::ItemEntry>* AdviserSystem::getGainResourceDataByType(int belongType) const {
    auto it = gainItems_.find(belongType);
    return it == gainItems_.end() ? nullptr : &it->second;
}

std::vector<AdviserSystem::TypeEntry> AdviserSystem::getTypesData(int book) const {
    auto out = book == 1 ? powerTypes_ : gainTypes_;
    for (auto& t : out) t.isActive = false;
    return out;
}

bool AdviserSystem::checkMedal() const {
    if (!CanUseSystem::exists() || !CanUseSystem::instance().getMedalUseFlag()) return false;
    auto next = MedalDataLib::getNextMedalData();
    return next && PlayerOptData::exists() && PlayerOptData::instance().getGold() >= next->costGold;
}

bool AdviserSystem::checkScience() const {
    return CanUseSystem::exists() && CanUseSystem::instance().getScienceUseFlag();
}

bool AdviserSystem::isQuestionTime() const {
    const WallClock c = ServerClock::exists() ? ServerClock::instance().serverWallClock() : WallClock{};
    const long long now = c.hour * 3600LL + c.minute * 60LL + c.second;
    const long long begin = questionBeginHour * 3600LL + questionBeginMinute * 60LL;
    const long long d = begin - now + 600;
    return d > 0 && d < 897;
}

std::pair<bool, long long> AdviserSystem::canGoToActiveGamePanel(int index) const {
    long long left = 0;
    auto days = [](auto row, auto field) { return row ? static_cast<long long>((*row).*field) - daysRun() : 0LL; };
    switch (index) {
        case 6:
        case 19: left = days(CampBattleBaseDataLib::first(), &CampBattleBaseDataLib::beginDay); break;
        case 8: left = days(GlobalCampBattleBaseDataLib::first(), &GlobalCampBattleBaseDataLib::beginDay); break;
        case 10: left = days(bigSevenDataLib::first(), &bigSevenDataLib::delayDay); break;
        case 12: left = days(GlobalArenaBaseDataLib::first(), &GlobalArenaBaseDataLib::beginDay); break;
        default: break;
    }
    return {left <= 0, left};
}

AdviserSystem::Check AdviserSystem::checkCanGoToWindow(int book, int index) const {
    if (book == 1) return Check::of(true);
    if (book != 2) return Check::of(false);
    const bool guild = PlayerOptData::exists() && PlayerOptData::instance().getHaveGuild();
    switch (index) {
        case 6:
        case 8:
        case 10:
        case 12:
        case 19: {
            auto [open, left] = canGoToActiveGamePanel(index);
            return Check::of(open, left);
        }
        case 7: {
            if (!guild) return Check::of(false);
            auto [open, left] = canGoToActiveGamePanel(index);
            return Check::of(open, left);
        }
        case 18: return Check::of(guild);
        case 25: return Check::of(ports::pve().DramaEncounterSystem.PoltCopyIsOpen());
        default: return Check::of(true);
    }
}

void AdviserSystem::Wind_Words(int book, int index, const Check& reason) const {
    if (book != 2) return;
    switch (index) {
        case 3:
        case 19: adviserToast("panel_active_game_txt_comment_1"); break;
        case 6:
        case 8:
        case 10:
        case 12: adviserToast("panel_active_game_campBattle_desc_2_1", {reason.reason.value_or(0)}); break;
        case 7:
            if (reason.reason) adviserToast("panel_active_game_campBattle_desc_2_1", {*reason.reason});
            else adviserToast("panel_guildBattle_contribute_25");
            break;
        case 18: adviserToast("panel_guildBattle_contribute_29"); break;
        default:
            if (reason.reasonText) Alerts::instance().Wind_Words(*reason.reasonText);
            break;
    }
}

void AdviserSystem::go(int book, int index) {
    const Check c = checkCanGoToWindow(book, index);
    if (c.res) goToWindow(book, index);
    else Wind_Words(book, index, c);
}

void AdviserSystem::goToBattle() {
    adviserFrame(1);
    if (auto* s = adviserSender()) s->enterMainWorld();
}

void AdviserSystem::goToFormation(bool formation) {
    adviserFrame(1);
    ports::fleet().MarineSystem.SetMarineSystem_Open(true, formation, false);
    formation_goUpgrade = formation ? std::optional<bool>(true) : std::nullopt;
}

void AdviserSystem::goToDock(std::optional<int> tab) {
    (void)tab;  // the dock keeps its own opening tab
    if (auto* s = adviserSender()) {
        s->getPaperList();
        s->getShipList();
        s->getSoliderList();
        s->DceCaptainList();
        s->DceCaptainPieceList();
        s->DceCaptainData();
        s->getBagItemData();
    }
    ports::fleet().ShipSystem.SetShipSystem_Open(1);
    adviserFrame(0);
    if (auto* s = adviserSender()) s->GetSeikoList();
}

void AdviserSystem::goToParts() {
    ports::fleet().PartsSystem.SetPartsSystem_Open(true);
    if (auto* s = adviserSender()) {
        s->getShipList();
        s->getSoliderList();
        s->getPartsList();
    }
}

void AdviserSystem::goToDecoration(int kind) {
    if (adviserLevel() < kDecorationLevel) {
        adviserToast("btn_dec_tips");
        return;
    }
    ports::gear().DecorationListSystem.openPanel(kind);
}

void AdviserSystem::goToJingGong(bool kf) {
    openJingGongKF_flag = kf ? std::optional<bool>(true) : std::nullopt;
    ports::gear().JingGongSystem.openJingGongPanel();
}

void AdviserSystem::goToActiveGamePanel(int index) {
    enter_panel_flag_for_resource = index;
    chooseHubList(index);
    ports::contests().ArenaSystem.SetOpenArenaPanel(1);
    if (auto* s = adviserSender()) {
        s->GoldIslandOpen(2, 1, true);
        s->enterCampaign(3, 0);
        s->enterArena();
    }
}

void AdviserSystem::EnterPanelForResource() {
    if (!enter_panel_flag_for_resource) return;
    const int index = *enter_panel_flag_for_resource;
    enter_panel_flag_for_resource.reset();
    auto& hub = ports::pve().ActiveGamePanel;
    // The hub's list is chosen again for the modes it lists.
    chooseHubList(index);
    auto& guard = ports::pve().GuardSystem;
    auto& contests = ports::contests();
    switch (index) {
        case 2: guard.openPirateLines(); break;
        case 3: hub.fun_Question(); break;
        case 4: contests.PlunderSystem.GetPlunderList(); break;
        case 5: guard.openOilField(); break;
        case 6:
        case 19:
            adviserFrame(1);
            if (auto* s = adviserSender()) s->enterCampBattle();
            break;
        case 7:
            if (!ports::activities().YYActivitySystem.getGuildBattleIsOpenFlag()) {
                adviserToast("panel_guildBattle_contribute_26");
                break;
            }
            ports::mapWars().GuildBattleSystem.setIsOpenContributeRank(1);
            if (auto* s = adviserSender()) {
                s->getGuildData();
                s->enterGuildCampBattle();
                s->getGuildBattleData();
            }
            break;
        case 8:
            adviserFrame(1);
            if (auto* s = adviserSender()) s->enterGlobalCampBattle();
            break;
        case 9: hub.fun_GoldIsland(0, 0, false, std::nullopt); break;
        case 10: ports::pve().ChallengeShipSystem.SocketOpen(); break;
        case 11:
        case 20: contests.BiwuSystem.StarBiwuSystem(); break;
        case 12: contests.WorldBattleSystem.openFromHub(); break;
        case 23: guard.openTransportLines(); break;
        case 24: ports::gear().DecorationListSystem.openPanel(2); break;
        case 25: hub.fun_Drama(); break;
        case 26: hub.fun_ZongHeng(); break;
        case 27: contests.GuildBattlePVPSystem.openFromHub(); break;
        case 28: contests.GuardGuildBossSystem.openFromHub(); break;
        // 18 (the guild shop) has no screen in this client yet; 21 and 22 are dropped.
        default: break;
    }
}

void AdviserSystem::goToWindow(int book, int index) {
    if (book == 1) {
        switch (index) {
            case 1: goToBattle(); break;
            case 2:
            case 3: ports::gear().ScienceSystem.openNewSciencePanel(index); break;
            case 4: ports::gear().ScienceSystem.openNewSciencePanel(1); break;
            case 5: ports::fleet().AtlasSystem.OpenTuJianSocket(1); break;
            case 6: goToFormation(false); break;
            case 7:
            case 8: goToDock(std::nullopt); break;
            case 9: goToDock(2); break;
            case 10: goToDock(1); break;
            case 11: goToFormation(true); break;
            case 12:
            case 13:
                if (auto* s = adviserSender()) s->DceExchangeCaptainCount();
                ports::gear().JianZhangSystem.OpenPanelSocket();
                break;
            case 14:
            case 15: goToParts(); break;
            case 16:
            case 17: goToDecoration(3); break;
            case 18:
            case 19: goToJingGong(false); break;
            case 20: goToJingGong(true); break;
            case 21: goToDock(3); break;
            default: break;
        }
        return;
    }
    switch (index) {
        case 1: ports::services().SupplySystem.openPanel(); break;
        case 13: goToBattle(); break;
        case 14:
            enter_special = true;
            goToBattle();
            break;
        case 15:
            goToOil_flag = true;
            ports::activities().ActivitySystem.setActivityPanelFlag(1);
            adviserFrame(0);
            if (auto* s = adviserSender()) s->ActivityData();
            break;
        case 16: ports::home().OilSupplyPanel.new_(1); break;
        case 17:
            openArenaShop_flag = true;
            goToActiveGamePanel(17);
            break;
        case 18:
            enter_panel_flag_for_resource = 18;
            ports::home().GuildOptData.openManagePanel();
            break;
        case 19:
            openCampBattleDH_flag = true;
            goToActiveGamePanel(19);
            break;
        case 20:
            openBiwuDHPanel_flag = true;
            goToActiveGamePanel(20);
            break;
        case 21: enter_panel_flag_for_resource = 21; break;
        case 22:
            enter_panel_flag_for_resource = 22;
            goToParts();
            break;
        case 24:
            enter_panel_flag_for_resource = 24;
            goToDecoration(2);
            break;
        case 25:
            if (auto* s = adviserSender()) {
                s->PlotCopyWarOpen(ReplyPorts::exists() ? ReplyPorts::instance().DramaEncounterSystem.getCurPolt() : 0);
                s->getShipList();
                s->getSoliderList();
            }
            goToActiveGamePanel(25);
            break;
        default:
            if ((index >= 2 && index <= 12) || index == 23 || (index >= 26 && index <= 28)) goToActiveGamePanel(index);
            break;
    }
}

void bindAdviserPorts(AdviserSystem& adviser) {
    AdviserSystem* a = &adviser;
    auto& p = ports::services().AdviserSystem;
    p.OpenPanel.bind([a] { a->OpenPanel(); });
    p.isUseFlag.bind([a] { return a->isUseFlag; });
    p.setOpen.bind([a](long long on) { a->Open = on != 0; });
    p.setSpecial.bind([a](long long on) { a->enter_special = on != 0; });
    p.EnterPanelForResource.bind([a] { a->EnterPanelForResource(); });
    p.goToActiveGamePanel.bind([a](int index) { a->goToActiveGamePanel(index); });
}

}  // namespace kh
