#pragma once

namespace kh::ports {

// The atlas notices kept while a battle ran, shown at its end (with the
// battle's power) and dropped; nothing when none were kept.
struct KeptAtlasNotices {
    static constexpr const char* kPlace = "KeptAtlasNotices";
    long long power = 0;
};

}  // namespace kh::ports
