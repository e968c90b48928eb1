// How much the features still know of each other, over the sources:
//   - includes: a feature's file that includes another feature's header;
//   - classes: a feature's line that names a module or screen class defined
//     in another feature's folder;
//   - calls: each call of another feature's contract operation
//     (`ports::Fleet::get().openDock(4)`, or through a name given to
//     `ports::Fleet::get()`), or of a function its contract header declares
//     beside the interface (`nextTutorialStep()`);
//   - places: each place of another feature opened (`places::open(DockTab{4})`,
//     platform/Places.h), also through a variable that holds it or a helper
//     that opens the place it is given;
//   - events: each line naming an event another feature defines (its ports
//     header: `listen<ShipUpgraded>`, `dispatchGameEvent(ShipUpgraded{...})`);
//   - hubs: a line of a hub (data/hubs.txt: the files that gather every
//     feature's entries) that calls, opens or names another feature's
//     contract, place or event, or includes another feature's ports headers
//     (once for each feature whose headers it includes).
// A contract belongs to the feature of its ports header (src/app/ports/
// <Owner>.h, the feature folder of that name; a contract declared in parts,
// each in the owner's ports folder, to that folder's feature), a place or an event to the
// feature of the ports folder that declares it (src/app/ports/<owner>/). The features
// and their folders come from the build's layer list (LayerList.h). Every
// finding is printed with its file and line. data/coupling_ceiling.txt
// holds each kind's count, and the calls, places and events of each ordered
// pair of features ("calls activities events 46"); a count must equal its
// line, which may only go down: a new finding fails, a new pair of features
// fails, and so does a mended one until the line is lowered (or, at 0,
// removed).

#include <gtest/gtest.h>

#include <algorithm>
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
#include <tuple>
#include <vector>

#include "LayerList.h"
#include "SourceCode.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using kh::test::LayerList;
using kh::test::codeOf;
using kh::test::readFile;

namespace {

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

// The functions a contract header declares outside its classes (a free
// `nextTutorialStep()` beside the contract's interface): operations of its
// owner as much as the interface's, reached by a plain call.
std::set<std::string> freeFunctions(const std::vector<std::string>& lines) {
    static const std::regex head(R"(^(?:inline\s+|static\s+|constexpr\s+|\[\[nodiscard\]\]\s+)*[\w:<>,&*]+(?:\s+[\w:<>,&*]+)*?\s*[&*]?\s*\b(\w+)\s*\()");
    static const std::regex notAFunction(R"(^(?:class|struct|enum|union|namespace|template|using|typedef|return|friend|public|private|protected|#|//|\}))");
    std::set<std::string> out;
    std::vector<bool> scopes;  // for each open brace: a namespace's
    for (const auto& line : lines) {
        const auto first = line.find_first_not_of(" \t");
        const std::string code = first == std::string::npos ? std::string() : line.substr(first);
        const bool atNamespace = std::all_of(scopes.begin(), scopes.end(), [](bool ns) { return ns; });
        std::smatch m;
        if (atNamespace && !std::regex_search(code, notAFunction) && std::regex_search(code, m, head) &&
            !code.starts_with(m[1].str()))
            out.insert(m[1]);
        const bool ns = code.find("namespace") != std::string::npos;
        for (char ch : code) {
            if (ch == '{') scopes.push_back(ns);
            else if (ch == '}' && !scopes.empty()) scopes.pop_back();
        }
    }
    return out;
}

// The functions that open the place they are given for their callers
// (`narrator(const P& place, ...) { ... places::open(place); }`): a parameter
// `const T& name` whose function body opens `name`.
std::set<std::string> placeHelpers(const std::vector<std::string>& lines) {
    static const std::regex head(R"((\w+)\s*\([^)]*?\bconst\s+[\w:]+\s*&\s*(\w+))");
    std::set<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::smatch m;
        if (!std::regex_search(lines[i], m, head)) continue;
        const std::regex opens("\\bplaces::open\\(\\s*" + std::string(m[2]) + "\\s*\\)");
        for (std::size_t j = i; j < lines.size(); ++j) {
            if (std::regex_search(lines[j], opens)) {
                out.insert(m[1]);
                break;
            }
            if (j > i && lines[j].starts_with("}")) break;  // the function's end
        }
    }
    return out;
}

// The places a line opens: by name (`places::open(DockTab{4})`), through a
// variable the file declared as a place before (`auto ask = CountAsk{};`,
// `ports::CountAsk ask;`, then `places::open(ask)`), or through a helper that
// opens the place it is given (`battleview::narrator(NarratorLine{1}, go)`).
// `variables` gathers the file's place variables as its lines are read.
std::vector<std::string> placesOpened(const std::string& line, const std::set<std::string>& places,
                                      const std::set<std::string>& helpers,
                                      std::map<std::string, std::string>& variables) {
    static const std::regex declared(R"((?:\bports::|[^:\w]|^)(\w+)\s+(\w+)\s*[;{=(])");
    static const std::regex assigned(R"(\bauto\s+(\w+)\s*=\s*(?:ports::)?(\w+)\s*[\{\(])");
    static const std::regex byName(R"(\bplaces::open\(\s*(?:ports::)?(\w+)\s*[\{\(])");
    static const std::regex byVariable(R"(\bplaces::open\(\s*(\w+)\s*\))");
    static const std::regex call(R"(\b(\w+)\s*\(\s*(?:ports::)?(\w+)\s*[\{\(])");
    for (auto it = std::sregex_iterator(line.begin(), line.end(), declared); it != std::sregex_iterator(); ++it)
        if (places.contains((*it)[1])) variables[(*it)[2]] = (*it)[1];
    for (auto it = std::sregex_iterator(line.begin(), line.end(), assigned); it != std::sregex_iterator(); ++it)
        if (places.contains((*it)[2])) variables[(*it)[1]] = (*it)[2];
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), byName); it != std::sregex_iterator(); ++it)
        if (places.contains((*it)[1])) out.push_back((*it)[1]);
    for (auto it = std::sregex_iterator(line.begin(), line.end(), byVariable); it != std::sregex_iterator(); ++it)
        if (const auto v = variables.find((*it)[1]); v != variables.end()) out.push_back(v->second);
    for (auto it = std::sregex_iterator(line.begin(), line.end(), call); it != std::sregex_iterator(); ++it)
        if (helpers.contains((*it)[1]) && places.contains((*it)[2])) out.push_back((*it)[2]);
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

// A channel's kind ("calls", "places", "events") and the ordered pair of features.
using Pair = std::tuple<std::string, std::string, std::string>;

struct Coupling {
    std::map<std::string, std::vector<Finding>> byKind;
    std::map<Pair, std::vector<Finding>> byPair;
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

    // What each feature offers in its ports header (src/app/ports/<Owner>.h):
    // its contract's operations, its places and its events.
    std::map<std::string, std::string> featureOfContract;          // "Fleet" -> "fleet"
    std::map<std::string, std::set<std::string>> operations;       // "Fleet" -> {"openDock", ...}
    std::map<std::string, std::string> placeOwner, eventOwner;      // "DockTab" -> "fleet"
    std::map<std::string, std::string> freeCalls;                   // "nextTutorialStep" -> "Tutorial"
    std::set<std::string> featureNames;
    for (const auto* f : layers.features()) featureNames.insert(f->folderName());
    const std::regex virtualOp(R"(\bvirtual\b[^;{(]*?\b(\w+)\s*\()");
    const std::regex structHead(R"(\bstruct\s+(\w+)\b)");
    const std::regex contractPart(R"(\bstruct\s+(\w+)\s*:\s*(?:public\s+)?Contract<\1>)");
    for (const auto& s : sources) {
        if (!s.relative.starts_with("src/app/ports/") || !s.relative.ends_with(".h")) continue;
        // The contract is src/app/ports/<Owner>.h; each place and event has a
        // header of its own in the owner's folder (src/app/ports/<owner>/).
        const fs::path path(s.relative);
        const std::string stem = path.stem().string();
        const std::string folder = path.parent_path().filename().string();
        std::string owner;
        bool contractHeader = false;
        for (const auto& f : featureNames) {
            std::string lower;
            for (char ch : stem) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (folder == "ports" && lower == f) owner = f, contractHeader = true;
            else if (folder == f) owner = f;
        }
        if (owner.empty()) continue;
        if (contractHeader) featureOfContract[stem] = owner;
        std::string code;
        for (const auto& l : s.lines) code += l + "\n";
        if (contractHeader) {
            for (auto it = std::sregex_iterator(code.begin(), code.end(), virtualOp); it != std::sregex_iterator(); ++it)
                operations[stem].insert((*it)[1]);
            for (const auto& f : freeFunctions(s.lines)) freeCalls[f] = stem;
        } else if (std::smatch part; std::regex_search(code, part, contractPart)) {
            // A part of the owner's contract, in its ports folder: its calls
            // are the owner's as if its one header declared them.
            featureOfContract[part[1]] = owner;
            for (auto it = std::sregex_iterator(code.begin(), code.end(), virtualOp); it != std::sregex_iterator(); ++it)
                operations[part[1]].insert((*it)[1]);
        }
        // A struct whose body (up to its first closing brace) names kPlace is a
        // place, one naming kName an event.
        for (auto it = std::sregex_iterator(code.begin(), code.end(), structHead); it != std::sregex_iterator(); ++it) {
            const auto open = code.find('{', static_cast<std::size_t>(it->position() + it->length()));
            const auto semi = code.find(';', static_cast<std::size_t>(it->position() + it->length()));
            if (open == std::string::npos || (semi != std::string::npos && semi < open)) continue;
            const std::string body = code.substr(open, code.find('}', open) - open);
            if (body.find("kPlace") != std::string::npos) placeOwner[(*it)[1]] = owner;
            else if (body.find("kName") != std::string::npos) eventOwner[(*it)[1]] = owner;
        }
    }

    const auto hubs = hubFiles(sources, c.problems);
    const std::regex include(R"re(^\s*#\s*include\s+"app/(\w+)/([^"]+)")re");
    const std::regex directCall(R"((?:\bports::|[^:\w]|^)(\w+)::get\(\)\s*\.\s*(\w+)\s*\()");
    const std::regex usingContract(R"(\busing\s+ports::(\w+)\s*;)");
    const std::regex aliasOf(R"((\w+)\s*=\s*ports::(\w+)::get\(\)\s*;)");
    const std::regex accessorOf(R"(ports::(\w+)&\s+(\w+)\s*\(\s*\)\s*\{\s*return\s+ports::\w+::get\(\))");
    std::set<std::string> placeNames, helpers;
    for (const auto& [place, owner] : placeOwner) placeNames.insert(place);
    for (const auto& s : sources)
        for (const auto& h : placeHelpers(s.lines)) helpers.insert(h);
    auto& includes = c.byKind["includes"];
    auto& classes = c.byKind["classes"];
    auto& hubNames = c.byKind["hubs"];
    for (const char* kind : {"calls", "places", "events"}) c.byKind[kind];
    for (const auto& s : sources) {
        if (s.feature.empty()) continue;
        const bool hub = hubs.contains(s.relative);
        // The names this file gives another feature's contract: a variable
        // bound to `ports::X::get()`, a function returning it.
        std::map<std::string, std::string> aliases;  // name -> contract
        std::map<std::string, std::string> accessors;
        std::set<std::string> usedUnqualified;  // `using ports::Contests;`
        std::set<std::string> portsReached;     // the owners whose ports headers a hub includes
        std::map<std::string, std::string> placeVariables;  // name -> place
        for (const auto& line : s.lines) {
            std::smatch m;
            if (std::regex_search(line, m, accessorOf)) accessors[m[2]] = m[1];
            else if (std::regex_search(line, m, aliasOf)) aliases[m[1]] = m[2];
            if (std::regex_search(line, m, usingContract)) usedUnqualified.insert(m[1]);
        }
        const auto foreign = [&](const std::string& contract) {
            const auto it = featureOfContract.find(contract);
            return it != featureOfContract.end() && it->second != s.feature ? it->second : std::string();
        };
        for (std::size_t i = 0; i < s.lines.size(); ++i) {
            const std::string where = s.relative + ":" + std::to_string(i + 1);
            const std::string& line = s.lines[i];
            std::smatch m;
            if (std::regex_search(s.raw[i], m, include)) {
                const std::string folder = m[1];
                const auto* lib = layers.ofFile("src/app/" + folder + "/" + std::string(m[2]));
                if (lib != nullptr && lib->kind == "feature" && lib->folderName() != s.feature)
                    includes.push_back({where, "includes \"app/" + folder + "/" + std::string(m[2]) + "\""});
                if (hub && folder == "ports") {
                    // A hub reaches an owner's ports once, however many of
                    // its headers (the contract, a place, an event) it includes.
                    const fs::path header{std::string(m[2])};
                    const std::string sub = header.parent_path().string();
                    std::string owner = foreign(header.stem().string());
                    if (!sub.empty() && featureNames.contains(sub) && sub != s.feature) owner = sub;
                    if (!owner.empty() && portsReached.insert(owner).second)
                        hubNames.push_back({where, "includes the ports of " + owner});
                }
                continue;
            }
            if (line.find('#') != std::string::npos && line.find_first_not_of(" \t") == line.find('#')) continue;
            std::set<std::string> named;
            const auto ownClass = [&](const std::string& name) {
                const auto it = owners.find(name);
                return it != owners.end() && it->second.contains(s.feature);
            };
            for (const auto& word : classNames(line, ownClass)) {
                const auto it = owners.find(word);
                if (it == owners.end() || it->second.contains(s.feature)) continue;
                named.insert(word + " (" + *it->second.begin() + ")");
            }
            if (!named.empty()) {
                std::string what = "names";
                for (const auto& n : named) what += " " + n;
                classes.push_back({where, what});
            }

            std::set<std::string> hubReaches;  // the features this line of a hub reaches
            const auto channel = [&](const char* kind, const std::string& to, const std::string& what) {
                c.byPair[{kind, s.feature, to}].push_back({where, what});
                hubReaches.insert(to);
            };
            for (auto it = std::sregex_iterator(line.begin(), line.end(), directCall); it != std::sregex_iterator(); ++it) {
                // Unqualified, only a contract the file names with `using ports::X;`.
                const bool qualified = it->str().find("ports::") != std::string::npos;
                if (!qualified && !usedUnqualified.contains((*it)[1])) continue;
                const std::string owner = foreign((*it)[1]);
                if (!owner.empty()) channel("calls", owner, "calls " + std::string((*it)[1]) + "." + std::string((*it)[2]));
            }
            const auto viaName = [&](const std::map<std::string, std::string>& names, const char* call) {
                for (const auto& [name, contract] : names) {
                    const std::string owner = foreign(contract);
                    if (owner.empty()) continue;
                    const std::regex use("\\b" + name + call + R"(\s*\.\s*(\w+)\s*\()");
                    for (auto it = std::sregex_iterator(line.begin(), line.end(), use); it != std::sregex_iterator(); ++it)
                        if (operations[contract].contains((*it)[1]))
                            channel("calls", owner, "calls " + contract + "." + std::string((*it)[1]) + " through " + name);
                }
            };
            viaName(aliases, "");
            viaName(accessors, R"(\s*\(\s*\))");
            for (const auto& [name, contract] : freeCalls) {
                const std::string owner = foreign(contract);
                if (owner.empty() || line.find(name) == std::string::npos) continue;
                const std::regex call("\\b" + name + R"(\s*\()");
                for (auto it = std::sregex_iterator(line.begin(), line.end(), call); it != std::sregex_iterator(); ++it)
                    channel("calls", owner, "calls " + contract + "." + name);
            }
            for (const auto& place : placesOpened(line, placeNames, helpers, placeVariables)) {
                const auto p = placeOwner.find(place);
                if (p->second != s.feature) channel("places", p->second, "opens " + p->first);
            }
            std::set<std::string> events;
            for (const auto& word : identifiers(line)) {
                const auto e = eventOwner.find(word);
                if (e != eventOwner.end() && e->second != s.feature && events.insert(word).second)
                    channel("events", e->second, "names the event " + word);
            }
            if (hub && !hubReaches.empty()) {
                std::string what = "reaches";
                for (const auto& f : hubReaches) what += " " + f;
                hubNames.push_back({where, what});
            }
        }
    }
    for (const auto& [key, findings] : c.byPair) {
        auto& total = c.byKind[std::get<0>(key)];
        total.insert(total.end(), findings.begin(), findings.end());
    }
    return c;
}

// The features that reach each other, directly or through others, over
// every channel counted: each strongly connected component of two or more,
// and the feature pairs (ordered, and both ways) that make them.
void printKnots(const std::map<Pair, std::vector<Finding>>& byPair) {
    std::set<std::string> features;
    std::set<std::pair<std::string, std::string>> edges;
    for (const auto& [pair, findings] : byPair) {
        const auto& [kind, from, to] = pair;
        features.insert(from);
        features.insert(to);
        if (!findings.empty()) edges.insert({from, to});
    }
    std::map<std::string, std::set<std::string>> reach;
    for (const auto& [from, to] : edges) reach[from].insert(to);
    for (const auto& k : features)
        for (const auto& i : features)
            if (reach[i].contains(k)) reach[i].insert(reach[k].begin(), reach[k].end());
    long bothWays = 0;
    for (const auto& [from, to] : edges) bothWays += from < to && edges.contains({to, from});
    std::cout << "coupling ordered pairs: " << edges.size() << ", both ways: " << bothWays << "\n";
    std::set<std::string> placed;
    for (const auto& f : features) {
        if (placed.contains(f)) continue;
        std::vector<std::string> knot{f};
        for (const auto& g : features)
            if (g != f && reach[f].contains(g) && reach[g].contains(f)) knot.push_back(g);
        placed.insert(knot.begin(), knot.end());
        if (knot.size() < 2) continue;
        std::cout << "coupling knot of " << knot.size() << ":";
        for (const auto& g : knot) std::cout << " " << g;
        std::cout << "\n";
    }
    std::cout << "coupling outside every knot:";
    for (const auto& f : features) {
        bool alone = true;
        for (const auto& g : features) alone = alone && (g == f || !(reach[f].contains(g) && reach[g].contains(f)));
        if (alone) std::cout << " " << f;
    }
    std::cout << "\n";
}

struct Ceiling {
    std::map<std::string, long> kinds;  // "includes 0"
    std::map<Pair, long> pairs;         // "calls activities events 46"
};

Ceiling readCeiling(std::vector<std::string>& problems) {
    Ceiling out;
    int n = 0;
    for (const auto& line : kh::test::readLines(kh::test::sourceDir() + "/tests/app/client/data/coupling_ceiling.txt")) {
        ++n;
        if (line.empty() || line[0] == '#') continue;
        std::istringstream in(line);
        std::vector<std::string> fields;
        for (std::string f; in >> f;) fields.push_back(f);
        long count = -1;
        if (!fields.empty()) {
            try {
                count = std::stol(fields.back());
            } catch (...) {
                count = -1;
            }
        }
        bool fresh = false;
        if (fields.size() == 2 && count >= 0) fresh = out.kinds.emplace(fields[0], count).second;
        else if (fields.size() == 4 && count > 0) fresh = out.pairs.emplace(Pair{fields[0], fields[1], fields[2]}, count).second;
        if (!fresh)
            problems.push_back("coupling_ceiling.txt:" + std::to_string(n) + ": \"" + line +
                               "\" is no \"kind count\" or \"kind from to count\" (count above 0) line of its own");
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

// A place is opened by its name, through a variable that holds it, or
// through a helper that opens what it is given; the lines are read as one
// file, in order (a variable is known from its declaration on).
TEST(Coupling, APlaceOpenedThroughAVariableOrAHelperIsStillOpened) {
    const std::vector<std::string> helperFile = {
        "template <places::PlaceType P>",
        "void narrator(const P& place, const std::function<void()>& then) {",
        "    if (places::Registry::instance().has<P>()) places::open(place);",
        "    else if (then) then();",
        "}",
        "void other(const Thing& thing) {",
        "    thing.go();",
        "}",
    };
    EXPECT_EQ(placeHelpers(helperFile), std::set<std::string>{"narrator"});

    const std::set<std::string> places = {"CountAsk", "DockTab", "NarratorLine"};
    const struct {
        const char* line;
        std::vector<std::string> opened;
    } cases[] = {
        {"places::open(DockTab{4});", {"DockTab"}},
        {"places::open(ports::DockTab{.tab = 4});", {"DockTab"}},
        {"places::open(first);", {}},  // not declared yet
        {"auto ask = CountAsk{};", {}},
        {"places::open(ask);", {"CountAsk"}},
        {"ports::CountAsk first;", {}},
        {"if (ready) places::open(first);", {"CountAsk"}},
        {"Thing thing;", {}},
        {"places::open(thing);", {}},  // not a place
        {"battleview::narrator(ports::NarratorLine{1}, go);", {"NarratorLine"}},
        {"narrator(Thing{1}, go);", {}},
        {"other(DockTab{1});", {}},  // not a helper
    };
    std::map<std::string, std::string> variables;
    for (const auto& c : cases) EXPECT_EQ(placesOpened(c.line, places, {"narrator"}, variables), c.opened) << c.line;
}

TEST(Coupling, AContractHeadersFreeFunctionIsOneOfItsOperations) {
    const std::vector<std::string> header = {
        "namespace kh::ports {",
        "class Tutorial : public Contract<Tutorial> {",
        "public:",
        "    virtual bool isRun() = 0;",
        "    static int helperOfTheClass(int n);",
        "};",
        "struct Step {",
        "    int at(int n) const;",
        "};",
        "}  // namespace kh::ports",
        "namespace kh {",
        "// Moves the script on while the tutorial runs.",
        "void nextTutorialStep();",
        "[[nodiscard]] inline int stepsLeft(int n) { return n; }",
        "template <typename T>",
        "T later(T t);",
        "}  // namespace kh",
    };
    EXPECT_EQ(freeFunctions(header), (std::set<std::string>{"nextTutorialStep", "stepsLeft", "later"}));
}

TEST(Coupling, EachKindOfFeatureCouplingStaysAtItsCeiling) {
    const auto coupling = measure();
    for (const auto& p : coupling.problems) ADD_FAILURE() << p;
    std::vector<std::string> problems;
    const auto ceiling = readCeiling(problems);
    for (const auto& p : problems) ADD_FAILURE() << p;

    for (const auto& [kind, findings] : coupling.byKind) {
        std::cout << "coupling " << kind << ": " << findings.size() << "\n";
        if (kind == "calls" || kind == "places" || kind == "events") continue;  // by pair below
        for (const auto& f : findings) std::cout << "  " << f.where << ": " << f.what << "\n";
    }
    for (const auto& [pair, findings] : coupling.byPair) {
        const auto& [kind, from, to] = pair;
        std::cout << "coupling " << kind << " " << from << " -> " << to << ": " << findings.size() << "\n";
        for (const auto& f : findings) std::cout << "  " << f.where << ": " << f.what << "\n";
    }
    printKnots(coupling.byPair);
    const auto compare = [](const std::string& what, long count, long limit) {
        EXPECT_LE(count, limit) << what << ": " << count - limit
                                << " more than the ceiling (the new ones are among those printed above)";
        EXPECT_GE(count, limit) << what << ": down to " << count
                                << "; lower its line in tests/app/client/data/coupling_ceiling.txt to that"
                                << (count == 0 ? " (remove it)" : "");
    };
    for (const auto& [kind, findings] : coupling.byKind) {
        const auto it = ceiling.kinds.find(kind);
        if (it == ceiling.kinds.end()) {
            ADD_FAILURE() << "coupling_ceiling.txt has no line \"" << kind << " N\"";
            continue;
        }
        compare(kind, static_cast<long>(findings.size()), it->second);
    }
    for (const auto& [kind, count] : ceiling.kinds)
        if (!coupling.byKind.contains(kind)) ADD_FAILURE() << "coupling_ceiling.txt: no kind \"" << kind << "\"";
    for (const auto& [pair, findings] : coupling.byPair) {
        const auto& [kind, from, to] = pair;
        const std::string what = kind + " " + from + " " + to;
        const auto it = ceiling.pairs.find(pair);
        if (it == ceiling.pairs.end()) {
            ADD_FAILURE() << what << ": " << findings.size() << ", a pair of features with no line in the ceiling: a "
                          << "feature reaches another it did not reach before (first at " << findings.front().where << ")";
            continue;
        }
        compare(what, static_cast<long>(findings.size()), it->second);
    }
    for (const auto& [pair, count] : ceiling.pairs)
        if (!coupling.byPair.contains(pair))
            compare(std::get<0>(pair) + " " + std::get<1>(pair) + " " + std::get<2>(pair), 0, count);
}
