#pragma once
// The combat-mode hub's two lists, which its cards (HubCards.h) and the
// places and jumps that open the hub at one of them name.

namespace kh::ports {

enum class HubList { Pve, Versus };

}  // namespace kh::ports
