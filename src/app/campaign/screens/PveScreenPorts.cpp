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
    p.LeyteBayRankPanel.new_.bind([](const msg::DseRankList& pkg) { LeyteBayRankPanel::open(pkg); });
}

}  // namespace kh
