#pragma once

namespace kh::ports {

// The plane stages are being entered: the aircraft lists they show are asked
// for before the stages' own data.
struct PlaneStagesEntered {
    static constexpr const char* kName = "PlaneStagesEntered";
};

}  // namespace kh::ports
