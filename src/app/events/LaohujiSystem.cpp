/*
 * Checks gems against the price, then asks the server for a spin, and stores what comes back. Each
 * spin button records its kind in PlayType before sending, so OneMorePlay can repeat it. The
 * free-spin state is read from the data reply kept by setData; a spin's own reply goes to separate
 * fields and leaves that state unchanged.
 */
#include "app/events/LaohujiSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GiftEventKit.h"
#include "app/events/screens/GiftScreens.h"
#include "app/ports/services/Recharge.h"
#include "platform/Places.h"
#include "app/shell/core/Alerts.h"

namespace kh {

void LaohujiSystem::OpenPanel() {
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceOnearmedBanditDataRequest();
}

void LaohujiSystem::setData(const msg::DseOnearmedBanditDataRequest& pkg) { data_.keep(pkg); }

void LaohujiSystem::setRequestData(const msg::DseOnearmedBanditRequest& pkg) {
    RequestResult = pkg.result();
    isfree = pkg.isfree();
    RequestData.assign(pkg.droplist().droplist().begin(), pkg.droplist().droplist().end());
}

// Empty until the first data reply; after that a copy of its list, so the caller may sort or
// change it.
std::vector<msg::RankPlayer> LaohujiSystem::getRankData() const {
    if (!data_.has()) return {};
    return {data_->data().list().begin(), data_->data().list().end()};
}

void LaohujiSystem::payPrompt() {
    Alerts::instance().alertNormal(reply::text("panel_shoptrade_txt_windword_for_pay"), [] {
        LaohujiPanel::close();
        places::open(ports::Recharge{});
    });
}

void LaohujiSystem::RedBtnLicked() {
    // The prompt needs both conditions: 49 gems with `free` at 3 prompts, while 49 gems with
    // `free` at 2 sends the spin. Before any data reply freeState is 0, so the request goes out
    // and the server decides.
    if (giftkit::gems() < kSpinPrice && freeState() == kNoFreeSpins) return payPrompt();
    PlayType = 0;
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceOnearmedBanditRequest(0);
}

void LaohujiSystem::RedBtn10Licked() {
    if (giftkit::gems() < kPremiumPrice && freeState() == kNoFreeSpins) return payPrompt();
    PlayType = 2;
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceOnearmedBanditTen();
}

void LaohujiSystem::BlueBtnLicked() {
    if (giftkit::gems() < kPremiumPrice) return payPrompt();
    PlayType = 1;
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceOnearmedBanditRequest(1);
}

void LaohujiSystem::OneMorePlay() {
    // With nothing played yet the repeat counts as a single spin.
    const int type = PlayType.value_or(0);
    const bool short_ = type == 0 ? giftkit::gems() < kSpinPrice && freeState() == kNoFreeSpins
                                  : giftkit::gems() < kPremiumPrice;
    if (short_) {
        reply::toast("panel_laohuji_wind_1");
        return;
    }
    scenekit::loadingFrameNoImage(3);
    if (auto* s = giftkit::sender()) s->DceOnearmedBanditRequest(type);
}

}  // namespace kh
