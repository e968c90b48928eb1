/*
 * Runs the goddess event from request to result. Draws, purchases and reward requests raise the
 * wait frame and send; the matching reply handler takes the frame down, stores the result and
 * drives the screen. A token bought with gems leads straight into CostTen, and draw results meet
 * in finish, where oneMoreTime picks between the reward window and the wheel. The panel's
 * isCanFresh holds back pool updates while a draw is under way.
 */
#include "app/events/LuckGirlSystem.h"

#include <functional>

#include "app/events/EventRewards.h"
#include "app/ports/rewards/ChestWindow.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventDrawSupport.h"
#include "app/events/screens/EventDrawScreens.h"
#include "app/requests/SocketSender.h"
#include "platform/Places.h"

namespace kh {

namespace {

constexpr int kLuckGirlWaitFlag = 3;

void luckGirlSend(const std::function<void(SocketSender&)>& fn) {
    fn(SocketSender::instance());
}

void luckGirlHide() { reply::endWait(reply::Wait::NoImage); }

}  // namespace

long long LuckGirlSystem::getOneGem() { return drawevent::para(kModel, 1); }
long long LuckGirlSystem::getTenGem() { return drawevent::para(kModel, 2); }
std::string LuckGirlSystem::getGem(int n) { return drawevent::paraText(kModel, n); }
long long LuckGirlSystem::getOneGold() { return drawevent::para(kModel, 9); }
long long LuckGirlSystem::getTenGold() { return drawevent::para(kModel, 10); }

// Positions 11 and 12 of the switch's parameters name the two token items. Their counts are added,
// so 4 of one and 6 of the other are enough for a ten draw.
int LuckGirlSystem::getNvShenLingCount() {
    return drawevent::bagCount(static_cast<int>(drawevent::para(kModel, 11))) +
           drawevent::bagCount(static_cast<int>(drawevent::para(kModel, 12)));
}

bool LuckGirlSystem::isEnoughCount(bool ten) { return getNvShenLingCount() >= (ten ? 10 : 1); }

void LuckGirlSystem::GetlData() {
    drawevent::wait(kLuckGirlWaitFlag);
    luckGirlSend([](SocketSender& s) { s.DceLuckyGoddessData(); });
}

// Sends the same request as GetlData but raises no frame: with the screen open, onData leaves the
// frame alone, so one raised here would stay up after the reply.
void LuckGirlSystem::CashFresh() {
    luckGirlSend([](SocketSender& s) { s.DceLuckyGoddessData(); });
}

void LuckGirlSystem::CostTen(int times) {
    if (!isEnoughCount(times == 10)) {
        LuckGirlPanel::notEnoughCount(times);
        return;
    }
    // Other counts send nothing; they only pass the check above, which asks one token of them.
    if (times != 1 && times != 10) return;
    // RefreshCash does nothing while this is false, so a data reply that arrives during the draw
    // is stored but not yet shown.
    if (auto p = LuckGirlPanel::panel()) p->isCanFresh = false;
    drawevent::wait(kLuckGirlWaitFlag);
    // The request takes a kind, not a count: 0 for one draw, 1 for ten.
    luckGirlSend([times](SocketSender& s) { s.DceLuckyGoddnessForCharge(times == 1 ? 0 : 1); });
}

void LuckGirlSystem::OneMoreLuck() {
    if (isEnoughCount(false))
        CostTen(1);
    else
        LuckGirlPanel::notEnoughCount(1);
    // Read by finish when the draw's reply arrives, and cleared there, so it covers one result.
    oneMoreTime = true;
}

void LuckGirlSystem::TenMoreLuck() {
    if (isEnoughCount(true))
        CostTen(10);
    else
        LuckGirlPanel::notEnoughCount(10);
    oneMoreTime = true;
}

// Item 1 in mode 1 is the free claim; mode 2 is a purchase with gems. luckyGodBuyItemResult tells
// the replies apart by the same pair.
void LuckGirlSystem::getFreeLing() { buyItem(1, 1); }

bool LuckGirlSystem::freeDrawReady() const {
    const auto* pkg = getPkgData();
    // False until a data reply is kept. The wait is inclusive: with a last free draw at 100000,
    // the next is ready from 121600 on.
    return pkg && drawevent::rawServerTime() - pkg->lastfreetime() >= kFreeTime;
}

void LuckGirlSystem::freeDraw() {
    drawevent::wait(kLuckGirlWaitFlag);
    luckGirlSend([](SocketSender& s) { s.DceLuckyGoddessForFree(); });
}

void LuckGirlSystem::freeButton() {
    if (freeDrawReady())
        freeDraw();
    else
        getFreeLing();
}

void LuckGirlSystem::buyItem(int id, int mode) {
    drawevent::wait(kLuckGirlWaitFlag);
    luckGirlSend([id, mode](SocketSender& s) { s.DceLuckyGodBuyItem(id, mode); });
}

void LuckGirlSystem::buyLuckGirlItem(int times) {
    // Any count but 1 is bought as the ten pack, item 2. Gems equal to the price are enough. The
    // draw itself starts only when the purchase reply succeeds.
    const int id = times == 1 ? 1 : 2;
    const long long price = times == 1 ? getOneGem() : getTenGem();
    if (drawevent::gems() >= price)
        buyItem(id, 2);
    else
        LuckGirlPanel::Wind_Words(1001);
}

void LuckGirlSystem::requestRewardData() {
    drawevent::wait(kLuckGirlWaitFlag);
    luckGirlSend([](SocketSender& s) { s.DceGoddessRewardData(); });
}

void LuckGirlSystem::requestReward(int id) {
    drawevent::wait(kLuckGirlWaitFlag);
    luckGirlSend([id](SocketSender& s) { s.DceGoddessReward(id); });
}

void LuckGirlSystem::OpenPanel(const msg::DseLuckyGoddessData& pkg) {
    // Open is a one-time permission set by the catalogue entry. Without it the reply is dropped
    // unstored, so a late reply cannot bring up the screen.
    if (!Open) return;
    // Stored before the screen opens, so that getPkgData already returns this reply to it.
    setPkgData(pkg);
    Open = false;
    LuckGirlPanel::open();
}

void LuckGirlSystem::RefreshCash() {
    auto p = LuckGirlPanel::panel();
    if (!p || !p->isCanFresh) return;
    if (LuckyGoddessResponseData.diamonds) LuckGirlPanel::RefreshCash(*LuckyGoddessResponseData.diamonds);
    // New winners are not added while the list is moving.
    if (!LuckGirlPanel::huadongisMove() && LuckyGoddessResponseData.winnerlist)
        LuckGirlPanel::addToList(*LuckyGoddessResponseData.winnerlist);
}

void LuckGirlSystem::onData(const msg::DseLuckyGoddessData& pkg) {
    if (!LuckGirlPanel::isOpen()) {
        luckGirlHide();
        OpenPanel(pkg);
        return;
    }
    // The screen is open: a silent refresh, which leaves the frame alone.
    setPkgData(pkg);
    // Kept apart from the whole reply so that finish can show the latest pool and winners later,
    // if RefreshCash is held back now.
    LuckyGoddessResponseData.diamonds = pkg.poolnum();
    LuckyGoddessResponseData.winnerlist.emplace(pkg.data().begin(), pkg.data().end());
    RefreshCash();
}

void LuckGirlSystem::onDraw(const msg::DseLuckyGoddnessForCharge& pkg) {
    luckGirlHide();
    if (pkg.result() != 0) {
        LuckGirlPanel::Wind_Words(pkg.result());
        return;
    }
    LuckGirlPanel::updateCount();
    // finish turns both buttons on again only in its one-more branch; on the wheel path it leaves
    // them off.
    LuckGirlPanel::SetTenBtnTouch(false);
    LuckGirlPanel::SetOnceBtnTouch(false);
    reallist = pkg.reallist();
    // The number of drops, not the button pressed, decides how the result is shown: exactly one is
    // a single draw.
    if (pkg.droplist().droplist_size() == 1)
        OnceSuccese();
    else
        TenSuccese();
}

// A free draw is always finished as a single one, and unlike onDraw it neither updates the token
// count nor locks the buttons.
void LuckGirlSystem::onFreeDraw(const msg::DseLuckyGoddessForFree& pkg) {
    luckGirlHide();
    if (pkg.res() != 0) {
        LuckGirlPanel::Wind_Words(pkg.res());
        return;
    }
    reallist = pkg.reallist();
    OnceSuccese();
}

void LuckGirlSystem::OnceSuccese() { finish(false); }
void LuckGirlSystem::TenSuccese() { finish(true); }

// With one more asked for, the result goes straight to the reward window;
// otherwise the wheel turns and shows it.
void LuckGirlSystem::finish(bool ten) {
    if (oneMoreTime) {
        luckGirlHide();
        LuckGirlPanel::SetTenBtnTouch(true);
        LuckGirlPanel::SetOnceBtnTouch(true);
        // Must come before RefreshCash, which returns at once while the panel may not refresh.
        if (auto p = LuckGirlPanel::panel()) p->isCanFresh = true;
        RefreshCash();
        if (ten) {
            eventrewards::showDrops(reallist, 1);
        } else {
            CashFresh();
            std::vector<msg::DropData> drops(reallist.droplist().begin(), reallist.droplist().end());
            places::open(ports::ChestWindow{.drops = drops, .style = 1});
        }
    } else if (ten) {
        LuckGirlPanel::OpenTenStart();
    } else {
        LuckGirlPanel::MoveToStart();
    }
    oneMoreTime = false;
}

void LuckGirlSystem::onBuy(const msg::DseLuckyGodBuyItem& pkg) {
    // The frame goes down first because a successful gem purchase calls CostTen below, which
    // raises a new one; hiding later would remove the frame of that draw.
    luckGirlHide();
    luckyGodBuyItemResult(pkg);
    LuckGirlPanel::updateCount();
    LuckGirlPanel::freshOne();
}

void LuckGirlSystem::luckyGodBuyItemResult(const msg::DseLuckyGodBuyItem& pkg) {
    // Results 1 to 3 map to texts 1001 to 1003 and other failures to 1004. Only 0 goes on to the
    // item and mode checks.
    switch (pkg.res()) {
        case 0: break;
        case 1: return LuckGirlPanel::Wind_Words(1001);
        case 2: return LuckGirlPanel::Wind_Words(1002);
        case 3: return LuckGirlPanel::Wind_Words(1003);
        default: return LuckGirlPanel::Wind_Words(1004);
    }
    if (pkg.id() == 1 && pkg.mode() == 1) return LuckGirlPanel::Wind_Words(110);
    if (pkg.id() == 1 && pkg.mode() == 2) {
        LuckGirlPanel::Wind_Words(120, 1, getGem(9));
        // CostTen counts the tokens in the bag again, so the draw is sent only if the bag already
        // holds the purchase.
        return CostTen(1);
    }
    if (pkg.id() == 2 && pkg.mode() == 2) {
        LuckGirlPanel::Wind_Words(220, 10, getGem(10));
        return CostTen(10);
    }
    // A successful reply for any other pair of item and mode also ends with the general failure
    // text.
    LuckGirlPanel::Wind_Words(1004);
}

void LuckGirlSystem::setRewardData(const msg::DseGoddessRewardData& pkg) {
    luckGirlHide();
    // The fields are filled before the reward screen is updated and opened.
    points = pkg.points();
    rewardlist.assign(pkg.rewardlist().begin(), pkg.rewardlist().end());
    LuckgirlRewardPanel::update();
    LuckgirlRewardPanel::open();
}

void LuckGirlSystem::onReward(const msg::DseGoddessReward& pkg) {
    luckGirlHide();
    LuckgirlRewardPanel::wind(pkg.res());
}

}  // namespace kh
