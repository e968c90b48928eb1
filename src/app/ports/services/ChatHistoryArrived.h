#pragma once

namespace kh::ports {

// The chat history has arrived: the home port's chat feed may be built.
struct ChatHistoryArrived {
    static constexpr const char* kName = "ChatHistoryArrived";
};

}  // namespace kh::ports
