#pragma once
// The English texts of the layouts' default captions, as the client ships
// them, put into the running Config_LocaleText: a world that loads the
// shipped screen texts loads these too, so that its screens show what an
// English player sees.

#include <fstream>
#include <string>

#include "TestPaths.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh::test {

inline void loadShippedCaptions() {
    std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/captionLocalText.txt");
    for (std::string line; std::getline(in, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            Config_LocaleText::instance().data[line.substr(0, tab)] = line.substr(tab + 1);
}

}  // namespace kh::test
