#include "app/campaign/screens/PveScreenPorts.h"

#include "app/ports/Pve.h"
#include "app/campaign/screens/BagChestOpenPanel.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/campaign/screens/DramaEncounterSweepScreens.h"
#include "app/campaign/screens/GoldIslandScreens.h"
#include "app/campaign/screens/OceanCruiseChoosePanel.h"
#include "app/campaign/screens/QuizScreens.h"

namespace kh {

void bindPveScreenPorts() {
    bindActiveGamePanel();
    bindGoldIslandScreens();
    bindQuizScreens();
    bindDramaEncounterSweepScreens();
    bindBagChestOpenPanel();
    ports::pve().OceanCruiseChoosePanel.onCloseBtnClicked.bind([] { OceanCruiseChoosePanel::onCloseBtnClicked(); });
}

}  // namespace kh
