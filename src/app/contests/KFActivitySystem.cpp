#include "app/contests/KFActivitySystem.h"

#include "app/base/SceneKit.h"
#include "app/contests/ContestHubCards.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/WorldBattleSystem.h"

namespace kh::kfactivity {

namespace {

// The cross-server arena's items show their red dot from this level.
constexpr int kWorldBattleTipLevel = 80;

bool globalArenaListed() {
    auto* a = GlobalAreanSystem::find();
    return a && a->getGlobalAreanCanUse().first && a->isInBeginTime();
}

// The rush-hour ladder is listed from its level on.
bool rushHourListed() {
    auto* r = RushHourSystem::find();
    return r && r->getBattleCanUse().first;
}

bool rushHourAttention() { return RushHourSystem::instance().isShowFlag(); }

bool worldBattleListed() {
    auto* w = WorldBattleSystem::find();
    return w && w->getCanUse();
}

// The cross-server arena's three attention tests, each run, in order.
bool worldBattleAttention(bool pairedWithGate) {
    auto* w = WorldBattleSystem::find();
    if (!w) return false;
    bool any = false;
    for (bool test : {w->BaoMingCanUse(), w->RedFlagCanUser(), w->MoBaiCanUse()})
        if (test && (!pairedWithGate || w->getCanUse())) any = true;
    return any;
}

}  // namespace

std::vector<int> getOpenList() {
    std::vector<int> out;
    if (globalArenaListed()) out.push_back(KFA_order_index_DXYZD);
    if (worldBattleListed()) out.push_back(KFA_order_index_QFZB);
    if (rushHourListed()) out.push_back(KFA_order_index_JFSK);
    return out;
}

const std::map<int, Entry>& getActivityList() {
    static std::map<int, Entry> list;
    if (list.empty()) {
        list[KFA_order_index_DXYZD] = {KFA_order_index_DXYZD, scenekit::text("panel_guard_global_arean_title"),
                                       "main_global_areandaxiyang.png", "main_global_areandaxiyang_p.png"};
        list[KFA_order_index_QFZB] = {KFA_order_index_QFZB, scenekit::text("panel_active_game_newadd_title_4"),
                                      "shijie.png", "shijie_press.png"};
        list[KFA_order_index_JFSK] = {KFA_order_index_JFSK, scenekit::text("panel_rushhour_ui_main_title"), "main_rushhour.png",
                                      "main_rushhour_p.png"};
    }
    return list;
}

void openActivity(int id) {
    if (id == KFA_order_index_DXYZD) {
        // The contest comes back to its own screens, without the hub beneath.
        setGlobalAreanOverHub(false);
        if (auto* a = GlobalAreanSystem::find()) a->openGlobalAreanPanel();
    } else if (id == KFA_order_index_QFZB) {
        if (auto* w = WorldBattleSystem::find()) {
            w->PanelType = 1;
            w->OpenPanel();
        }
    } else if (id == KFA_order_index_JFSK) {
        if (auto* r = RushHourSystem::find()) r->openFromList();
    }
}

bool getTip(int id) {
    if (id == KFA_order_index_DXYZD) return GlobalAreanSystem::instance().isShowFlag();
    if (id == KFA_order_index_QFZB) return scenekit::playerLevel() >= kWorldBattleTipLevel && worldBattleAttention(false);
    if (id == KFA_order_index_JFSK) return rushHourAttention();
    return false;
}

bool getActiveFlag() {
    const bool worldBattle = worldBattleAttention(true);
    const bool globalArena = GlobalAreanSystem::instance().isShowFlag();
    return worldBattle || globalArena || rushHourAttention();
}

}  // namespace kh::kfactivity
