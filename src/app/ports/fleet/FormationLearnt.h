#pragma once

namespace kh::ports {

// A formation learnt in a battle, shown with the battle's results.
struct FormationLearnt {
    static constexpr const char* kPlace = "FormationLearnt";
    int formation = 0;
};

}  // namespace kh::ports
