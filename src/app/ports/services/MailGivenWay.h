#pragma once

namespace kh::ports {

// The mail screen gives way to another screen.
struct MailGivenWay {
    static constexpr const char* kPlace = "MailGivenWay";
};

}  // namespace kh::ports
