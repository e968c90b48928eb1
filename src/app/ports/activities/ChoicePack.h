#pragma once

namespace kh::ports {

// The bag's two choice packs (item type 7): the 98 pack lets the player
// choose one of two rewards, the 328 pack one of three. The place opens the
// screen of the pack the item is (the 98 pack's asked first) and answers
// whether one did; the bag then uses any other item as it is.
struct ChoicePack {
    static constexpr const char* kPlace = "ChoicePack";
    using Answer = bool;
    int itemId = 0;
};

}  // namespace kh::ports
