#pragma once

namespace kh::ports {

// The activity hub has taken the state reply of an event screen it opens
// from the activity bar (Reply: the salute's, hero paean's, seize the
// beach's, the alloy activity's, Valentine's Day's data, the red envelopes'
// list, the activity data the cursor gift asked for, the captain exchange's
// trade list): `asked` when the bar
// asked for the screen, which then opens; otherwise an open screen redraws.
template <class Reply>
struct HubReplyTaken {
    static constexpr const char* kName = "HubReplyTaken";
    const Reply* pkg = nullptr;
    bool asked = false;
};

}  // namespace kh::ports
