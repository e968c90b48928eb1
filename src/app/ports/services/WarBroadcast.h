#pragma once

#include <string>
#include <vector>

namespace kh::ports {

// A broadcast of a war whose screen is shown, for that war's report list
// (the camp war, the cross-server camp war, the guild war): its template
// id, parameters and the line it reads as.
struct WarBroadcast {
    static constexpr const char* kName = "WarBroadcast";
    enum class War { Camp, GlobalCamp, Guild };
    War war = War::Camp;
    int id = 0;
    std::vector<std::string> param;
    std::string line;
};

}  // namespace kh::ports
