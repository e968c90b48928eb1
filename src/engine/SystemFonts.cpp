/*
 * Loads fontconfig at run time and collects the font files it ranks for sans-serif. The
 * constructor binds the entry points, and the function then calls them in a fixed order:
 * configuration, pattern, substitutions, sort, reading the paths. What each step returns is freed
 * before the function ends, and a failure leaves an empty list with its reason in why, if given.
 */
#include "engine/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include "platform/SharedLibrary.h"

namespace kh::engine {

namespace {

struct Fontconfig {
    Fontconfig() {
        library.bind(init, "FcInitLoadConfigAndFonts");
        library.bind(configDestroy, "FcConfigDestroy");
        library.bind(nameParse, "FcNameParse");
        library.bind(substitute, "FcConfigSubstitute");
        library.bind(defaultSubstitute, "FcDefaultSubstitute");
        library.bind(sort, "FcFontSort");
        library.bind(patternGetString, "FcPatternGetString");
        library.bind(patternDestroy, "FcPatternDestroy");
        library.bind(fontSetDestroy, "FcFontSetDestroy");
        // Its caches and configuration outlive a search: it stays loaded.
        library.keep();
    }
    platform::SharedLibrary library{"libfontconfig.so.1"};
    // Default initialisers run before the constructor's body, so these nulls can't overwrite the
    // bound addresses.
    decltype(&FcInitLoadConfigAndFonts) init = nullptr;
    decltype(&FcConfigDestroy) configDestroy = nullptr;
    decltype(&FcNameParse) nameParse = nullptr;
    decltype(&FcConfigSubstitute) substitute = nullptr;
    decltype(&FcDefaultSubstitute) defaultSubstitute = nullptr;
    decltype(&FcFontSort) sort = nullptr;
    decltype(&FcPatternGetString) patternGetString = nullptr;
    decltype(&FcPatternDestroy) patternDestroy = nullptr;
    decltype(&FcFontSetDestroy) fontSetDestroy = nullptr;
};

}  // namespace

std::vector<std::string> systemFontFiles(std::string* why) {
    std::vector<std::string> files;
    Fontconfig fc;
    if (!fc.library.usable()) {
        if (why != nullptr) *why = fc.library.error();
        return files;
    }
    FcConfig* config = fc.init();
    if (config == nullptr) {
        if (why != nullptr) *why = "fontconfig: no configuration";
        return files;
    }
    if (FcPattern* pattern = fc.nameParse(reinterpret_cast<const FcChar8*>("sans-serif"))) {
        // FcFontSort expects a pattern that has been through both substitutions, the
        // configuration's rules first and then the defaults.
        fc.substitute(config, pattern, FcMatchPattern);
        fc.defaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        // FcTrue trims fonts that add no characters to those ranked before them.
        if (FcFontSet* set = fc.sort(config, pattern, FcTrue, nullptr, &result)) {
            for (int i = 0; i < set->nfont; ++i) {
                FcChar8* file = nullptr;
                // The path belongs to the font set, so it is copied into files before the set is
                // destroyed.
                if (fc.patternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
                    files.emplace_back(reinterpret_cast<const char*>(file));
            }
            fc.fontSetDestroy(set);
        }
        fc.patternDestroy(pattern);
    }
    fc.configDestroy(config);
    if (files.empty() && why != nullptr) *why = "fontconfig knows no font";
    return files;
}

}  // namespace kh::engine
