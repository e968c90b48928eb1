#include "app/ui/panel/pve/PveScreenPorts.h"

#include "app/scenes/SceneKit.h"
#include "app/ui/panel/bag/BagChestOpenPanel.h"
#include "app/ui/panel/pve/ActiveGamePanel.h"
#include "app/ui/panel/pve/DramaEncounterSweepScreens.h"
#include "app/ui/panel/pve/GoldIslandScreens.h"
#include "app/ui/panel/pve/OceanCruiseChoosePanel.h"
#include "app/ui/panel/pve/QuizScreens.h"

namespace kh {

void bindPveScreenPorts() {
    bindActiveGamePanel();
    bindGoldIslandScreens();
    bindQuizScreens();
    bindDramaEncounterSweepScreens();
    bindBagChestOpenPanel();
    if (ScenePorts::exists())
        ScenePorts::instance().bind("OceanCruiseChoosePanel.onCloseBtnClicked", [](const ScenePorts::Args&) -> long long {
            OceanCruiseChoosePanel::onCloseBtnClicked();
            return 0;
        });
}

}  // namespace kh
