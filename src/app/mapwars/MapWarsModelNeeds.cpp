/*
 * Answers the models' two chat-mark requests by passing each to its own battle UI's static call.
 */
#include "app/mapwars/MapWarsModelNeeds.h"

#include "app/mapwars/CampBattleUI.h"
#include "app/mapwars/GlobalCampBattleUI.h"

namespace kh {

void MapWarsModelNeeds::showCampChatCanUse() { CampBattleUI::ShowChatCanUse(); }
void MapWarsModelNeeds::showGlobalCampChatCanUse() { GlobalCampBattleUI::ShowChatCanUse(); }

}  // namespace kh
