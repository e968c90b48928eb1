#pragma once
// Binds the medal store screens (fitting, conversion, decomposition,
// restore, quality promotion, gift choices) and the fleet screen's medal
// side to the fitting controller, the medal replies' ports and the
// equipment's ports the bag and the jumps open them by.

namespace kh {

void bindMedalStoreScreens();

}  // namespace kh
