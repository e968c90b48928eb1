#pragma once

namespace kh::ports {

// A stored report's battle is replayed: the screens it was opened from give way.
struct StoredReportReplayed {
    static constexpr const char* kName = "StoredReportReplayed";
};

}  // namespace kh::ports
