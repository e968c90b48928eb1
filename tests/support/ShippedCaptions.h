#pragma once
// The English texts of the layouts' default captions, as the client ships
// them, put into the running Config_LocaleText: a world that loads the
// shipped screen texts loads these too, so that its screens show what an
// English player sees.

#include <fstream>
#include <initializer_list>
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

// The shipped English texts of the keys that begin with one of the prefixes,
// put into the running Config_LocaleText: a test that reads a toast or a
// label reads what an English player reads, without loading every text.
inline void loadShippedTexts(std::initializer_list<std::string> prefixes) {
    for (const char* file : {"localText.txt", "configLocalText.txt"}) {
        std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/" + file);
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            for (const auto& p : prefixes)
                if (line.compare(0, p.size(), p) == 0)
                    Config_LocaleText::instance().data[line.substr(0, tab)] = line.substr(tab + 1);
        }
    }
}

}  // namespace kh::test
