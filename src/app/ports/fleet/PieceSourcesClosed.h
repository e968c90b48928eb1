#pragma once

namespace kh::ports {

// A blueprint-source screen was closed without a stage chosen.
struct PieceSourcesClosed {
    static constexpr const char* kName = "PieceSourcesClosed";
};

}  // namespace kh::ports
