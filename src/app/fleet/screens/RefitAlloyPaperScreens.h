#pragma once
// Binds the ports that the replies, the controllers and the home port call
// on the refit and alloy screens to those screens. Called by the module order once the fleet and
// equipment controllers are in the set.

namespace kh {

void bindRefitAlloyPaperScreens();

}  // namespace kh
