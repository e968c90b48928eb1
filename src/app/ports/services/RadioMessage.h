#pragma once

#include <map>
#include <string>
#include <vector>

namespace kh::ports {

// A broadcast as the home marquee draws it.
struct RadioMessage {
    int id = 0;                             // the template's id (0: none)
    int type = 0;
    std::vector<std::string> content;       // tokens (type 2) or the text itself (one entry)
    std::map<int, std::string> color;       // type 2: colour by parameter number; else [0]
    std::map<int, std::string> pkgParam;    // type 2: text by parameter number
    std::vector<std::string> param;         // the broadcast's parameters
};

}  // namespace kh::ports
