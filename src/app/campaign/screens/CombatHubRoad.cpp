#include "app/campaign/screens/CombatHubRoad.h"

#include "app/base/SceneKit.h"
#include "app/campaign/DramaEncounterSystem.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/ports/Contests.h"
#include "app/ports/contests/CombatHubOverContests.h"
#include "app/ports/HubCards.h"
#include "app/ports/JumpTargets.h"
#include "platform/Places.h"
#include "app/ports/HubList.h"
#include "app/requests/SocketSender.h"

namespace kh {

namespace {

// The arena's entry reply opens the hub; with `everyContest` the other
// contests' data replies do too.
void hubOnArenaReply(bool everyContest) { places::open(ports::CombatHubOverContests{.everyContest = everyContest}); }

}  // namespace

void requestCombatHub(bool pve) {
    using scenekit::send;
    ActiveGamePanel::isPVE = pve;
    hubOnArenaReply(true);
    // The modes of the list whose data replies open the hub arm them.
    const auto list = pve ? ports::HubList::Pve : ports::HubList::Versus;
    for (const auto& card : ports::hubCards())
        if (card.list == list && card.opensOnReply) card.opensOnReply();
    const int plot = DramaEncounterSystem::instance().getCurPolt();
    send([plot](SocketSender& ss) { ss.PlotCopyWarOpen(plot); });
    send([](SocketSender& ss) { ss.getShipList(); });
    send([](SocketSender& ss) { ss.getSoliderList(); });
    if (!pve) send([](SocketSender& ss) { ss.GoldIslandOpen(2, 1, true); });
    send([](SocketSender& ss) { ss.enterCampaign(3, 0); });
    send([](SocketSender& ss) { ss.enterArena(); });
    // Without the arena controller no arena reply opens the hub: open it here.
    if (!ports::Contests::bound()) ActiveGamePanel::open();
}

void requestHubOverArena(std::optional<bool> pve, int link) {
    using scenekit::send;
    if (pve) ActiveGamePanel::isPVE = *pve;
    if (link != 0) ports::armHubLink(link);
    hubOnArenaReply(false);
    send([](SocketSender& ss) { ss.GoldIslandOpen(2, 1, true); });
    send([](SocketSender& ss) { ss.enterCampaign(3, 0); });
    send([](SocketSender& ss) { ss.enterArena(); });
}

}  // namespace kh
