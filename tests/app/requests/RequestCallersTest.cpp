// Every request function of SocketSender is sent by something in the client:
// a control, a reply or a tick calls it somewhere in src/. A request that
// nothing in the game sends is listed, with the words that say so, in
// data/requests_without_sender.txt (the function's name, a tab, the words
// quoted). A call only counts where it is not the body of a function of the
// same name, so a controller that merely hands a request on (a
// `PartsSystem::RecollectParts` calling the sender's) needs a caller of its own.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SourceCode.h"
#include "TestPaths.h"

namespace fs = std::filesystem;
using kh::test::codeOf;
using kh::test::readFile;

namespace {

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

struct Source {
    std::string path;  // relative to the checkout
    std::string code;  // comments and literals blanked
};

std::vector<Source> productionSources() {
    std::vector<Source> out;
    const fs::path root = fs::path(kh::test::sourceDir()) / "src";
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        out.push_back({fs::relative(entry.path(), kh::test::sourceDir()).string(), codeOf(readFile(entry.path()))});
    }
    return out;
}

bool isSenderSource(const std::string& path) {
    return path.rfind("src/app/requests/SocketSender", 0) == 0 && path.ends_with(".cpp");
}

// The request functions: those the sender's sources define, but for the
// private helpers of its header.
std::set<std::string> requestFunctions(const std::vector<Source>& sources) {
    std::set<std::string> names;
    static const std::regex def(R"(^void SocketSender::(\w+)\s*\()");
    for (const auto& s : sources) {
        if (!isSenderSource(s.path)) continue;
        std::istringstream lines(s.code);
        std::string line;
        std::smatch m;
        while (std::getline(lines, line))
            if (std::regex_search(line, m, def)) names.insert(m[1]);
    }
    const std::string header = codeOf(readFile(fs::path(kh::test::sourceDir()) / "src/app/requests/SocketSender.h"));
    const auto priv = header.find("private:");
    const std::string privatePart = priv == std::string::npos ? "" : header.substr(priv);
    for (auto it = names.begin(); it != names.end();)
        it = std::regex_search(privatePart, std::regex("\\b" + *it + "\\s*\\(")) ? names.erase(it) : std::next(it);
    return names;
}

// Every name called (`x.name(`, `x->name(`, `X::name(`, `name(`) or taken
// (`&X::name`), with where, unless that stands in the body of a function of
// that same name.
std::map<std::string, std::vector<std::string>> callsByName(const std::vector<Source>& sources) {
    // A function defined from the line's start (its body on this line or
    // the next ones).
    static const std::regex definition(
        R"(^(?!namespace\b|struct\b|class\b|enum\b|using\b|template\b)[A-Za-z_][^=;(]*?\b(~?\w+)\s*\()");
    std::map<std::string, std::vector<std::string>> calls;
    for (const auto& s : sources) {
        std::istringstream lines(s.code);
        std::string line;
        std::string enclosing;
        int number = 0;
        while (std::getline(lines, line)) {
            ++number;
            std::smatch m;
            const bool defines = !line.empty() && identChar(line[0]) &&
                                 std::regex_search(line, m, definition);
            if (defines) enclosing = m[1];
            for (std::size_t i = 0; i < line.size();) {
                if (!identChar(line[i]) || (i > 0 && identChar(line[i - 1]))) {
                    ++i;
                    continue;
                }
                std::size_t end = i;
                while (end < line.size() && identChar(line[end])) ++end;
                const std::string name = line.substr(i, end - i);
                std::size_t after = end;
                while (after < line.size() && line[after] == ' ') ++after;
                const bool paren = after < line.size() && line[after] == '(';
                std::size_t before = i;
                while (before > 0 && line[before - 1] == ' ') --before;
                const char prev = before > 0 ? line[before - 1] : '\0';
                bool used = false;
                if (prev == '.' || (prev == '>' && before >= 2 && line[before - 2] == '-')) {
                    used = paren;  // x.name( or x->name(
                } else if (prev == ':' && before >= 2 && line[before - 2] == ':') {
                    used = !(defines && name == enclosing);  // X::name( or &X::name
                } else if (paren && !identChar(prev) && prev != '~') {
                    // name( alone: a call, unless a type stands before it (a declaration)
                    std::size_t word = before;
                    if (prev == '*' || prev == '&') {
                        word = before - 1;
                        while (word > 0 && line[word - 1] == ' ') --word;
                        used = word == 0 || !(identChar(line[word - 1]) || line[word - 1] == '>');
                    } else {
                        used = true;
                    }
                } else if (paren && identChar(prev)) {
                    std::size_t start = before;
                    while (start > 0 && identChar(line[start - 1])) --start;
                    used = line.compare(start, before - start, "return") == 0;
                }
                if (used && name != enclosing) calls[name].push_back(s.path + ":" + std::to_string(number));
                i = end;
            }
        }
    }
    return calls;
}

struct ListLine {
    int number;
    std::string name;
    std::string words;
};

std::vector<ListLine> readList() {
    std::ifstream in(fs::path(kh::test::sourceDir()) / "tests/app/requests/data/requests_without_sender.txt");
    std::vector<ListLine> out;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        out.push_back({number, line.substr(0, tab), tab == std::string::npos ? "" : line.substr(tab + 1)});
    }
    return out;
}

}  // namespace

TEST(RequestCallers, EveryRequestIsSentOrListedAsSentByNothing) {
    const auto sources = productionSources();
    const auto requests = requestFunctions(sources);
    ASSERT_GT(requests.size(), 100u) << "the sender's sources were not found under " << kh::test::sourceDir();
    const auto calls = callsByName(sources);

    std::map<std::string, ListLine> listed;
    for (const auto& l : readList()) {
        EXPECT_TRUE(requests.count(l.name)) << "line " << l.number << ": " << l.name << " is no request function";
        EXPECT_TRUE(l.words.size() > 2 && l.words.front() == '"' && l.words.find('"', 1) != std::string::npos)
            << "line " << l.number << ": " << l.name << " needs the words, quoted, that say nothing sends it";
        EXPECT_TRUE(listed.emplace(l.name, l).second) << "line " << l.number << ": " << l.name << " listed twice";
    }

    std::vector<std::string> unsent;
    for (const auto& name : requests) {
        const auto call = calls.find(name);
        const bool sent = call != calls.end();
        const auto line = listed.find(name);
        if (!sent && line == listed.end()) unsent.push_back(name);
        if (sent && line != listed.end())
            ADD_FAILURE() << "line " << line->second.number << ": " << name << " is listed as sent by nothing, but "
                          << call->second.front() << " sends it";
    }
    std::string names;
    for (const auto& n : unsent) names += "\n  " + n;
    EXPECT_TRUE(unsent.empty()) << unsent.size() << " request functions that nothing in src/ calls and the list "
                                << "does not name:" << names;
}
