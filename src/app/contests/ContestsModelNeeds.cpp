/*
 * Passes the models' two ranking-board calls straight to the panel's static functions, keeping no
 * state.
 */
#include "app/contests/ContestsModelNeeds.h"

#include "app/contests/screens/AllGameRankPanel.h"

namespace kh {

bool ContestsModelNeeds::getPanelIsOpen() { return AllGameRankPanel::getPanelIsOpen(); }
void ContestsModelNeeds::openRankList2() { AllGameRankPanel::openRankList2(); }

}  // namespace kh
