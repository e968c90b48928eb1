#pragma once
// Binds the medal fitting screen to the fitting controller, and redraws the
// open medal store screens (fitting, conversion, decomposition, restore,
// quality promotion) on every medal list.

namespace kh {

void bindMedalStoreScreens();
void refreshMedalStoreScreens();

}  // namespace kh
