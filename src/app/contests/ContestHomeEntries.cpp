// The home port's controls of the contests (app/ports/HomeEntries.h): the
// all-game ranking in the drawer and the rush-hour welfare button.
#include "app/base/SceneKit.h"
#include "app/contests/ContestModules.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/ports/HomeEntries.h"

namespace kh {

using namespace scenekit;

void addContestHomeEntries(ContestArea area) {
    switch (area) {
        case ContestArea::Arena:
            ports::addHomeEntries({
                {.key = "allGameRanking",
                 .open =
                     [] {
                         send([](SocketSender& ss) { ss.getGuildData(); });
                         send([](SocketSender& ss) { ss.GetRankList(14, 0); });
                         AllGameRankPanel::new_();
                     }},
            });
            return;
        case ContestArea::CrossServer:
            // The rush hour's welfare: shown while it runs, its claim behind the loading frame.
            ports::addHomeEntries({
                {.key = "rushHour",
                 .open =
                     [] {
                         LoadingFrame::instance().LoadingFrame_SetCallback_falg(3);
                         LoadingFrame::instance().LoadingFrame_NoImg_Show();
                         send([](SocketSender& ss) { ss.DceRushHourWelfareOp(1); });
                     }},
                {.key = "rushHourShown",
                 .visible = [] { return RushHourSystem::instance().welfare_state; },
                 .redraw = ports::HomeRedraw::EverySecond},
            });
            return;
        case ContestArea::Championship:
            return;
    }
}

}  // namespace kh
