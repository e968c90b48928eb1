// The ports by which the events and the replies reach the count dialog and the
// quick sweeps.

#include "app/base/replies/ReplyPorts.h"
#include "app/ports/Events.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/campaign/screens/CampaignAwardScreens.h"
#include "app/campaign/screens/QuickSweepScreens.h"

namespace kh {

void bindCampaignAwardScreens() {
    // The count dialog of the events' exchanges by number.
    if (ports::EventPorts::exists())
        ports::eventPorts().AddCountNormalPanel.open.bind([](const ports::CountAsk& ask) {
            AddCountNormalPanel::Options o;
            o.title = ask.title;
            o.comment = ask.comment;
            o.max = ask.max;
            o.price = ask.price;
            o.plusOne = ask.plusOne;
            o.plusTen = ask.plusTen;
            o.cash = ask.cash;
            o.confirm = ask.confirm;
            if (!ask.limitToast.empty()) o.limitToast = ask.limitToast;
            if (!ask.cashToast.empty()) o.cashToast = ask.cashToast;
            AddCountNormalPanel::open(std::move(o));
        });

    if (ReplyPorts::exists()) {
        auto& r = ReplyPorts::instance();
        r.QuickSweepPanel.refreshOil.bind([] { QuickSweepPanel::refreshOil(); });
        r.QuickWorldSweepPanel.refreshOil.bind([] { QuickWorldSweepPanel::refreshOil(); });
    }
}

}  // namespace kh
