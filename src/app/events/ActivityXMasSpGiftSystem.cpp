/*
 * Requests the gift data, stores it and keeps the gift screen in step with it. onReply is the
 * entry point for answers: it lets SetPkgData store a successful one first, then opens the screen
 * or shows a toast.
 */
#include "app/events/ActivityXMasSpGiftSystem.h"

#include <algorithm>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/GiftEventKit.h"
#include "app/events/screens/GiftScreens.h"
#include "app/tables/FestivalTables.h"
#include "app/ports/rewards/ChestWindow.h"
#include "platform/Places.h"

namespace kh {

void ActivityXMasSpGiftSystem::requestInfo() {
    if (auto* s = giftkit::sender()) s->DceXmasSpecialGift(1);
}

bool ActivityXMasSpGiftSystem::hasCharged(int rechargeType) const {
    return std::find(charged.begin(), charged.end(), rechargeType) != charged.end();
}

void ActivityXMasSpGiftSystem::SetPkgData(const msg::DseXmasSpecialGift& pkg) {
    if (pkg.ret() != 0) return;
    const bool online = giftkit::switchOnline(kEntry);
    if (pkg.opcode() == 1 || pkg.opcode() == 3) {
        currScore = pkg.score();
        charged.assign(pkg.rechargetypes().begin(), pkg.rechargetypes().end());
        // The table takes in the reply's counts even while the event is offline; it must happen
        // before the refresh so the rows are drawn from new data.
        XmasSpecialGiftDataLib::processServerData(pkg);
        if (online) ChristmasSpecialGiftPanel::refreshItems();
    } else if (pkg.opcode() == 2 && online && ChristmasSpecialGiftPanel::isOpen()) {
        // A claim's answer shows what it gave; the claim counts come with
        // the server's update that follows it.
        std::vector<msg::DropData> drops(pkg.reward().droplist().begin(), pkg.reward().droplist().end());
        places::open(ports::ChestWindow{.drops = drops, .style = kEntry});
    }
}

void ActivityXMasSpGiftSystem::onReply(const msg::DseXmasSpecialGift& pkg) {
    // Storing comes before opening, so a newly created screen already finds the current score and
    // recharge types.
    SetPkgData(pkg);
    const int op = pkg.opcode();
    if (op != 1 && op != 2 && op != 3) return;
    if (pkg.ret() == 0) {
        // Opcode 3 carries the same data but never opens the screen; it only refreshes it.
        if (op == 1) OpenPanelFunc();
        return;
    }
    reply::toast(pkg.ret() == 1 ? "panel_activity_recharge_gift_error_2" : "panel_ShipsDetailpanelB_lock_fail");
}

void ActivityXMasSpGiftSystem::OpenPanelFunc() {
    if (!ChristmasSpecialGiftPanel::isOpen()) ChristmasSpecialGiftPanel::open();
}

void ActivityXMasSpGiftSystem::sendGetAward(int id) {
    if (auto* s = giftkit::sender()) s->DceXmasSpecialGift(2, id);
}

void ActivityXMasSpGiftSystem::RequestNewDayRefresh() {
    // The answer to this request opens the screen, so asking while it is closed would make it pop
    // up unprompted.
    if (!ChristmasSpecialGiftPanel::isOpen() || !giftkit::switchOnline(kEntry)) return;
    requestInfo();
}

}  // namespace kh
