// How much the features still know of each other, over the sources: a
// feature's file that includes another feature's header, a feature's file
// that names a module or screen class defined in another feature's folder,
// and a hub (data/hubs.txt: the files that gather every feature's entries)
// that names another feature's ports module. The features and their folders
// come from the build's layer list (LayerList.h). Every finding is printed
// with its file and line; the count of each kind must equal its line in
// data/coupling_ceiling.txt, which may only go down: a new finding fails,
// and so does a mended one until the ceiling is lowered to the new count.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LayerList.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using kh::test::LayerList;

namespace {

// A source with its comments and string and character literals blanked
// (line breaks kept), so that only code is searched.
std::string codeOf(const std::string& text) {
    std::string out = text;
    enum { Code, Line, Block, Str, Chr, Raw } at = Code;
    std::string rawEnd;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const char c = out[i];
        const char next = i + 1 < out.size() ? out[i + 1] : '\0';
        switch (at) {
            case Code:
                if (c == '/' && next == '/') {
                    at = Line;
                    out[i] = ' ';
                } else if (c == '/' && next == '*') {
                    at = Block;
                    out[i] = ' ';
                } else if (c == 'R' && next == '"' && (i == 0 || !std::isalnum(static_cast<unsigned char>(out[i - 1])))) {
                    const auto open = out.find('(', i + 2);
                    if (open == std::string::npos) break;
                    rawEnd = ")" + out.substr(i + 2, open - i - 2) + "\"";
                    at = Raw;
                } else if (c == '"') {
                    at = Str;
                } else if (c == '\'' && (i == 0 || !std::isxdigit(static_cast<unsigned char>(out[i - 1])))) {
                    at = Chr;  // not a digit separator (1'000)
                }
                break;
            case Line:
                if (c == '\n') at = Code;
                else out[i] = ' ';
                break;
            case Block:
                if (c == '*' && next == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    at = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case Str:
            case Chr:
                if (c == '\\') {
                    out[i] = ' ';
                    if (i + 1 < out.size() && out[i + 1] != '\n') out[++i] = ' ';
                } else if ((at == Str && c == '"') || (at == Chr && c == '\'')) {
                    at = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case Raw:
                if (out.compare(i, rawEnd.size(), rawEnd) == 0) {
                    i += rawEnd.size() - 1;
                    at = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
        }
    }
    return out;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool identStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool identPart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The identifiers of a line of code.
std::vector<std::string> identifiers(const std::string& line) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < line.size();) {
        if (identStart(line[i])) {
            std::size_t j = i;
            while (j < line.size() && identPart(line[j])) ++j;
            out.push_back(line.substr(i, j - i));
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(line[i]))) {
            while (i < line.size() && identPart(line[i])) ++i;
        } else {
            ++i;
        }
    }
    return out;
}

// The identifiers of a line that name a class, not a member that shares a
// class's name (the bag's `WarehouseSystem::BagChestOpenPanel`, which opens
// the campaign's chest window): a member is reached with `.` or `->`,
// defined as `Own::name` with `own(Own)`, or declared after a plain return
// type (`void name(`). Base's key of a scene class (`SceneClass::BaseUI`,
// which the scene switch makes and `shows` asks for) is base's name, not
// the feature's class.
std::vector<std::string> classNames(const std::string& line, const std::function<bool(const std::string&)>& own) {
    static const std::set<std::string> plainTypes = {"void", "bool", "int", "long", "double", "float", "auto"};
    static const std::set<std::string> baseKeys = {"SceneClass"};
    std::vector<std::string> out;
    std::string previous;  // the identifier before this one, with nothing but spaces between
    std::size_t previousEnd = std::string::npos;
    for (std::size_t i = 0; i < line.size();) {
        if (std::isdigit(static_cast<unsigned char>(line[i]))) {
            while (i < line.size() && identPart(line[i])) ++i;
            previous.clear();
            continue;
        }
        if (!identStart(line[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && identPart(line[j])) ++j;
        const std::string word = line.substr(i, j - i);
        const std::string before = line.substr(0, i);
        const auto lead = before.find_last_not_of(" \t");
        const std::string tail = lead == std::string::npos ? std::string() : before.substr(0, lead + 1);
        std::size_t next = line.find_first_not_of(" \t", j);
        const bool call = next != std::string::npos && line[next] == '(';
        bool member = tail.ends_with(".") || tail.ends_with("->");
        if (!member && tail.ends_with("::")) {
            std::size_t k = tail.size() - 2;
            std::size_t start = k;
            while (start > 0 && identPart(tail[start - 1])) --start;
            const std::string scope = tail.substr(start, k - start);
            member = start < k && (own(scope) || baseKeys.contains(scope));
        }
        if (!member && call && previousEnd != std::string::npos && plainTypes.contains(previous) &&
            line.find_first_not_of(" \t", previousEnd) == i)
            member = true;
        if (!member) out.push_back(word);
        previous = word;
        previousEnd = j;
        i = j;
    }
    return out;
}

struct Source {
    std::string relative;            // from the checkout
    std::string feature;             // the feature's folder name; empty outside the features
    std::vector<std::string> lines;  // the code, comments and literals blanked
    std::vector<std::string> raw;    // as written (for the include lines)
};

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Every .h/.cpp of src/app with the feature it belongs to.
std::vector<Source> appSources(const LayerList& layers) {
    std::vector<Source> out;
    const fs::path root = kh::test::sourceDir();
    for (const auto& entry : fs::recursive_directory_iterator(root / "src" / "app")) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        Source s;
        s.relative = fs::relative(entry.path(), root).generic_string();
        const auto* lib = layers.ofFile(s.relative);
        if (lib != nullptr && lib->kind == "feature") s.feature = lib->folderName();
        const std::string text = readFile(entry.path());
        s.raw = splitLines(text);
        s.lines = splitLines(codeOf(text));
        out.push_back(std::move(s));
    }
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.relative < b.relative; });
    return out;
}

// The class definitions of a source: name and the names of its bases (the
// last name of each base, without namespace or template arguments).
std::vector<std::pair<std::string, std::vector<std::string>>> classDefinitions(const std::vector<std::string>& lines) {
    std::string code;
    for (const auto& l : lines) {
        const auto first = l.find_first_not_of(" \t");
        if (first == std::string::npos || l[first] != '#') code += l;
        code += "\n";
    }
    auto wordAt = [&](std::size_t i) {
        std::size_t j = i;
        while (j < code.size() && identPart(code[j])) ++j;
        return code.substr(i, j - i);
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (std::size_t i = 0; i < code.size();) {
        if (!identStart(code[i])) {
            i += identPart(code[i]) ? wordAt(i).size() : 1;  // a number as a whole
            continue;
        }
        const std::string keyword = wordAt(i);
        i += keyword.size();
        if (keyword != "class" && keyword != "struct") continue;
        std::size_t at = code.find_first_not_of(" \t\n", i);
        if (at == std::string::npos || !identStart(code[at])) continue;
        const std::string name = wordAt(at);
        // Only a definition: the name is followed by `final`, a base list or the body.
        std::size_t k = code.find_first_not_of(" \t\n", at + name.size());
        if (k != std::string::npos && identStart(code[k]) && wordAt(k) == "final")
            k = code.find_first_not_of(" \t\n", k + 5);
        if (k == std::string::npos) continue;
        std::vector<std::string> bases;
        if (code[k] == ':' && (k + 1 >= code.size() || code[k + 1] != ':')) {
            const auto end = code.find_first_of("{;", k);
            if (end == std::string::npos || code[end] != '{') continue;
            // Split the base list at the commas outside template arguments.
            int depth = 0;
            std::string part;
            auto take = [&] {
                // The name before any template argument list, without its namespace.
                const auto words = identifiers(part.substr(0, part.find('<')));
                if (!words.empty()) bases.push_back(words.back());
                part.clear();
            };
            for (char c : code.substr(k + 1, end - k - 1)) {
                if (c == '<') ++depth;
                if (c == '>') --depth;
                if (c == ',' && depth == 0) take();
                else part += c;
            }
            take();
        } else if (code[k] != '{') {
            continue;
        }
        out.emplace_back(name, bases);
    }
    return out;
}

struct Finding {
    std::string where;  // file:line
    std::string what;
};

struct Coupling {
    std::map<std::string, std::vector<Finding>> byKind;
    std::vector<std::string> problems;
};

// The hub files of data/hubs.txt: one pattern a line (a path from the
// checkout whose file name may hold `*`), each matching at least one source.
std::set<std::string> hubFiles(const std::vector<Source>& sources, std::vector<std::string>& problems) {
    std::set<std::string> out;
    const auto path = kh::test::sourceDir() + "/tests/app/client/data/hubs.txt";
    int n = 0;
    for (const auto& line : kh::test::readLines(path)) {
        ++n;
        std::istringstream fields(line);
        std::string pattern;
        fields >> pattern;
        if (pattern.empty() || pattern[0] == '#') continue;
        std::string re;
        for (char c : pattern) {
            if (c == '*') re += "[^/]*";
            else if (std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_') re += c;
            else re += std::string("\\") + c;
        }
        const std::regex match(re);
        bool any = false;
        for (const auto& s : sources) {
            if (!std::regex_match(s.relative, match)) continue;
            any = true;
            out.insert(s.relative);
            if (s.feature.empty()) problems.push_back("hubs.txt:" + std::to_string(n) + ": " + s.relative + " is no feature's source");
        }
        if (!any) problems.push_back("hubs.txt:" + std::to_string(n) + ": " + pattern + " matches no source");
    }
    return out;
}

Coupling measure() {
    Coupling c;
    const auto& layers = LayerList::ofBuild();
    if (!layers.error.empty()) {
        c.problems.push_back(layers.error);
        return c;
    }
    const auto sources = appSources(layers);

    // The module and screen classes: those built on Module, a panel or a
    // scene object, directly or through another such class, wherever the
    // base is defined; each with the features whose folders define it so
    // (a plain struct of the same name elsewhere is another class).
    struct Definition {
        std::string name, feature;
        std::vector<std::string> bases;
    };
    std::vector<Definition> definitions;
    for (const auto& s : sources)
        for (auto& [name, bases] : classDefinitions(s.lines)) definitions.push_back({name, s.feature, bases});
    std::set<std::string> kinds = {"Module", "BasePanel", "BasePanelLite", "SceneObject"};
    auto qualifies = [&](const Definition& d) {
        for (const auto& b : d.bases)
            if (kinds.contains(b)) return true;
        return false;
    };
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& d : definitions)
            if (!kinds.contains(d.name) && qualifies(d)) grew = kinds.insert(d.name).second || grew;
    }
    std::map<std::string, std::set<std::string>> owners;  // class -> features
    for (const auto& d : definitions)
        if (!d.feature.empty() && qualifies(d)) owners[d.name].insert(d.feature);

    // The ports modules (src/app/ports): accessor and header, each with the
    // feature that owns most of its port groups (a group is named for its owner class).
    std::map<std::string, std::string> moduleOfAccessor;  // "pve" -> "Pve"
    std::map<std::string, std::string> featureOfModule;   // "Pve" -> "campaign"
    const std::regex accessor(R"(inline\s+(\w+)&\s+(\w+)\(\)\s*\{\s*return\s+\w+::instance\(\);)");
    const std::regex group(R"(^\s*\}\s*(\w+)\s*;)");
    for (const auto& s : sources) {
        if (!s.relative.starts_with("src/app/ports/") || !s.relative.ends_with(".h")) continue;
        std::map<std::string, int> votes;
        std::string module;
        for (const auto& line : s.lines) {
            std::smatch m;
            if (std::regex_search(line, m, accessor)) {
                module = m[1];
                moduleOfAccessor[m[2]] = m[1];
            } else if (std::regex_search(line, m, group)) {
                const auto it = owners.find(m[1]);
                if (it != owners.end())
                    for (const auto& f : it->second) ++votes[f];
            }
        }
        if (module.empty()) continue;
        std::string best;
        for (const auto& [f, n] : votes)
            if (best.empty() || n > votes[best]) best = f;
        featureOfModule[module] = best;  // empty: a module of no built feature
    }

    const auto hubs = hubFiles(sources, c.problems);
    const std::regex include(R"re(^\s*#\s*include\s+"app/(\w+)/([^"]+)")re");
    const std::regex portsCall(R"(\bports::(\w+)\(\))");
    auto& includes = c.byKind["includes"];
    auto& classes = c.byKind["classes"];
    auto& hubNames = c.byKind["hubs"];
    for (const auto& s : sources) {
        if (s.feature.empty()) continue;
        const bool hub = hubs.contains(s.relative);
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            const std::string where = s.relative + ":" + std::to_string(i + 1);
            std::smatch m;
            if (std::regex_search(s.raw[i], m, include)) {
                const std::string folder = m[1];
                const auto* lib = layers.ofFile("src/app/" + folder + "/" + std::string(m[2]));
                if (lib != nullptr && lib->kind == "feature" && lib->folderName() != s.feature)
                    includes.push_back({where, "includes \"app/" + folder + "/" + std::string(m[2]) + "\""});
                if (hub && folder == "ports") {
                    const std::string module = fs::path(std::string(m[2])).stem().string();
                    const auto it = featureOfModule.find(module);
                    if (it != featureOfModule.end() && it->second != s.feature)
                        hubNames.push_back({where, "includes the ports of " + (it->second.empty() ? module : it->second)});
                }
                continue;
            }
            if (s.lines[i].find('#') != std::string::npos &&
                s.lines[i].find_first_not_of(" \t") == s.lines[i].find('#'))
                continue;
            std::set<std::string> named;
            const auto ownClass = [&](const std::string& name) {
                const auto it = owners.find(name);
                return it != owners.end() && it->second.contains(s.feature);
            };
            for (const auto& word : classNames(s.lines[i], ownClass)) {
                const auto it = owners.find(word);
                if (it == owners.end() || it->second.contains(s.feature)) continue;
                named.insert(word + " (" + *it->second.begin() + ")");
            }
            if (!named.empty()) {
                std::string what = "names";
                for (const auto& n : named) what += " " + n;
                classes.push_back({where, what});
            }
            if (!hub) continue;
            std::set<std::string> features;
            for (auto it = std::sregex_iterator(s.lines[i].begin(), s.lines[i].end(), portsCall);
                 it != std::sregex_iterator(); ++it) {
                const auto mod = moduleOfAccessor.find((*it)[1]);
                if (mod == moduleOfAccessor.end()) continue;
                const std::string& f = featureOfModule[mod->second];
                if (f != s.feature) features.insert(f.empty() ? mod->second : f);
            }
            if (!features.empty()) {
                std::string what = "names the ports of";
                for (const auto& f : features) what += " " + f;
                hubNames.push_back({where, what});
            }
        }
    }
    return c;
}

std::map<std::string, long> readCeiling(std::vector<std::string>& problems) {
    std::map<std::string, long> out;
    int n = 0;
    for (const auto& line : kh::test::readLines(kh::test::sourceDir() + "/tests/app/client/data/coupling_ceiling.txt")) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string kind;
        long count = -1;
        fields >> kind >> count;
        if (kind.empty() || count < 0 || !out.emplace(kind, count).second)
            problems.push_back("coupling_ceiling.txt:" + std::to_string(n) + ": \"" + line + "\" is no \"kind count\" line of its own");
    }
    return out;
}

}  // namespace

// A member that shares another feature's class name is not the class; the
// class itself is named wherever it stands.
TEST(Coupling, AMemberNamedLikeAClassIsNotTheClass) {
    const auto own = [](const std::string& name) { return name == "WarehouseSystem"; };
    const struct {
        const char* line;
        std::vector<std::string> names;
    } cases[] = {
        {"void WarehouseSystem::BagChestOpenPanel(const msg::DropList& drops) {",
         {"void", "WarehouseSystem", "const", "msg", "DropList", "drops"}},
        {"    void BagChestOpenPanel(int id);", {"void", "int", "id"}},
        {"w->BagChestOpenPanel(list); w.BagChestOpenPanel(list);", {"w", "list", "w", "list"}},
        {"BagChestOpenPanel::open(list);", {"BagChestOpenPanel", "open", "list"}},
        {"kh::BagChestOpenPanel::open(list);", {"kh", "BagChestOpenPanel", "open", "list"}},
        {"auto* p = BagChestOpenPanel::find();", {"auto", "p", "BagChestOpenPanel", "find"}},
        {"void f(BagChestOpenPanel& p);", {"void", "BagChestOpenPanel", "p"}},
        {"return scenes->shows(SceneClass::BagChestOpenPanel);", {"return", "scenes", "SceneClass"}},
    };
    for (const auto& c : cases) EXPECT_EQ(classNames(c.line, own), c.names) << c.line;
}

TEST(Coupling, EachKindOfFeatureCouplingStaysAtItsCeiling) {
    const auto coupling = measure();
    for (const auto& p : coupling.problems) ADD_FAILURE() << p;
    std::vector<std::string> problems;
    const auto ceiling = readCeiling(problems);
    for (const auto& p : problems) ADD_FAILURE() << p;

    for (const auto& [kind, findings] : coupling.byKind) {
        std::cout << "coupling " << kind << ": " << findings.size() << "\n";
        for (const auto& f : findings) std::cout << "  " << f.where << ": " << f.what << "\n";
    }
    for (const auto& [kind, findings] : coupling.byKind) {
        const auto it = ceiling.find(kind);
        if (it == ceiling.end()) {
            ADD_FAILURE() << "coupling_ceiling.txt has no line \"" << kind << " N\"";
            continue;
        }
        const long count = static_cast<long>(findings.size());
        EXPECT_LE(count, it->second) << kind << ": " << count - it->second
                                     << " more than the ceiling (the new ones are among those printed above)";
        EXPECT_GE(count, it->second) << kind << ": down to " << count
                                     << "; lower its line in tests/app/client/data/coupling_ceiling.txt to that";
    }
    for (const auto& [kind, count] : ceiling)
        if (!coupling.byKind.contains(kind)) ADD_FAILURE() << "coupling_ceiling.txt: no kind \"" << kind << "\"";
}
