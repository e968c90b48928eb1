// The port by which the events reach the count dialog.

#include "app/ports/Events.h"
#include "app/campaign/screens/AddCountNormalPanel.h"
#include "app/campaign/screens/CampaignAwardScreens.h"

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
}

}  // namespace kh
