#pragma once
// The campaign map shows an area.

namespace kh::EventDefines {

struct MAINWORLD_SHOW_CAMPAIGN {
    static constexpr const char* kName = "MAINWORLD_SHOW_CAMPAIGN";
    int area = 0;
};

}  // namespace kh::EventDefines
