#pragma once
// Binds the names that the rune replies, the fleet screen's position choice
// and the dock card's rune mark call to the rune screens. Called by the
// module order once the fleet and equipment controllers are in the set.

namespace kh {

void bindRuneScreens();

}  // namespace kh
