/*
 * Gathers the port bindings of the PvE screens in one call: most screen groups bring their own
 * bind function, while the cruise choice's close call is bound here directly.
 */
#include "app/ui/panel/pve/PveScreenPorts.h"

#include "app/ports/Pve.h"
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
    ports::pve().OceanCruiseChoosePanel.onCloseBtnClicked.bind([] { OceanCruiseChoosePanel::onCloseBtnClicked(); });
}

}  // namespace kh
