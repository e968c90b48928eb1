// The replies of the anniversary salute and of the red envelopes: the
// activity hub listens to the data replies too and opens the screen the bar
// asked for (HubReplyTaken);
// a salute shows its drops in the reward window of its kind, an opened
// envelope what it paid. The ocean exploration's replies go to its screen;
// the Olympics' open the screen of their operation.

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/screens/OceanExplorationScreens.h"
#include "app/events/screens/OlympicScreens.h"
#include "app/events/screens/SaluteScreens.h"
#include "app/events/EventRewards.h"
#include "platform/Places.h"
#include "app/ports/rewards/ChestWindow.h"
#include "lottery.pb.h"

namespace kh::replies {

namespace {

// The ten-salute kind shows its drops ten at a time, every other kind in the chest window.
constexpr int kTenSalutes = 2;
constexpr int kTenSaluteStyle = 3;
constexpr int kSaluteChestStyle = 10;

void onSaluteData(msg::DseSaluteData& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    // The activity hub's listener opens or redraws the screen; on a refusal
    // its open-on-reply flag stays: the next good data reply opens the screen.
    if (pkg.result() != 0) reply::toast("panel_activity_lipao_normal_show_txt_4");
}

void onSalute(msg::DseSalute& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    if (pkg.res() != 0) return reply::toastCode("panel_activity_lipao_normal_show_txt_", pkg.res());
    if (pkg.type() == kTenSalutes) {
        eventrewards::showDrops(pkg.mdroplist(), kTenSaluteStyle);
        return;
    }
    places::open(ports::ChestWindow{.drops = {pkg.mdroplist().droplist().begin(), pkg.mdroplist().droplist().end()},
                                   .style = kSaluteChestStyle});
}

// The activity hub's listener opens the envelope screen the bar asked for.
void onEnvelopes(msg::DseBonusFlyDataRequest&) { reply::endWait(reply::Wait::Framed); }

void onEnvelopeOpened(msg::DseBonusFlyRequest& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    if (pkg.result() != 0) return reply::toastCode("panel_activity_red_bag_error_txt_", pkg.result());
    ActivityRedBagPanel::initData(pkg.data());
    ActivityRedBagShowPanel::open(pkg.cash(), pkg.gold());
}

// The Olympics: code 9 stops every operation; otherwise each operation
// opens its screen whatever the code, and an exchange always takes the shop
// list and the coupons (its success with a toast).
void onOlympic(msg::DseOlympicOp& pkg) {
    reply::WaitCloser wait(reply::Wait::Framed);
    if (pkg.res() == 9) return reply::toast("panel_activity_march_gacha_res_1");
    switch (pkg.opt()) {
        case OlympicPanel::kInfo:
            if (pkg.type() == 0)
                OlympicPanel::open(pkg);
            else
                OlympickRankPanel::open(pkg.rank_list(), pkg.rank());
            return;
        case OlympicPanel::kShoot:
            if (pkg.type() >= 0 && pkg.type() < OlympicShootPanel::kKinds) OlympicShootPanel::open(pkg.type());
            return;
        case OlympicPanel::kFootball:
            if (pkg.type() == 0) OlympicFootballPanel::open();
            return;
        default:
            if (pkg.res() == 0) reply::toast("panel_baoxiang_dh_wind_1");
            OlympicPanel::resetItemList(pkg.item_list(), pkg.coupon());
            return;
    }
}

}  // namespace

void registerEventSalutes(BasicWatcher& t) {
    t.on<msg::DseOlympicOp>(onOlympic);
    t.on<msg::DseSaluteData>(onSaluteData);
    t.on<msg::DseSalute>(onSalute);
    t.on<msg::DseBonusFlyDataRequest>(onEnvelopes);
    t.on<msg::DseBonusFlyRequest>(onEnvelopeOpened);
    // The ocean exploration's screen decides what each of its replies does.
    t.on<msg::DseOceanExploration>([](msg::DseOceanExploration& pkg) {
        reply::WaitCloser wait(reply::Wait::Framed);
        OceanicTreasurePanel::RefreshByPkg(pkg);
    });
}

}  // namespace kh::replies
