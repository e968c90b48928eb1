// The replies of Valentine's Day (the event's data opens its screen when the
// bar entry asked for it; a gift's reply replaces the score and shows what
// the gift brought), of the dragon-boat race (every reply goes to its
// screen, which decides what to keep and show) and of the limited captain
// recruitment (its state, draws and item purchases).

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "app/ports/Activities.h"
#include "app/ports/Events.h"
#include "festival.pb.h"
#include "lottery.pb.h"
#include "platform/Log.h"

namespace kh::replies {

void registerEventFestivals(BasicWatcher& t) {
    using reply::Wait;
    using reply::WaitCloser;
    t.on<msg::DseValentineDataRequest>([](msg::DseValentineDataRequest& pkg) {
        WaitCloser wait(Wait::Framed);
        if (pkg.res() != 0) {
            reply::toast("panel_activty_valentines_day_text_23");
            return;
        }
        ports::activities().ActivityHubReplies.ShowValentinesDayPanel(pkg);
    });
    t.on<msg::DseValentineGiveGift>([](msg::DseValentineGiveGift& pkg) {
        WaitCloser wait(Wait::Framed);
        if (pkg.result() != 0) {
            reply::toastCode("panel_activty_valentines_day_text_2", pkg.result());
            return;
        }
        ports::activities().ActivityHubReplies.setValentinesCurScore(pkg.score());
        ports::events().ActivtyValentinesDayPanel.refresPanel(pkg.redrose(), pkg.droplist());
    });
    t.on<msg::DseLimitCaptainData>([](msg::DseLimitCaptainData& pkg) {
        WaitCloser wait(Wait::NoImage);
        if (pkg.res() != 0) {
            reply::toast("panel_zhaocaimao_txt_wind_3");
            return;
        }
        LimitCaptainPanel::setValue(pkg);
    });
    t.on<msg::DseLimitCaptain>([](msg::DseLimitCaptain& pkg) {
        WaitCloser wait(Wait::NoImage);
        LimitCaptainPanel::showDraw(pkg);
    });
    t.on<msg::DseBuyLimitCaptain>([](msg::DseBuyLimitCaptain& pkg) {
        WaitCloser wait(Wait::NoImage);
        LimitCaptainPanel::showBuy(pkg);
    });
    t.on<msg::DseDragonboatRace>([](msg::DseDragonboatRace& pkg) {
        platform::logInfo("DseDragonboatRace opcode " + std::to_string(pkg.opcode()) + " res " + std::to_string(pkg.res()));
        ports::events().ActivityLZDSPanel.dealPkg(pkg);
        reply::endWait(Wait::NoImage);
    });
}

}  // namespace kh::replies
