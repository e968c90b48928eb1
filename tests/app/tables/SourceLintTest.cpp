// Lints of the client's sources against the shipped data: every text key the
// code hands to a localisation lookup as a literal has its text, no shipped
// text is a stand-in for a missing name, and every table the code reads has
// a sample file. A failure names the file and line of the use.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/tables/TableRegistry.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "platform/Files.h"
#include "TestPaths.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(kh::test::sourceDir());
const fs::path kLocale = kSource / "res/normal/localization/en";

std::string readText(const fs::path& p) {
    auto bytes = kh::platform::Files::readFile(p);
    return bytes ? *bytes : std::string{};
}

// The text with its comments blanked out (line breaks kept, so offsets and
// line numbers stay those of the file); string and character literals stay.
std::string withoutComments(const std::string& s) {
    std::string out = s;
    std::size_t i = 0;
    while (i < out.size()) {
        char c = out[i];
        if (c == '"' || c == '\'') {
            // A raw string is taken whole.
            if (c == '"' && i > 0 && out[i - 1] == 'R') {
                std::size_t open = out.find('(', i);
                std::string close = ")" + out.substr(i + 1, open - i - 1) + "\"";
                std::size_t end = out.find(close, open);
                i = end == std::string::npos ? out.size() : end + close.size();
                continue;
            }
            ++i;
            while (i < out.size() && out[i] != c && out[i] != '\n') i += out[i] == '\\' ? 2 : 1;
            ++i;
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '/') {
            while (i < out.size() && out[i] != '\n') out[i++] = ' ';
        } else if (c == '/' && i + 1 < out.size() && out[i + 1] == '*') {
            std::size_t end = out.find("*/", i + 2);
            end = end == std::string::npos ? out.size() : end + 2;
            for (; i < end; ++i)
                if (out[i] != '\n') out[i] = ' ';
        } else {
            ++i;
        }
    }
    return out;
}

struct SourceFile {
    std::string path;  // from the source folder
    std::string code;  // comments blanked out
    int lineOf(std::size_t offset) const {
        return 1 + static_cast<int>(std::count(code.begin(), code.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
    }
};

// Every source of the client's application layer.
const std::vector<SourceFile>& appSources() {
    static const std::vector<SourceFile> files = [] {
        std::vector<SourceFile> out;
        for (const auto& e : fs::recursive_directory_iterator(kSource / "src/app")) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            out.push_back({fs::relative(e.path(), kSource).generic_string(), withoutComments(readText(e.path()))});
        }
        std::sort(out.begin(), out.end(), [](const SourceFile& a, const SourceFile& b) { return a.path < b.path; });
        return out;
    }();
    return files;
}

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The top-level arguments of the call whose "(" is at `open`, as written.
std::vector<std::string> callArguments(const std::string& code, std::size_t open) {
    std::vector<std::string> args;
    std::string cur;
    int depth = 0;
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        char c = code[i];
        if (c == '"' || c == '\'') {
            std::size_t j = i + 1;
            while (j < code.size() && code[j] != c) j += code[j] == '\\' ? 2 : 1;
            cur.append(code, i, j + 1 - i);
            i = j;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') ++depth;
        if (c == ')' || c == '}' || c == ']') {
            if (depth == 0) {
                args.push_back(cur);
                return args;
            }
            --depth;
        }
        if (c == ',' && depth == 0) {
            args.push_back(cur);
            cur.clear();
            continue;
        }
        cur.push_back(c);
    }
    return {};
}

std::string trimmed(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b + 1 - a);
}

// The literal keys an argument names: a single string literal, or both
// branches of a condition whose branches are literals. Anything else (a
// variable, a key built from pieces) names none.
std::vector<std::string> literalKeys(const std::string& arg) {
    static const std::regex single(R"re(^"([^"\\]*)"$)re");
    static const std::regex choice(R"re(^[^"?]*\?\s*"([^"\\]*)"\s*:\s*"([^"\\]*)"$)re");
    const std::string a = trimmed(arg);
    std::smatch m;
    if (std::regex_match(a, m, single)) return {m[1]};
    if (std::regex_match(a, m, choice)) return {m[1], m[2]};
    return {};
}

// Each entry of the two text files, after their two header lines: the file,
// its line number, the key and the text.
template <class F>
void forEachShippedText(F&& f) {
    for (const char* file : kh::kLocaleTextFiles) {
        const std::string text = readText(kLocale / file);
        std::size_t at = 0;
        int n = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(at, end - at);
            const std::size_t tab = line.find('\t');
            if (++n > 2 && tab != std::string::npos) {
                std::string value = line.substr(tab + 1);
                if (!value.empty() && value.back() == '\r') value.pop_back();
                f(file, n, line.substr(0, tab), value);
            }
            at = end + 1;
        }
    }
}

std::set<std::string, std::less<>> shippedKeys() {
    std::set<std::string, std::less<>> keys;
    forEachShippedText([&](const char*, int, const std::string& key, const std::string&) { keys.insert(key); });
    return keys;
}

// The lookups that take a text key, and which of their arguments are keys.
// Calls of another type's member of the same name (`entry.text("name")`)
// and the toast that shows a finished text are not lookups.
struct Lookup {
    const char* name;
    std::vector<int> keyArgs;
    bool member = false;  // also a lookup when called as a member
};
const Lookup kLookups[] = {
    {"lang", {0}, true},     {"text", {0}},        {"langText", {0}},  {"numText", {0}},
    {"toast", {0}},          {"toastText", {0}},   {"loginToast", {0}}, {"upgradeText", {0}},
    {"talentDone", {0}},     {"openAlert", {1, 2}}, {"buttons", {1, 2}}, {"countLine", {0, 2}},
    {"byLevel", {1}},
};
const std::set<std::string> kNotLookups = {"scenekit::toast"};

struct KeyUse {
    std::string where;  // file:line
    std::string key;
};

// The calls of `name` in `code`: each with the offset of its name, where its
// qualifier begins (`reply::` in front), whether it is a member's
// (`x.name(`), and its arguments as written.
struct Call {
    std::size_t at, from;
    bool member;
    std::vector<std::string> args;
};
std::vector<Call> callsOf(const std::string& code, const std::string& name) {
    std::vector<Call> out;
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at > 0 && identChar(code[at - 1])) || (end < code.size() && identChar(code[end]))) continue;
        std::size_t open = end;
        while (open < code.size() && code[open] == ' ') ++open;
        if (open >= code.size() || code[open] != '(') continue;
        std::size_t q = at;
        while (q >= 2 && code[q - 1] == ':' && code[q - 2] == ':') {
            q -= 2;
            while (q > 0 && identChar(code[q - 1])) --q;
        }
        const bool member = (q >= 1 && code[q - 1] == '.') || (q >= 2 && code[q - 1] == '>' && code[q - 2] == '-');
        out.push_back({at, q, member, callArguments(code, open)});
    }
    return out;
}

// The calls of a lookup that take a text key: not another type's member of
// the same name, nor the toast that shows a finished text.
std::vector<Call> lookupCalls(const std::string& code, const Lookup& l) {
    std::vector<Call> out;
    for (auto& c : callsOf(code, l.name)) {
        if (c.member && !l.member) continue;
        if (kNotLookups.count(code.substr(c.from, c.at + std::strlen(l.name) - c.from))) continue;
        out.push_back(std::move(c));
    }
    return out;
}

// A helper of a file (a lambda or a function defined there) that hands one
// of its text parameters on as a key to a lookup, or as a key's prefix to a
// composition: its name, that argument, and which of the two it does. The
// keys its callers give it are the keys of the lookup or the composition
// (a list's items named by `add(id, "key", ...)`).
struct KeyHelper {
    std::string name;
    std::size_t arg = 0;
    bool composes = false;
    // A composition that reads the family's general text for a code without
    // a text of its own (toastCode, codeText).
    bool fallsBack = false;
};

// The last identifier of a parameter ("const char* key" gives "key") when its
// type holds text, else "".
std::string textParameterName(const std::string& param) {
    static const std::regex textType(R"re(\bchar\s*\*|\bstring_view\b|\bstd::string\b)re");
    std::string p = trimmed(param.substr(0, param.find('=')));
    if (!std::regex_search(p, textType)) return {};
    std::size_t e = p.size();
    while (e > 0 && !identChar(p[e - 1])) --e;
    std::size_t b = e;
    while (b > 0 && identChar(p[b - 1])) --b;
    return p.substr(b, e - b);
}

std::vector<KeyHelper> keyHelpers(const std::string& code, std::set<std::string>* defined = nullptr);

// Whether `body` hands the parameter `param` to a lookup as its key (false:
// to a composition as its prefix), if it does either.
std::optional<bool> handsOnAsKey(const std::string& body, const std::string& param);
// Whether `body` hands the parameter `param` as the prefix to a composition
// that falls back on the family's general text.
bool handsOnToFallBack(const std::string& body, const std::string& param);

// The helpers `code` defines; `defined` gets the names of every lambda and
// function it defines, key helpers or not.
std::vector<KeyHelper> keyHelpers(const std::string& code, std::set<std::string>* defined) {
    static const std::regex lambda(R"re(\b([A-Za-z_]\w*)\s*=\s*\[[^\]]*\]\s*\()re");
    static const std::regex function(R"re(\b([A-Za-z_]\w*)\s*\()re");
    static const std::set<std::string> keywords = {"if", "for", "while", "switch", "catch", "return", "sizeof"};
    std::vector<KeyHelper> out;
    auto look = [&](const std::string& name, std::size_t open) {
        // A definition of a lookup or a composition itself is scanned as one.
        const bool scanned = std::any_of(std::begin(kLookups), std::end(kLookups), [&name](const Lookup& l) { return name == l.name; }) ||
                             name == "toastCode" || name == "codeKey" || name == "codeText";
        const auto params = callArguments(code, open);
        // The body: the first "{" after the parameters, unless a ";" comes first (a declaration or a call).
        std::size_t close = open, depth = 0;
        for (; close < code.size(); ++close) {
            if (code[close] == '(') ++depth;
            if (code[close] == ')' && --depth == 0) break;
        }
        const std::size_t brace = code.find_first_of("{;", close);
        if (brace == std::string::npos || code[brace] != '{') return;
        const std::string between = code.substr(close + 1, brace - close - 1);
        static const std::regex head(R"re(^\s*(const\s*)?(noexcept\s*)?(mutable\s*)?(->\s*[\w:<>*& ]+)?\s*$)re");
        if (!std::regex_match(between, head)) return;
        std::size_t end = brace + 1;
        for (int d = 1; end < code.size() && d > 0; ++end) d += code[end] == '{' ? 1 : code[end] == '}' ? -1 : 0;
        const std::string body = code.substr(brace, end - brace);
        if (defined) defined->insert(name);
        if (scanned) return;
        for (std::size_t i = 0; i < params.size(); ++i) {
            const std::string param = textParameterName(params[i]);
            if (param.empty()) continue;
            if (const auto key = handsOnAsKey(body, param)) out.push_back({name, i, !*key, !*key && handsOnToFallBack(body, param)});
        }
    };
    for (auto it = std::sregex_iterator(code.begin(), code.end(), lambda); it != std::sregex_iterator(); ++it)
        look((*it)[1], static_cast<std::size_t>(it->position(0) + it->length(0)) - 1);
    for (auto it = std::sregex_iterator(code.begin(), code.end(), function); it != std::sregex_iterator(); ++it) {
        const std::string name = (*it)[1];
        if (keywords.count(name)) continue;
        look(name, static_cast<std::size_t>(it->position(0) + it->length(0)) - 1);
    }
    return out;
}

// The helpers a file may call: its own, and those the headers define (a
// header's helper serves every file that includes it, unless the file
// defines one of that name itself).
std::vector<KeyHelper> helpersFor(const std::string& code) {
    static const std::vector<KeyHelper> fromHeaders = [] {
        std::vector<KeyHelper> out;
        for (const auto& f : appSources())
            if (f.path.size() > 2 && f.path.compare(f.path.size() - 2, 2, ".h") == 0)
                for (auto& h : keyHelpers(f.code)) out.push_back(std::move(h));
        return out;
    }();
    std::set<std::string> own;
    std::vector<KeyHelper> out = keyHelpers(code, &own);
    for (const auto& h : fromHeaders)
        if (!own.count(h.name) && std::none_of(out.begin(), out.end(), [&h](const KeyHelper& o) {
                return o.name == h.name && o.arg == h.arg && o.composes == h.composes && o.fallsBack == h.fallsBack;
            }))
            out.push_back(h);
    return out;
}


std::vector<KeyUse> literalKeyUses(const SourceFile& f) {
    std::vector<KeyUse> uses;
    {
        const std::string& code = f.code;
        for (const auto& l : kLookups)
            for (const auto& c : lookupCalls(code, l))
                for (int k : l.keyArgs) {
                    if (k >= static_cast<int>(c.args.size())) continue;
                    for (const auto& key : literalKeys(c.args[static_cast<std::size_t>(k)]))
                        if (!key.empty()) uses.push_back({f.path + ":" + std::to_string(f.lineOf(c.at)), key});
                }
        // The file's helpers that look up a key they are given.
        for (const auto& h : helpersFor(code)) {
            if (h.composes) continue;
            for (const auto& c : callsOf(code, h.name)) {
                if (c.member || h.arg >= c.args.size()) continue;
                for (const auto& key : literalKeys(c.args[h.arg]))
                    if (!key.empty()) uses.push_back({f.path + ":" + std::to_string(f.lineOf(c.at)), key});
            }
        }
    }
    return uses;
}

std::optional<bool> handsOnAsKey(const std::string& body, const std::string& param) {
    for (const auto& l : kLookups)
        for (const auto& c : lookupCalls(body, l))
            for (int k : l.keyArgs)
                if (k < static_cast<int>(c.args.size()) && trimmed(c.args[static_cast<std::size_t>(k)]) == param) return true;
    for (const char* composer : {"toastCode", "codeKey", "codeText"})
        for (const auto& c : callsOf(body, composer))
            if (!c.member && !c.args.empty() && trimmed(c.args[0]) == param) return false;
    const std::regex plus("\\b" + param + R"re(\s*\+\s*std::to_string\s*\()re");
    if (std::regex_search(body, plus)) return false;
    return std::nullopt;
}

bool handsOnToFallBack(const std::string& body, const std::string& param) {
    for (const char* composer : {"toastCode", "codeText"})
        for (const auto& c : callsOf(body, composer))
            if (!c.member && !c.args.empty() && trimmed(c.args[0]) == param) return true;
    return false;
}

TEST(SourceLint, EveryLiteralTextKeyHasItsShippedText) {
    const auto keys = shippedKeys();
    ASSERT_GT(keys.size(), 1000u);
    std::size_t found = 0;
    for (const auto& f : appSources()) {
        for (const auto& u : literalKeyUses(f)) {
            ++found;
            // An image's name looked up as a key: a text may name another image, else the shipped one shows.
            if (u.key.ends_with(".png")) continue;
            if (!keys.count(u.key)) ADD_FAILURE() << u.where << ": no shipped text for \"" << u.key << "\"";
        }
    }
    EXPECT_GT(found, 500u) << "the scan finds the lookups";
}

// The scan itself: what counts as a literal key and what does not.
TEST(SourceLint, TheScanTakesLiteralKeysOfLookupsOnly) {
    struct Case {
        const char* code;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {R"(x = text("panel_a");)", {"panel_a"}},
        {R"(reply::toast("panel_b", {1});)", {"panel_b"}},
        {R"(t.lang(ok ? "panel_c" : "panel_d");)", {"panel_c", "panel_d"}},
        {R"(openAlert(text, "alert_ok", "", fn);)", {"alert_ok"}},
        {R"(e.text("name"); scenekit::toast("shown as it is");)", {}},
        {R"(text("prefix_" + n); text(key); mytext("panel_e");)", {}},
        {"// text(\"in_a_comment\")\n/* toast(\"in_a_block\") */", {}},
        // A helper that looks its argument up: its callers name the keys.
        {"auto add = [](int id, const char* key) { list[id] = scenekit::text(key); };\nadd(1, \"panel_g\"); add(2, name);",
         {"panel_g"}},
        {"std::string named(const std::string& key) { return reply::text(key); }\nx = named(\"panel_h\");", {"panel_h"}},
        // A helper that shows its argument as it is, or sets a node's name, names no key.
        {"auto show = [](const char* s) { scenekit::toast(s); }; show(\"shown as it is\");", {}},
        {"auto hide = [root](const char* name) { root->getChild(name)->setVisible(false); }; hide(\"btn_a\");", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> found;
        for (const auto& u : literalKeyUses({"case.cpp", withoutComments(c.code)})) found.push_back(u.key);
        std::sort(found.begin(), found.end());
        auto want = c.keys;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(found, want) << c.code;
    }
}

// A table row whose localised name was never written shows as
// "<Class> <field> <id>".
TEST(SourceLint, NoShippedTextIsAStandInName) {
    static const std::regex standIn(R"(^\w+(DataLib|Lib|Data) \w+ -?\d+$)");
    forEachShippedText([](const char* file, int line, const std::string& key, const std::string& text) {
        EXPECT_FALSE(std::regex_match(text, standIn)) << file << ":" << line << ": " << key << " " << text;
    });
}

// Every table class the application code names is one a screen, a
// controller or a reply reads; each has its sample file.
TEST(SourceLint, EveryTableTheCodeReadsShipsASampleFile) {
    std::map<std::string, std::string, std::less<>> files;
    for (const auto& t : kh::library::allTables().tables()) files.emplace(t.className, t.file);
    ASSERT_GT(files.size(), 100u);
    std::set<std::string> reported;
    for (const auto& f : appSources()) {
        if (f.path.rfind("src/app/tables/", 0) == 0) continue;  // the table classes themselves
        const std::string& code = f.code;
        for (std::size_t i = 0; i < code.size();) {
            if (!identChar(code[i]) || (i > 0 && identChar(code[i - 1]))) {
                ++i;
                continue;
            }
            std::size_t j = i;
            while (j < code.size() && identChar(code[j])) ++j;
            auto it = files.find(std::string_view(code).substr(i, j - i));
            if (it != files.end() && !reported.count(it->first) && !fs::exists(kSource / "res/config" / it->second)) {
                reported.insert(it->first);
                ADD_FAILURE() << f.path << ":" << f.lineOf(i) << ": " << it->first << " reads \"config/" << it->second
                              << "\", which is not shipped";
            }
            i = j;
        }
    }
}

}  // namespace

namespace {

// A layout caption written as a text key shows the key's text; one whose key
// is not shipped would show the key itself.
TEST(SourceLint, EveryLayoutCaptionWrittenAsAKeyHasItsShippedText) {
    const auto keys = shippedKeys();
    static const std::regex caption(R"re(\btext\s*=\s*"([A-Za-z][A-Za-z0-9]*_[A-Za-z0-9_]*)")re");
    int found = 0;
    for (const auto& e : fs::recursive_directory_iterator(kSource / "res/normal/layout")) {
        if (!e.is_regular_file() || e.path().extension() != ".lua") continue;
        const std::string text = readText(e.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), caption); it != std::sregex_iterator(); ++it) {
            ++found;
            const auto line = 1 + std::count(text.begin(), text.begin() + it->position(0), '\n');
            EXPECT_TRUE(keys.count((*it)[1].str())) << fs::relative(e.path(), kSource).generic_string() << ":" << line
                                                    << ": no shipped text for \"" << (*it)[1] << "\"";
        }
    }
    EXPECT_GT(found, 0);
}

}  // namespace

namespace {

// A key the code composes from a literal prefix and a value: the prefix, the
// file and line, and the values a range guard beside it allows ("code >= 1 &&
// code <= 22" on its line or the two before, on the very value composed), if any.
struct ComposedUse {
    std::string prefix;
    std::string where;
    std::vector<long long> guarded;
    // Composed by toastCode or codeText (or a helper of theirs): a code without
    // a text of its own reads the family's general text.
    bool fallsBack = false;
};

// The calls that take a key prefix and a code, and the literal prefix followed
// by `+ std::to_string(`.
std::vector<ComposedUse> composedKeyUses(const SourceFile& f) {
    static const std::regex call(R"re(\b(?:toastCode|codeKey|codeText)\s*\(\s*"([A-Za-z][A-Za-z0-9_]*)")re");
    static const std::regex plus(R"re("([A-Za-z][A-Za-z0-9_]*)"\s*\+\s*std::to_string\s*\()re");
    static const std::regex guard(R"re(([A-Za-z_][A-Za-z0-9_.()]*)\s*>=\s*(\d+)\s*&&\s*\1\s*<=\s*(\d+))re");
    std::vector<ComposedUse> uses;
    const std::string& code = f.code;
    for (const auto* re : {&call, &plus}) {
        for (auto it = std::sregex_iterator(code.begin(), code.end(), *re); it != std::sregex_iterator(); ++it) {
            const auto at = static_cast<std::size_t>(it->position(0));
            // The value composed: the call's second argument, or what to_string takes.
            const auto open = re == &call ? code.find('(', at) : at + static_cast<std::size_t>(it->length(0)) - 1;
            const auto args = callArguments(code, open);
            const std::string value = trimmed(re == &call ? (args.size() > 1 ? args[1] : "") : (args.empty() ? "" : args[0]));
            // A file name built the same way ("tutorial_" + n + ".png") is no text key.
            static const std::regex fileName(R"re(^[^\n]*?\)\s*\+\s*"\.)re");
            const auto lineEnd = code.find('\n', at);
            if (re == &plus && std::regex_search(code.substr(open, lineEnd - open), fileName)) continue;
            // The guard: from the start of the line two lines up to the use.
            std::size_t from = at;
            for (int lines = 0; lines < 3 && from > 0; ++lines) {
                from = code.rfind('\n', from - 1);
                if (from == std::string::npos) {
                    from = 0;
                    break;
                }
            }
            const std::string before = code.substr(from, at - from);
            std::vector<long long> guarded;
            std::smatch g;
            if (std::regex_search(before, g, guard) && g[1] == value)
                for (long long v = std::stoll(g[2]); v <= std::stoll(g[3]) && v - std::stoll(g[2]) < 1000; ++v)
                    guarded.push_back(v);
            // A prefix built from pieces ("..._" + kind + "_") is a family of families: its
            // general texts are those of each piece, which the scan cannot name.
            const bool wholePrefix = re == &call && !args.empty() && trimmed(args[0]) == "\"" + (*it)[1].str() + "\"";
            const bool fallsBack = wholePrefix && code.compare(at, std::strlen("codeKey"), "codeKey") != 0;
            uses.push_back({(*it)[1], f.path + ":" + std::to_string(f.lineOf(at)), guarded, fallsBack});
        }
    }
    // A composition choosing between two literal prefixes ("c ? "a_" : "b_"").
    for (const char* composer : {"toastCode", "codeKey", "codeText"})
        for (const auto& c : callsOf(code, composer)) {
            if (c.member || c.args.empty() || trimmed(c.args[0]).front() == '"') continue;
            for (const auto& prefix : literalKeys(c.args[0]))
                if (!prefix.empty())
                    uses.push_back({prefix, f.path + ":" + std::to_string(f.lineOf(c.at)), {}, std::strcmp(composer, "codeKey") != 0});
        }
    // The file's helpers that compose a key from a prefix they are given.
    for (const auto& h : helpersFor(code)) {
        if (!h.composes) continue;
        for (const auto& c : callsOf(code, h.name)) {
            if (c.member || h.arg >= c.args.size()) continue;
            for (const auto& prefix : literalKeys(c.args[h.arg]))
                if (!prefix.empty()) uses.push_back({prefix, f.path + ":" + std::to_string(f.lineOf(c.at)), {}, h.fallsBack});
        }
    }
    return uses;
}

// Each "prefix<TAB>rest" line of a list of the lint's data folder (comments
// and blank lines left out).
template <class F>
void forEachListedPrefix(const char* file, F&& f) {
    const std::string text = readText(kSource / "tests/app/tables/data" / file);
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const auto tab = line.find('\t');
        if (line.empty() || line[0] == '#' || tab == std::string::npos) continue;
        f(line.substr(0, tab), line.substr(tab + 1));
    }
}

// The values of composed_text_keys.txt by prefix.
std::map<std::string, std::vector<long long>> listedComposedValues() {
    std::map<std::string, std::vector<long long>> out;
    forEachListedPrefix("composed_text_keys.txt", [&out](const std::string& prefix, const std::string& list) {
        auto& values = out[prefix];
        for (std::size_t p = 0; p <= list.size();) {
            std::size_t q = list.find(',', p);
            if (q == std::string::npos) q = list.size();
            const std::string item = list.substr(p, q - p);
            const auto dash = item.find('-');
            const long long a = std::stoll(item.substr(0, dash));
            const long long b = dash == std::string::npos ? a : std::stoll(item.substr(dash + 1));
            for (long long v = a; v <= b; ++v) values.push_back(v);
            p = q + 1;
        }
    });
    return out;
}

// Every key the code composes, with every value its guard or the list gives
// it, has its English text: a player would otherwise read the bare key. A
// prefix the list names must still be composed somewhere.
TEST(SourceLint, EveryComposedTextKeyHasItsShippedTextForEachValue) {
    const auto keys = shippedKeys();
    const auto listed = listedComposedValues();
    ASSERT_FALSE(listed.empty());
    std::set<std::string> prefixes, bounded, checked;
    for (const auto& f : appSources()) {
        if (f.path == "src/app/base/replies/ReplyConventions.cpp") continue;  // the helpers themselves
        for (const auto& u : composedKeyUses(f)) {
            prefixes.insert(u.prefix);
            std::vector<long long> values = u.guarded;
            if (auto it = listed.find(u.prefix); it != listed.end())
                values.insert(values.end(), it->second.begin(), it->second.end());
            if (!values.empty()) bounded.insert(u.prefix);
            for (long long v : values) {
                const std::string key = u.prefix + std::to_string(v);
                checked.insert(key);
                if (!keys.count(key)) ADD_FAILURE() << u.where << ": no shipped text for \"" << key << "\"";
            }
        }
    }
    for (const auto& [prefix, values] : listed)
        EXPECT_TRUE(prefixes.count(prefix)) << "composed_text_keys.txt names \"" << prefix << "\", which no source composes";
    std::cout << "composed key prefixes: " << prefixes.size() << ", with known values: " << bounded.size()
              << ", keys checked: " << checked.size() << "\n";
    EXPECT_GT(bounded.size(), 20u) << "the scan finds the guarded families";
}

// The key of a family's general text as the replies read it: the prefix,
// with a "_" after it when it ends otherwise, and "default".
std::string generalTextKey(const std::string& prefix) {
    return prefix + (prefix.empty() || prefix.back() == '_' ? "" : "_") + "default";
}

// The families of composed_without_general_text.txt: prefix and reason.
std::map<std::string, std::string> familiesWithoutGeneralText() {
    std::map<std::string, std::string> out;
    forEachListedPrefix("composed_without_general_text.txt",
                        [&out](const std::string& prefix, const std::string& reason) { out[prefix] = trimmed(reason); });
    return out;
}

// A code the server sends outside the values a family knows reads the
// family's general text ("..._default"); without one the player reads the
// bare key. Every prefix handed to toastCode or codeText (or a helper of
// theirs) has that text, unless the list of families without one names it
// with its reason; a family listed must still be composed that way, and not
// have the text after all.
TEST(SourceLint, EveryFamilyOfResultCodesHasItsGeneralText) {
    const auto keys = shippedKeys();
    const auto exempt = familiesWithoutGeneralText();
    std::map<std::string, std::string> families;  // prefix, first use
    for (const auto& f : appSources()) {
        if (f.path == "src/app/base/replies/ReplyConventions.cpp") continue;  // the helpers themselves
        for (const auto& u : composedKeyUses(f))
            if (u.fallsBack) families.emplace(u.prefix, u.where);
    }
    ASSERT_GT(families.size(), 100u) << "the scan finds the families";
    for (const auto& [prefix, where] : families) {
        const std::string key = generalTextKey(prefix);
        if (exempt.count(prefix)) {
            EXPECT_FALSE(keys.count(key)) << "\"" << prefix << "\" is listed without a general text, but \"" << key << "\" is shipped";
            continue;
        }
        if (!keys.count(key)) ADD_FAILURE() << where << ": no shipped text for \"" << key << "\", the general text of \"" << prefix << "\"";
    }
    for (const auto& [prefix, reason] : exempt) {
        EXPECT_TRUE(families.count(prefix)) << "composed_without_general_text.txt names \"" << prefix << "\", which no toastCode or codeText composes";
        EXPECT_FALSE(reason.empty()) << "\"" << prefix << "\" is listed without its reason";
    }
}

// The scan of composed keys: which uses and guards it reads.
TEST(SourceLint, TheComposedKeyScanReadsPrefixesAndTheirGuards) {
    struct Case {
        const char* code;
        std::string prefix;
        std::vector<long long> guarded;
        bool fallsBack;  // read through toastCode or codeText
    };
    const Case cases[] = {
        {"if (code >= 1 && code <= 3) reply::toastCode(\"panel_a_\", code);", "panel_a_", {1, 2, 3}, true},
        {"if (pkg.res() >= 30 && pkg.res() <= 31)\n    reply::toast(\"panel_b_\" + std::to_string(pkg.res()));",
         "panel_b_",
         {30, 31},
         false},
        {"screen::toastCode(\"panel_c_\", res);", "panel_c_", {}, true},
        {"label->setText(reply::codeText(\"panel_i_\", res));", "panel_i_", {}, true},
        {"if (t >= 1 && t <= 4) toast(\"panel_e_\" + std::to_string(12 + t));", "panel_e_", {}, false},
        {"if (t >= 1 && t <= 3) return \"tutorial_\" + std::to_string(t) + \".png\"; text(\"panel_f\" + std::to_string(t));",
         "panel_f",
         {1, 2, 3},
         false},
        {"const auto key = reply::codeKey(\"panel_d_\", n);", "panel_d_", {}, false},
        {"screen::toastCode(\"panel_k_\" + kindName(kind), res);", "panel_k_", {}, false},
        // A helper handed the prefix: its callers name the families.
        {"void resultOf(const std::string& prefix, int res) { screen::toastCode(prefix, res); }\nresultOf(\"panel_g_\", r);",
         "panel_g_",
         {},
         true},
        {"auto keyOf = [](const char* prefix, int n) { return prefix + std::to_string(n); };\nx = keyOf(\"panel_h_\", 2);",
         "panel_h_",
         {},
         false},
        {"auto keyOf = [](const char* prefix, int n) { return reply::codeKey(prefix, n); };\nx = keyOf(\"panel_j_\", 2);",
         "panel_j_",
         {},
         false},
    };
    for (const auto& c : cases) {
        const auto uses = composedKeyUses({"case.cpp", withoutComments(c.code)});
        ASSERT_EQ(uses.size(), 1u) << c.code;
        EXPECT_EQ(uses[0].prefix, c.prefix) << c.code;
        EXPECT_EQ(uses[0].guarded, c.guarded) << c.code;
        EXPECT_EQ(uses[0].fallsBack, c.fallsBack) << c.code;
    }
}

// A composition choosing between two literal prefixes composes both families.
TEST(SourceLint, TheComposedKeyScanReadsBothPrefixesOfAChoice) {
    const auto uses = composedKeyUses({"case.cpp", "screen::toastCode(undo ? \"panel_l_\" : \"panel_m_\", res);"});
    std::vector<std::string> prefixes;
    for (const auto& u : uses) {
        prefixes.push_back(u.prefix);
        EXPECT_TRUE(u.fallsBack) << u.prefix;
    }
    EXPECT_EQ(prefixes, (std::vector<std::string>{"panel_l_", "panel_m_"}));
}

// The table holds each key once: of two rows of one key the later wins, so
// the earlier text is never seen.
TEST(SourceLint, NoTextKeyIsWrittenTwiceInOneFile) {
    std::map<std::string, std::map<std::string, int>> seen;
    forEachShippedText([&](const char* file, int line, const std::string& key, const std::string&) {
        auto [it, fresh] = seen[file].emplace(key, line);
        EXPECT_TRUE(fresh) << file << ":" << line << ": \"" << key << "\" is written already on line " << it->second;
    });
}

}  // namespace
