#pragma once
// A node of no size of its own (a card, a dialog's root) can take the
// touches over what it draws: marked with this number property (non-zero),
// its hit test is the box of its shown descendants as they stand at the
// touch (hidden ones left out, ones added later counted). A box that covers
// the whole screen takes no touch, so a size-less anchor spanning the screen
// never hides what lies below it.

namespace kh::engine {

inline constexpr const char* kHitOverDrawn = "hitOverDrawn";

}  // namespace kh::engine
