// The home port's controls of the limited-time events (app/ports/HomeEntries.h):
// the exchange button, the month card and the floating cursor's gift.
#include "app/base/SceneKit.h"
#include "app/events/EventModules.h"
#include "app/events/screens/CursorGiftScreens.h"
#include "app/events/screens/RewardGiftScreens.h"
#include "app/requests/SocketSender.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/HomeEntries.h"

namespace kh {

using namespace scenekit;

void addEventHomeEntries() {
    ports::addHomeEntries({
        {.key = "exchange",
         .open =
             [] {
                 if (playerLevel() < 15) return levelToast(15);
                 NewDuiHuanPanel::open(0);
             }},
        // The month card: its tap also clears the card's notice mark.
        {.key = "monthCard",
         .open =
             [] {
                 send([](SocketSender& ss) { ss.HideMonthCard(0); });
                 if (auto* p = PlayerOptData::find()) p->setmonthcardtips(0);
                 MonthCardPanel::new_();
             }},
        {.key = "floatingCursor",
         .visible = [] { return ActivityCursorLibaoPanel::enabled(); },
         .redraw = ports::HomeRedraw::WhenAsked},
    });
}

}  // namespace kh
