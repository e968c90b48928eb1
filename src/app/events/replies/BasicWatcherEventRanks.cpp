// The events' rank lists: one message (DseRankList) serves the rankings of
// many features, each taking the types that are its own; the events' are the
// treasure hunt's (5), the limited warship's (6), the limited captain's (9),
// the power contest's (16) and Riraru's (18). The campaign's listener ends
// the wait of every rank list.

#include "app/base/replies/BasicWatcher.h"
#include "app/events/ActivityPowerContestSystem.h"
#include "app/events/TokenDrawSystems.h"
#include "app/events/screens/BoardScreens.h"
#include "app/events/screens/LimitCaptainScreens.h"
#include "arena.pb.h"

namespace kh::replies {

void registerEventRanks(BasicWatcher& t) {
    t.on<msg::DseRankList>([](msg::DseRankList& pkg) {
        switch (pkg.type()) {
            case 5:
                TanbaoSystem::instance().onRankList(pkg);
                break;
            case 6:
                XianshizhanjianSystem::instance().onRankList(pkg);
                break;
            case 9: LimitCaptainPanel::setRankData(pkg); break;
            case 16:
                ActivityPowerContestSystem::instance().OpenPanel(pkg);
                break;
            case 18: ActivityRiraruRankPanel::open(pkg); break;
            default: break;
        }
    });
}

}  // namespace kh::replies
