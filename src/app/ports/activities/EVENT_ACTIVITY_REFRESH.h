#pragma once
// An activity claim's reply.

namespace kh::msg {
class DseActivity;
}  // namespace kh::msg

namespace kh::EventDefines {

struct EVENT_ACTIVITY_REFRESH {
    static constexpr const char* kName = "EVENT_ACTIVITY_REFRESH";
    const msg::DseActivity* pkg = nullptr;
};

}  // namespace kh::EventDefines
