/*
 * Sends the open and exchange requests behind a loading frame and turns their replies into stored
 * data, screen updates and toasts. The open reply is stored before the screen opens. The exchange
 * reply does not say which item was bought, as read here: the toast is built from windWord_, and
 * without it a success shows no toast.
 */
#include "app/events/BaoxiangDHSystem.h"

#include <string>

#include "app/base/replies/ReplyConventions.h"
#include "app/events/RechargeEventKit.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/requests/SocketSender.h"
#include "app/tables/TableEngine.h"

namespace kh {

void BaoxiangDHSystem::OpenPanel() {
    rechargekit::noImageFrame(3);
    if (auto* s = rechargekit::sender()) s->DceLuckBoxPointExchangeOpen();
}

// The count of one exchange is not the operation's: one exchange is asked
// for, and the reply's `num` says how many were made.
void BaoxiangDHSystem::DceLuckBoxPointExchange(int itemId) {
    rechargekit::noImageFrame(3);
    if (auto* s = rechargekit::sender()) s->DceLuckBoxPointExchange(itemId, 1);
}

void BaoxiangDHSystem::onOpen(const msg::DseLuckBoxPointExchangeOpen& pkg) {
    setDHData(pkg);
    BaoxiangDHPanel::open();
}

void BaoxiangDHSystem::onExchange(const msg::DseLuckBoxPointExchange& pkg) {
    if (pkg.sucess() == 0) {
        if (windWord_) {
            // The item id stands in as the name when the tables have none.
            std::string name = std::to_string(windWord_->first);
            const auto shown = library::DataTables::instance().displayItem(1, windWord_->first, 1);
            if (!shown.name.empty()) name = shown.name;
            // The total is the count per exchange times the exchanges made: a stored count of 5
            // and a num of 3 show " X 15". Widening to long long comes before the product, so it
            // cannot overflow int.
            reply::toast(reply::text("panel_DHtrade_wind_3", {name}) + " X " +
                         std::to_string(static_cast<long long>(windWord_->second) * pkg.num()));
        }
    } else if (pkg.sucess() >= 1 && pkg.sucess() <= 3) {
        reply::toastCode("panel_yy_activite_yy_show_word_", pkg.sucess());
    }
    // Runs after a failed exchange as well.
    BaoxiangDHPanel::refreshDaDUiHuan();
}

}  // namespace kh
