// The replies of the cross-server arena and of the global arena: each hands
// its message to the contest's controller, which keeps what it brings and
// opens or refreshes its screens, and ends the wait its request began.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/WorldBattleSystem.h"
#include "app/contests/screens/CrossServerScreens.h"
#include "app/contests/screens/GlobalArenaScreens.h"
#include "arena.pb.h"
#include "crossserver.pb.h"

namespace kh::replies {

namespace {

using reply::Wait;
using reply::WaitCloser;

// ---- the global arena

void onRobGoldOp(msg::DseRobGoldOp& pkg) {
    WaitCloser wait(Wait::Framed);
    auto* a = GlobalAreanSystem::find();
    if (!a) return;
    a->initCurData(pkg);
    a->showResultTxt(pkg);
}

void onRobGoldChatOp(msg::DseRobGoldChatOp& pkg) {
    WaitCloser wait(Wait::Framed);
    auto* a = GlobalAreanSystem::find();
    if (!a) return;
    a->setCurzbData(pkg);
    if (pkg.res() == 0) GuardGlobalAreanZBPanel::refresh();
}

void onResourceEnter(msg::DseResourceEnter& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 2) return reply::toast("panel_guard_global_arean_txt_43");
    if (pkg.res() != 0 && pkg.res() != 1) return;
    if (auto* a = GlobalAreanSystem::find()) a->showGlobalAreanPanel(pkg.res());
}

void onResourceScience(msg::DseResourceScience& pkg) {
    WaitCloser wait(Wait::Framed);
    auto* a = GlobalAreanSystem::find();
    if (!a) return;
    a->setCurKjsData(pkg);
    GuardGloablAreanKJPanel::updateCurKjList();
    a->showGlobalAreanKjsPanel();
}

void onResourceUpscience(msg::DseResourceUpscience& pkg) {
    WaitCloser wait(Wait::Framed);
    const std::string key = reply::codeKey("panel_guard_global_arean_show_txt_science_", pkg.res());
    if (pkg.res() == 0) {
        reply::toast(key, {static_cast<long long>(pkg.addexp())});
        GuardGloablAreanKJPanel::updateCurKjList();
    } else {
        reply::toast(key);
    }
}

void onResourceExchange(msg::DseResourceExchange& pkg) {
    WaitCloser wait(Wait::Framed);
    auto* a = GlobalAreanSystem::find();
    if (!a) return;
    a->setCurData_count(pkg.resourcenum());
    GuardGlobalAreanFightPanel::refresh();
    GuardGlobalAreanDHPanel::refreshNumber();
    GuardGlobalAreanDHPanel::Wind_Words(pkg.res());
    reply::toastCode("panel_guard_global_arean_show_txt_exchage_", pkg.res());
}

void onResourceExchangeenter(msg::DseResourceExchangeenter& pkg) {
    WaitCloser wait(Wait::Framed);
    auto* a = GlobalAreanSystem::find();
    if (!a) return;
    a->setCurdhData({pkg.info().begin(), pkg.info().end()});
    GuardGlobalAreanDHPanel::refreshNumber();
    a->showGlobalAreandhPanel();
}

void onResourceBuy(msg::DseResourceBuy& pkg) {
    WaitCloser wait(Wait::Framed);
    reply::toastCode("panel_guard_global_arean_show_txt_buy_", pkg.res());
}

void onResourceRefresh(msg::DseResourceRefresh& pkg) {
    WaitCloser wait(Wait::Framed);
    if (pkg.res() == 0) GuardGlobalAreanFightPanel::refresh();
    reply::toastCode("panel_guard_global_arean_show_txt_refresh_", pkg.res());
}

// ---- the cross-server arena (the server list and the cheer check come without a wait)

WorldBattleSystem* crossServerArena() { return WorldBattleSystem::find(); }

void onGlobalArenaData(msg::DseGlobalArenaData& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onGlobalArenaData(pkg);
    WorldBattleDuiZhenPanel::RefreshDuiZhanPanel();
}

void onGlobalArenaServer(msg::DseGlobalArenaServer& pkg) {
    if (auto* w = crossServerArena()) w->onServerList(pkg);
}

void onGlobalArenaBack(msg::DseGlobalArenaBack& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onBack(pkg);
}

void onSignUpAudition(msg::DseSignUpAudition& pkg) {
    WaitCloser wait(Wait::NoImage);
    WorldBattlePanel::windword_forDseSignUpAudition(pkg.res());
}

void onPlayOffList(msg::DseGlobalArenaPlayOffList& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onPlayOffList(pkg);
}

void onSelfInfo(msg::DseGlobalArenaSelfInfo& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onSelfInfo(pkg);
}

void onGlobalArenaBattle(msg::DseGlobalArenaBattle& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onBattle(pkg);
}

void onEncourage(msg::DseGlobalArenaEncourage& pkg) {
    WaitCloser wait(Wait::NoImage);
    reply::toastCode("panel_worldbattle_encourage_", pkg.res());
    if (pkg.res() == 0)
        if (auto* w = crossServerArena()) w->ZhuWeiFlag = true;
}

void onUpdateTactic(msg::DseGlobalArenaUpdateTactic& pkg) {
    WaitCloser wait(Wait::NoImage);
    WorldBattlePanel::windword_forUpdateTactic(pkg.res());
}

void onBattleProgress(msg::DseGlobalArenaBattleProgress& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onBattleProgress(pkg);
}

void onProstrate(msg::DseGlobalArenaProstrate& pkg) {
    WaitCloser wait(Wait::NoImage);
    reply::toastCode("panel_worldbattle_mobai_", pkg.res());
}

void onChampions(msg::DseGlobalArenaChamption& pkg) {
    WaitCloser wait(Wait::NoImage);
    if (auto* w = crossServerArena()) w->onChampions(pkg);
}

void onCheckEncourage(msg::DseGlobalArenaCheckEncourage& pkg) {
    if (auto* w = crossServerArena()) w->onCheckEncourage(pkg);
}

}  // namespace

void registerCrossServer(BasicWatcher& t) {
    t.on<msg::DseRobGoldOp>(onRobGoldOp);
    t.on<msg::DseRobGoldChatOp>(onRobGoldChatOp);
    t.on<msg::DseResourceEnter>(onResourceEnter);
    t.on<msg::DseResourceScience>(onResourceScience);
    t.on<msg::DseResourceUpscience>(onResourceUpscience);
    t.on<msg::DseResourceExchange>(onResourceExchange);
    t.on<msg::DseResourceExchangeenter>(onResourceExchangeenter);
    t.on<msg::DseResourceBuy>(onResourceBuy);
    t.on<msg::DseResourceRefresh>(onResourceRefresh);

    t.on<msg::DseGlobalArenaData>(onGlobalArenaData);
    t.on<msg::DseGlobalArenaServer>(onGlobalArenaServer);
    t.on<msg::DseGlobalArenaBack>(onGlobalArenaBack);
    t.on<msg::DseSignUpAudition>(onSignUpAudition);
    t.on<msg::DseGlobalArenaPlayOffList>(onPlayOffList);
    t.on<msg::DseGlobalArenaSelfInfo>(onSelfInfo);
    t.on<msg::DseGlobalArenaBattle>(onGlobalArenaBattle);
    t.on<msg::DseGlobalArenaEncourage>(onEncourage);
    t.on<msg::DseGlobalArenaUpdateTactic>(onUpdateTactic);
    t.on<msg::DseGlobalArenaBattleProgress>(onBattleProgress);
    t.on<msg::DseGlobalArenaProstrate>(onProstrate);
    t.on<msg::DseGlobalArenaChamption>(onChampions);
    t.on<msg::DseGlobalArenaCheckEncourage>(onCheckEncourage);
}

}  // namespace kh::replies
