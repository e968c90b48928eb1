#pragma once

namespace kh::ports {

// The guild transport's state was kept anew from the server's reply: `cmd`
// the operation it answers, `res` non-zero when refused (the lists and
// counters are kept all the same); `screenAsked` when the player asked for
// the port's screen, `popMessage` when the transport has a notice to show.
struct GuildTransportKept {
    static constexpr const char* kName = "GuildTransportKept";
    int cmd = 0, res = 0;
    bool screenAsked = false, popMessage = false;
};

}  // namespace kh::ports
