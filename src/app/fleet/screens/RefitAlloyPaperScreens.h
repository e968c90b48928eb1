#pragma once
// Binds the ports that the replies, the controllers and the home port call
// on the refit, alloy and blueprint-source screens (and on the piece gift
// dialogs) to those screens. Called by the module order once the fleet and
// equipment controllers are in the set.

namespace kh {

void bindRefitAlloyPaperScreens();

}  // namespace kh
