#pragma once
// A node of no size of its own (a card, a dialog's root) can take the
// touches over what it draws: marked with the number property
// `kHitOverDrawn`, its hit test is the box of its shown descendants as they
// stand at the touch (hidden ones left out, ones added later counted). The
// value says what the node is:
// - `kOverDrawnControl`: a control (a card, a row). A box that covers the
//   whole screen takes no touch, so a size-less anchor spanning the screen
//   never hides what lies below it; such a control would take nothing, so a
//   development build stops at its first touch, naming it, and a release
//   build logs it once. A tap-catcher meant to take the whole screen is given
//   a size, or marked as a blocker.
// - `kOverDrawnBlocker`: a blocker (a modal root, a full-screen tap-catcher):
//   the same box, the whole screen included.

#include "engine/Types.h"

namespace kh::engine {

class Node;

inline constexpr const char* kHitOverDrawn = "hitOverDrawn";
inline constexpr double kOverDrawnControl = 1;
inline constexpr double kOverDrawnBlocker = 2;

// The world box over which a node marked so takes touches now; false when it
// takes none (nothing of it shown, or a control's box covering the screen).
// Those who aim at such a node (a test's finger) ask this, not a box kept
// from earlier.
bool overDrawnTouchBox(const Node& n, Rect& box);

}  // namespace kh::engine
