/*
 * Blanks comments and literals out of C++ source text and reads files whole, for tests that search
 * code. codeOf walks a copy once as a small state machine and overwrites characters with spaces
 * without removing any, so an offset or line in the result is the same place in the source.
 */
#include "SourceCode.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace kh::test {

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
                    // Without an opening parenthesis the state stays Code, and the quote is then
                    // read as an ordinary string's.
                    if (open == std::string::npos) break;
                    // For R"x(a)x" the delimiter is x and rawEnd becomes )x", so a lone quote or
                    // parenthesis inside the text does not end it.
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
                    // Both characters are consumed together, so the slash cannot open a new
                    // comment with what follows it.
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
                    // The escaped character goes with its backslash, so \" does not close a
                    // string; an escaped line break is left for the next round, which keeps it.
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

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    // A file that did not open yields no characters here, which gives the empty result.
    text << in.rdbuf();
    return text.str();
}

}  // namespace kh::test
