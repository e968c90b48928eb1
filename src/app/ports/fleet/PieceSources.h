#pragma once

namespace kh::ports {

// The blueprint pieces' sources (the campaign's stage lists feed it).
struct PieceSources {
    static constexpr const char* kPlace = "PieceSources";
};

}  // namespace kh::ports
