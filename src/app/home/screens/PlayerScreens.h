#pragma once
// Binds the reply ports of the role, profile and base screens to the screens
// built here; the module order calls it once the ports and the panel stack
// exist.

namespace kh {

class ReplyPorts;
void bindPlayerScreens(ReplyPorts& ports);

}  // namespace kh
