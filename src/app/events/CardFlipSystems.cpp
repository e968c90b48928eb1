/*
 * Drives both card-flip events by operation code: 1 info, 2 start, 3 turn, 4 restart, and for the
 * lucky flip 5 ranking. Sending a request changes nothing in the deal; only replies do. dealReply
 * passes a reply to SetPkgData, which stores it and animates the screen, and then opens or
 * refreshes the screen or toasts the failure. The prices shown come from the stored deal, the cost
 * tables and the switch parameters.
 */
#include "app/events/CardFlipSystems.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/CardEventKit.h"
#include "app/events/screens/CardFlipScreens.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/LotteryTables.h"
#include "app/tables/PaperPartTables.h"
#include "app/models/PaperOptData.h"

namespace kh {

namespace {

// The answer can be null, so callers test it before sending.
SocketSender* cardFlipSender() { return SocketSender::find(); }

}  // namespace

// ---- the deal ----

bool CardDeal::isGetten(int i) const {
    // Searches the server's realopenedpos list and not openedAwards, so a turned position that is
    // missing from that list answers false.
    return std::find(openedAwardsPos.begin(), openedAwardsPos.end(), i) != openedAwardsPos.end();
}

// The newly turned card is found by comparison with the prizes already held. With prizes for 4 and
// 7 and opened {4, 7, 2}, the answer is 2. When openedAwards was cleared beforehand, every
// position looks new and the last one is returned.
int CardDeal::takeAwards(const google::protobuf::RepeatedField<int>& opened, const msg::DropList& rewards) {
    int turned = 0;
    for (int k = 0; k < opened.size(); ++k) {
        const int pos = opened[k];
        if (!openedAwards.contains(pos)) turned = pos;
        // A position past the end of the reward list is still reported as turned but gets no
        // prize, so lastCardsCnt does not count it.
        if (k < rewards.droplist_size()) openedAwards[pos] = rewards.droplist(k);
    }
    return turned;
}

// ---- the refit card flip ----

void ActivityJDGZSystem::requestInfo() {
    if (auto* s = cardFlipSender()) {
        s->getPaperList();
        s->DceModernMod(1);
    }
}

// The flag follows the screen: a screen closed by a scene switch counts as closed.
void ActivityJDGZSystem::OpenPanelFunc() {
    if (OpenPanel && JinDaiGaiZhuangPanel::isOpen()) return;
    // When the screen cannot be opened the flag stays false, and the next call tries again.
    OpenPanel = JinDaiGaiZhuangPanel::open() != nullptr;
}

void ActivityJDGZSystem::closePanel() {
    if (!OpenPanel) return;
    OpenPanel = false;
    JinDaiGaiZhuangPanel::close();
}

void ActivityJDGZSystem::OpenRank(int fieldType) { ZhanDiYuanZhuRankPanel::open(fieldType); }

void ActivityJDGZSystem::SetPkgData(const msg::DseModernMod& pkg) {
    // A failed reply leaves the stored deal as it was; dealReply then reports the failure.
    if (pkg.ret() != 0) return;
    const auto& d = pkg.data();
    switch (pkg.opcode()) {
        case 1:
            putPaper = d.paperid();
            deal.dropList.assign(d.cardlist().droplist().begin(), d.cardlist().droplist().end());
            deal.openedPos.assign(d.openedpos().begin(), d.openedpos().end());
            freeTimes = pkg.opentimes();
            deal.openedAwardsPos.assign(d.realopenedpos().begin(), d.realopenedpos().end());
            // The info reply describes the whole deal, so prizes from an earlier one must go
            // before the new ones are filled in. No card is animated, which is why the result of
            // takeAwards is dropped.
            deal.openedAwards.clear();
            deal.takeAwards(d.openedpos(), d.openedreward());
            break;
        // Start and restart share the storing steps and differ only in the animation. Neither
        // touches freeTimes, which is updated by operations 1 and 3.
        case 2:
        case 4:
            // A new deal: the turns of the previous one are gone, so the next
            // turn is recognised and priced within this deal only.
            if (pkg.opcode() == 4) JinDaiGaiZhuangPanel::animRestart();
            putPaper = d.paperid();
            deal.dropList.assign(d.cardlist().droplist().begin(), d.cardlist().droplist().end());
            // Must come before openedPos is filled from the reply, because it empties that list
            // too.
            deal.clearTurns();
            deal.openedPos.assign(d.openedpos().begin(), d.openedpos().end());
            if (pkg.opcode() == 2) JinDaiGaiZhuangPanel::animStart();
            JinDaiGaiZhuangPanel::refreshBtnStatus();
            break;
        case 3: {
            deal.openedPos.assign(d.openedpos().begin(), d.openedpos().end());
            deal.openedAwardsPos.assign(d.realopenedpos().begin(), d.realopenedpos().end());
            freeTimes = pkg.opentimes();
            // openedAwards is deliberately not cleared in this case: what it held before the reply
            // is what singles out the card to animate.
            const int turned = deal.takeAwards(d.openedpos(), d.openedreward());
            JinDaiGaiZhuangPanel::animOpen(turned);
            JinDaiGaiZhuangPanel::refreshLabels();
            break;
        }
        default: break;
    }
}

// Storing comes first, so a screen opened further down finds the new deal in place.
void ActivityJDGZSystem::dealReply(const msg::DseModernMod& pkg) {
    SetPkgData(pkg);
    const int ret = pkg.ret();
    switch (pkg.opcode()) {
        case 1:
            if (ret != 0) return reply::toast("panel_ActivityJDGZ_error1");
            if (OpenPanel && JinDaiGaiZhuangPanel::isOpen())
                JinDaiGaiZhuangPanel::refreshLabels();
            else
                OpenPanelFunc();
            return;
        case 2:
            // Nothing is left to do on success, since SetPkgData has already updated the screen.
            if (ret == 0) return;
            return reply::toast(ret == 1 ? "panel_ActivityJDGZ_error1" : "panel_ActivityJDGZ_error2");
        case 3:
        case 4:
            if (ret == 0) return;
            if (ret == 1) return reply::toast("panel_ActivityJDGZ_error1");
            return reply::toast(ret == 5 ? "panel_ActivityJDGZ_error3" : "panel_ActivityJDGZ_error2");
        default: return;
    }
}

void ActivityJDGZSystem::sendStart(bool usePaper) {
    auto* s = cardFlipSender();
    if (!s) return;
    // The blueprint id comes from the switch parameters, and 0 asks for a deal without one.
    s->DceModernMod(2, usePaper ? putPaperId() : 0);
    // The blueprint goes into the deal: the count held is asked for again.
    if (usePaper) s->getPaperList();
}

void ActivityJDGZSystem::sendOpenItem(int pos) {
    if (auto* s = cardFlipSender()) s->DceModernMod(3, std::nullopt, pos);
}

void ActivityJDGZSystem::sendRestart() {
    if (auto* s = cardFlipSender()) s->DceModernMod(4);
}

int ActivityJDGZSystem::putPaperId() const { return static_cast<int>(cardevent::para(kId, 2)); }
int ActivityJDGZSystem::awardPaperId() const { return static_cast<int>(cardevent::para(kId, 3)); }
long long ActivityJDGZSystem::restartCost() const { return cardevent::para(kId, 1); }

long long ActivityJDGZSystem::currentCost() const {
    // The row id is the number of turned cards plus one. With nothing turned it is 9 - 9 + 1 = 1;
    // after three turns it is 9 - 6 + 1 = 4. After all nine it is 10, and a row the table lacks
    // gives a price of 0. Free turns are not taken into account here.
    const auto row = ModernisationRefitCostDataLib::getDataById(9 - lastCardsCnt() + 1);
    return row ? row->cost : 0;
}

int ActivityJDGZSystem::checkPaper() const {
    const auto* held = PaperOptData::instance().getPaperById(putPaperId());
    return held ? held->serverData.count() : 0;
}

// ---- the lucky card flip ----

void ActivityXYFPSystem::requestInfo() {
    if (auto* s = cardFlipSender()) s->DceCenterLuckyCard(1);
}

void ActivityXYFPSystem::OpenPanelFunc() {
    if (OpenPanel && XingYunFanPaiPanel::isOpen()) return;
    OpenPanel = XingYunFanPaiPanel::open() != nullptr;
}

void ActivityXYFPSystem::closePanel() {
    if (!OpenPanel) return;
    OpenPanel = false;
    XingYunFanPaiPanel::close();
}

// Operations 1 to 4 each replace the deal, the ticket count and the recharged gems together before
// the switch handles what is special to each. Operation 5 touches only the ranking.
void ActivityXYFPSystem::SetPkgData(const msg::DseCenterLuckyCard& pkg) {
    if (pkg.ret() != 0) return;
    const int op = pkg.opcode();
    if (op >= 1 && op <= 4) {
        // Runs while the deal still holds the old cards; the assignments below replace them.
        if (op == 4) XingYunFanPaiPanel::animRestart();
        deal.dropList.assign(pkg.cardlist().droplist().begin(), pkg.cardlist().droplist().end());
        deal.openedPos.assign(pkg.openedpos().begin(), pkg.openedpos().end());
        deal.openedAwardsPos.assign(pkg.realopenedpos().begin(), pkg.realopenedpos().end());
        activityItemCount = pkg.ticketcount();
        charged = pkg.totalcash();
        // Cleared for each of these operations, so takeAwards sees every position as new.
        // Operation 3 therefore takes the turned card from the end of openedpos instead.
        deal.openedAwards.clear();
    }
    switch (op) {
        case 1: deal.takeAwards(pkg.openedpos(), pkg.openedreward()); break;
        case 2:
            XingYunFanPaiPanel::animStart();
            XingYunFanPaiPanel::refreshBtnStatus();
            break;
        case 3: {
            deal.takeAwards(pkg.openedpos(), pkg.openedreward());
            // Relies on the server listing positions in turning order, newest last; an empty list
            // gives 0.
            const int turned = pkg.openedpos_size() > 0 ? pkg.openedpos(pkg.openedpos_size() - 1) : 0;
            // The turn is critical when the last realopenedpos entry is 9, whatever position
            // turned holds.
            const bool critical =
                pkg.realopenedpos_size() > 0 && pkg.realopenedpos(pkg.realopenedpos_size() - 1) == 9;
            XingYunFanPaiPanel::animOpen(turned, critical);
            XingYunFanPaiPanel::refreshLabels();
            break;
        }
        case 4:
            XingYunFanPaiPanel::refreshBtnStatus();
            XingYunFanPaiPanel::refreshLabels();
            break;
        case 5:
            // Reset first, so an empty ranking reply leaves zeros and no rows instead of the
            // previous figures.
            score = 0;
            rank = 0;
            rankData.clear();
            for (int i = 0; i < pkg.rankdata_size(); ++i) {
                // The first row is the player's own and is kept out of rankData: a reply of three
                // rows fills score and rank and adds two rows.
                const auto& r = pkg.rankdata(i);
                if (i == 0) {
                    score = r.score();
                    rank = r.rank();
                    continue;
                }
                rankData.push_back({r.uid(), r.name(), r.rank(), r.score(), r.region()});
            }
            XingYunFanPaiPanel::refreshRank();
            XingYunFanPaiPanel::refreshLabels();
            break;
        default: break;
    }
}

void ActivityXYFPSystem::dealReply(const msg::DseCenterLuckyCard& pkg) {
    SetPkgData(pkg);
    const int ret = pkg.ret();
    constexpr const char* kNotRunning = "panel_activity_recharge_gift_error_2";
    constexpr const char* kFailed = "panel_ShipsDetailpanelB_lock_fail";
    switch (pkg.opcode()) {
        case 1:
            if (ret != 0) return reply::toast(kNotRunning);
            // The screen opens on the ranking reply.
            if (OpenPanel && XingYunFanPaiPanel::isOpen())
                XingYunFanPaiPanel::refreshLabels();
            else
                sendRank();
            return;
        case 2:
            if (ret == 0) return;
            return reply::toast(ret == 1 ? kNotRunning : kFailed);
        case 3:
            if (ret == 0) return;
            return reply::toast(ret == 1 ? kNotRunning : ret == 5 ? "panel_ActivityXYFP_error_1" : kFailed);
        case 4:
            if (ret == 0) return;
            return reply::toast(ret == 1 ? kNotRunning : ret == 5 ? "panel_raceship_tip_1" : kFailed);
        case 5:
            // A first opening ends in this case: the info reply calls sendRank, and the ranking
            // reply calls OpenPanelFunc. When the ranking fails, the screen therefore stays
            // closed.
            if (ret != 0) return reply::toast(kNotRunning);
            if (OpenPanel && XingYunFanPaiPanel::isOpen())
                XingYunFanPaiPanel::refreshRank();
            else
                OpenPanelFunc();
            return;
        default: return;
    }
}

void ActivityXYFPSystem::sendStart() {
    if (auto* s = cardFlipSender()) s->DceCenterLuckyCard(2);
}

void ActivityXYFPSystem::sendOpenItem(int pos) {
    if (auto* s = cardFlipSender()) s->DceCenterLuckyCard(3, pos);
}

void ActivityXYFPSystem::sendRestart() {
    if (auto* s = cardFlipSender()) s->DceCenterLuckyCard(4);
}

void ActivityXYFPSystem::sendRank() {
    if (auto* s = cardFlipSender()) s->DceCenterLuckyCard(5);
}

long long ActivityXYFPSystem::restartCost() const { return cardevent::para(kId, 4); }

long long ActivityXYFPSystem::nextCost() const {
    return nextCostFor(charged, cardevent::para(kId, 1), cardevent::para(kId, 2));
}

// Rows are read from id 1 up to the first missing id, and the first cost above c decides. The ids
// must therefore run without gaps and the costs must rise. With costs 100 and 300 and 120 gems
// charged, the second row answers 180.
long long ActivityXYFPSystem::nextCostFor(long long c, long long base, long long step) {
    for (int id = 1;; ++id) {
        const auto row = LuckyRechargeDataLib::getDataById(id);
        if (!row) break;
        if (row->cost > c) return row->cost - c;
    }
    // A zero step has no further tickets to count towards.
    if (step <= 0) return std::max(0LL, base - c);
    // step is positive from here on, so the modulo cannot divide by zero. With base 1000 and step
    // 500, a total of 1200 lacks 300 to reach 1500. A total of 1700 gives 500 - 200 = 300,
    // reaching 2000. Exactly 1500 gives a full step of 500.
    if (c >= base + step) return step - c % step;
    return base + step - c;
}

}  // namespace kh
