#pragma once

namespace kh::ports {

// The server's verdict on a share claim (DseWechatShare): granted or not.
struct ShareClaimAnswered {
    static constexpr const char* kName = "ShareClaimAnswered";
    bool granted = false;
};

}  // namespace kh::ports
