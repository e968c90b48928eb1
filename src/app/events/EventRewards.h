#pragma once
// The reward display as the events open it on what a claim, a draw or a
// purchase gave. One source opens the window for every event, so the events'
// sources do not compile the window's place.

namespace kh::msg {
class DropList;
}  // namespace kh::msg

namespace kh::eventrewards {

// The item-reward window on the drops, with the source number that names the
// event showing them. The drops are read while it opens.
void showDrops(const msg::DropList& drops, int source);

}  // namespace kh::eventrewards
