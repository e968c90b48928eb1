/*
 * Opens the science centre in two steps: openNewSciencePanel arms it and sends a burst of
 * requests, and openPanel, on the science list's reply, disarms it and opens the remembered tab.
 * For tactics, setZhanshuData splits the server's ids into base row and level and stores them by
 * list position, and getReGetItem sums from that copy what the training has cost. The other
 * methods pass a request or a click on.
 */
#include "app/fleet/ScienceSystem.h"

#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/TalentTables.h"
#include "app/fleet/screens/ScienceCenterPanel.h"
#include "app/fleet/screens/ZhanshuOtherPanel.h"

namespace kh {

namespace {

// With blocks of 1000, id 3012 splits into base 3000 and level 12; an exact multiple is level 0.
int baseOf(int shareid) { return shareid - shareid % ScienceSystem::kTacticBlock; }
int levelOf(int shareid) { return shareid % ScienceSystem::kTacticBlock; }

// Adds the costs of rows base + 1 ... base + level to the sums.
void addCosts(std::array<long long, 3>& sums, int base, int level) {
    // Starts at base + 1 because the base row holds no level cost, so level 0 adds nothing.
    // Missing rows are skipped, and the sums are added to, not reset, so several calls can share
    // one array.
    for (int l = 1; l <= level; ++l) {
        auto row = tacticTrainDataLib::getItemById(base + l);
        if (!row) continue;
        sums[0] += row->costMaterialNum1;
        sums[1] += row->costMaterialNum2;
        sums[2] += row->costGoldNum;
    }
}

}  // namespace

void ScienceSystem::openNewSciencePanel(int tab) {
    openType = tab;
    // Armed before the requests go out, since openPanel opens nothing for a list that arrives
    // unarmed.
    ScienceSystem_Open = true;
    SocketSender::with([](SocketSender& s) {
        s.getTalentList();
        s.getTalentRedBalls();
        s.getMedalData();
        s.getBagItemData();
        s.getScienceList();
    });
    // Once this callback has run, the centre is disarmed and a later list no longer opens it.
    burst_.start([this] {
        ScienceSystem_Open = false;
        reply::endWait(reply::Wait::Framed);
    });
}

void ScienceSystem::openPanel() {
    // The burst stops even when nothing is armed; the flag falls before the centre opens, so a
    // second list does not open it again.
    burst_.stop();
    if (!ScienceSystem_Open) return;
    ScienceSystem_Open = false;
    reply::endWait(reply::Wait::Framed);
    ScienceCenterPanel::open(openType);
}

void ScienceSystem::UpgradeScience(int id) {
    SocketSender::with([id](SocketSender& s) { s.UpgradeScience(id); });
}

void ScienceSystem::DecomposeParts(const std::vector<std::string>& list, int /*type*/) {
    SocketSender::with([&list](SocketSender& s) { s.DecomposeParts(list); });
}

void ScienceSystem::AutoUpgradeScience() {
    LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
    LoadingFrame::instance().LoadingFrame_NoImg_Show();
    SocketSender::with([](SocketSender& s) { s.AutoUpgradeScience(); });
}

void ScienceSystem::openZhanshuPanel() {
    SocketSender::with([](SocketSender& s) {
        s.getShipList();
        s.getSoliderList();
        s.StrategyOpt(1);
    });
}

void ScienceSystem::showZhanshuPanel() {
    ScienceCenterPanel::onBtn4Click();
}

void ScienceSystem::setZhanshuData(const msg::DseStrategyOpt& pkg) {
    sys_ZX_yb.assign(pkg.reversepos().begin(), pkg.reversepos().end());
    const auto& train = pkg.strategydata();
    int index = 0;
    for (const auto& unit : train.strategys()) {
        // Counted before the skip below, so an unknown tactic still uses up its position and later
        // ones stay in step with applyid.
        ++index;
        const int base = baseOf(unit.shareid());
        if (!tacticTrainDataLib::getItemById(base)) continue;  // an unknown tactic keeps its entry
        Tactic t;
        t.data = base;
        t.index = index;
        t.open = unit.isopen();
        // applyid is compared with the position from 1, not with a tactic id; apply and active are
        // set alike here.
        t.apply = t.active = index == train.applyid();
        t.curLevel = levelOf(unit.shareid());
        for (const auto& solo : unit.solos()) t.posData.push_back({solo.soloid(), solo.soldierpos()});
        sys_ZX_Data[index] = std::move(t);
    }
}

// A tactic at 3012 with one position training at 5003 sums rows 3001 to 3012 and 5001 to 5003. An
// unknown index gives three zeros.
std::array<long long, 3> ScienceSystem::getReGetItem(int index) const {
    std::array<long long, 3> sums{0, 0, 0};
    auto it = sys_ZX_Data.find(index);
    if (it == sys_ZX_Data.end()) return sums;
    const auto& t = it->second;
    addCosts(sums, t.data, t.curLevel);
    for (const auto& p : t.posData) addCosts(sums, baseOf(p.soloid), levelOf(p.soloid));
    return sums;
}

void ScienceSystem::openZhanshu(int index) {
    ZhanshuOtherPanel::open(index);
}

void ScienceSystem::useZhanshu(int index) {
    // The first argument is the operation: 3 here, 6 in reuseZhanshu, and 1 in openZhanshuPanel,
    // which carries no index.
    SocketSender::with([index](SocketSender& s) { s.StrategyOpt(3, index); });
}

void ScienceSystem::reuseZhanshu(int index) {
    SocketSender::with([index](SocketSender& s) { s.StrategyOpt(6, index); });
}

}  // namespace kh
