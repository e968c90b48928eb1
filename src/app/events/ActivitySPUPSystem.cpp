/*
 * Asks for the draw's data or for one or ten draws, and turns the answers into stored state and
 * screens. Both kinds of reply enter through DealData, which refreshes the free-draw mark before
 * any screen is touched.
 */
#include "app/events/ActivitySPUPSystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/EventShopKit.h"
#include "app/events/screens/ShopEventScreens.h"
#include "app/requests/SocketSender.h"
#include "platform/Log.h"

namespace kh {

namespace {

void spupSend(int type, std::optional<int> times = std::nullopt) {
    if (auto* s = SocketSender::find()) s->DceLimitSpecialSpy(type, times);
}

}  // namespace

void ActivitySPUPSystem::requestDataAndOpenPanel() {
    // Raised before sending, because DealData opens the screen only if it finds this flag; without
    // it an Info reply just refreshes.
    ifOpenPanel = true;
    spupSend(Info);
}

void ActivitySPUPSystem::requestNormalData() { spupSend(Info); }
void ActivitySPUPSystem::requestOneTime() { spupSend(Draw, 1); }
void ActivitySPUPSystem::requestTenTimes() { spupSend(Draw, 10); }

void ActivitySPUPSystem::ShowError(int code) {
    if (code >= 1 && code <= kLastCode) reply::toastCode("panel_activity_spup_res_", code);
    else platform::logInfo("limited blueprint draw: result " + std::to_string(code));
}

void ActivitySPUPSystem::DealData(const msg::DseLimitSpecialSpy& pkg) {
    // A refusal changes no stored state, so a pending open request waits for the next successful
    // Info reply.
    if (pkg.res() != 0) return ShowError(pkg.res());
    switch (pkg.type()) {
        case Info: {
            ifFree = pkg.isfree();
            const auto ids = shopkit::splitNumbers(pkg.uppaperids());
            const auto rates = shopkit::splitNumbers(pkg.uprands());
            std::vector<RaisedRate> list;
            // The lists pair by position: ids 7 and 8 with the single rate 5 give 8 a rate of 0.
            for (std::size_t i = 0; i < ids.size(); ++i) list.push_back({ids[i], i < rates.size() ? rates[i] : 0});
            params = std::move(list);
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivitySPUPPanel::new_();
            } else {
                ActivitySPUPPanel::RefreshPanel();
            }
            break;
        }
        case Draw: {
            ifFree = pkg.isfree();
            const std::vector<int> ids(pkg.paperids().begin(), pkg.paperids().end());
            // Only counts of one and ten have a result screen; any other count just refreshes the
            // panel.
            if (ids.size() == 10) ShopSpyHavTenForSPUP::show(ids);
            else if (ids.size() == 1) ShopSpyHavOneForSPUP::show(ids);
            ActivitySPUPPanel::RefreshPanel();
            break;
        }
        default: break;
    }
}

}  // namespace kh
