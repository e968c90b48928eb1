#pragma once
// The texts files of the localisation folder, in the order Config_LocaleText
// loads them (a later file wins for a key in more than one):
// "captionLocalText.txt" holds the English of the layouts' default captions,
// keyed by the caption as the layout writes it, so that a label a screen
// leaves as it stands reads in English; then the screens' own texts and the
// texts of the data tables.

#include <array>

namespace kh {

inline constexpr std::array<const char*, 3> kLocaleTextFiles = {"captionLocalText.txt", "localText.txt",
                                                                "configLocalText.txt"};

}  // namespace kh
