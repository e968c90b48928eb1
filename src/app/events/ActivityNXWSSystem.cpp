/*
 * Asks for the offer, its renewal or a pick through one request call, and DealData sorts the
 * replies by the same operation number. Info and Renew replies rewrite the three offers, while a
 * Pick reply only confirms the id remembered when the request was sent. The ifOpenPanel flag
 * decides whether an Info reply opens the screen or refreshes it.
 */
#include "app/events/ActivityNXWSSystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivityNXWSSystem::OpenPanel() {
    ifOpenPanel = true;
    if (auto* s = rechargekit::sender()) s->RequestNXWSOpt(Info);
}

void ActivityNXWSSystem::RequestRefresh() {
    if (auto* s = rechargekit::sender()) s->RequestNXWSOpt(Renew);
}

void ActivityNXWSSystem::RequestChoose(int id) {
    // Kept apart from ChosenId until the server accepts, so a refused pick does not change the
    // choice shown.
    tempChooseId = id;
    if (auto* s = rechargekit::sender()) s->RequestNXWSOpt(Pick, id);
}

void ActivityNXWSSystem::RequestNewDayRefresh() {
    // Only an open screen of a running event asks again, with both end times included. ifOpenPanel
    // is not set, so this request by itself leads to a refresh.
    if (!ActivityNXWSPanel::isOpen() || !rechargekit::online(kId)) return;
    const auto rec = rechargekit::record(kId);
    const long long t = rechargekit::now();
    if (!rec || t < rec->startTime || t > rec->endTime) return;
    if (auto* s = rechargekit::sender()) s->RequestNXWSOpt(Info);
}

void ActivityNXWSSystem::record(const msg::DseYouMe& pkg) {
    for (int i = 0; i < 3; ++i) {
        Offer o;
        if (i < pkg.ids_size()) o.id = pkg.ids(i);
        if (i < pkg.droplist().droplist_size()) {
            const auto& d = pkg.droplist().droplist(i);
            o.type = d.type();
            o.item = d.id();
            o.count = d.count();
        }
        // A slot the reply does not fill gets a default offer of zeros, which clears the previous
        // one.
        ItemsTable[static_cast<std::size_t>(i)] = o;
    }
    ChosenId = pkg.ifset();
    IfFree = pkg.freeflag() == 0;
}

void ActivityNXWSSystem::DealData(const msg::DseYouMe& pkg) {
    if (pkg.res() != 0) {
        if (pkg.res() == 1 || pkg.res() == 2) reply::toastCode("panel_activity_nxws_result_", pkg.res());
        return;
    }
    switch (pkg.type()) {
        case Info:
            record(pkg);
            if (ifOpenPanel) {
                ifOpenPanel = false;
                ActivityNXWSPanel::open();
            } else {
                ActivityNXWSPanel::refresh();
            }
            break;
        case Renew:
            record(pkg);
            ActivityNXWSPanel::refresh();
            break;
        case Pick:
            ChosenId = tempChooseId;
            ActivityNXWSPanel::refresh();
            break;
        default: break;
    }
}

}  // namespace kh
