#include "app/campaign/screens/PveScreenPorts.h"

#include "app/ports/Pve.h"
#include "app/campaign/screens/BagChestOpenPanel.h"
#include "app/campaign/screens/ChallengeShipPanel.h"
#include "app/campaign/screens/FleetRaidScreens.h"
#include "app/campaign/screens/GuardScreens.h"
#include "app/campaign/screens/OceanCruiseScreens.h"
#include "app/campaign/screens/OffshoreExerciseScreens.h"
#include "app/campaign/screens/ZonghengScreens.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/PveHubCards.h"
#include "app/campaign/screens/DramaEncounterSweepScreens.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/OceanCruiseChoosePanel.h"
#include "app/campaign/screens/QuizScreens.h"
#include "app/campaign/screens/LeytebayScreens.h"

namespace kh {

void bindPveScreenPorts() {
    bindActiveGamePanel();
    bindPveHubEntries();
    bindGoldIslandScreens();
    bindQuizScreens();
    bindDramaEncounterSweepScreens();
    bindBagChestOpenPanel();
    auto& p = ports::pve();
    p.OceanCruiseChoosePanel.onCloseBtnClicked.bind([] { OceanCruiseChoosePanel::onCloseBtnClicked(); });
    // The mode screens a battle of the mode closes when its scene comes in.
    p.GuardPiratePanel.onCloseBtnClicked.bind([] { GuardPiratePanel::close(); });
    p.GuardOilFieldPanel.onCloseBtnClicked.bind([] { GuardOilFieldPanel::close(); });
    p.GuardZonghengFight.closeCurWindow.bind([] { GuardZonghengFight::close(); });
    p.GuardZonghengPanel.closeCurWindow.bind([] { GuardZonghengPanel::close(); });
    p.OffshoreExercisePanel.close.bind([] { OffshoreExercisePanel::close(); });
    p.OceanIslandPanel.onCloseBtnClicked.bind([] { OceanIslandPanel::close(); });
    p.OceanCruisePanel.onCloseBtnClicked.bind([] { OceanCruisePanel::close(); });
    p.FleetRaidPanel.close.bind([] { FleetRaidPanel::close(); });
    p.ChallengeShipPanel.close.bind([] { ChallengeShipPanel::close(); });
    p.LeyteBayRankPanel.new_.bind([](const msg::DseRankList& pkg) { LeyteBayRankPanel::open(pkg); });
    // The island screen's player list is the dialog over the islands that a gold-island battle closes.
    p.GuardGoldIslandFightPanel.closeCurPanel.bind([] { GoldIslandPlayerListPanel::close(); });
}

}  // namespace kh
