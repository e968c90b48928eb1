/*
 * Turns XML property lists into JSON values and picks numbers out of brace-style text.
 * readPlistFile loads the whole file and passes it to parsePlist, which finds the root value and
 * lets convert recurse through it. Failures come back as false with an error text, and out is then
 * left untouched.
 */
#include "engine/PlistReader.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

namespace kh::engine {

namespace {

nlohmann::json convert(const pugi::xml_node& n, int depth) {
    const std::string tag = n.name();
    if (depth > 64) return nullptr;  // absurdly deep input
    if (tag == "dict") {
        nlohmann::json obj = nlohmann::json::object();
        std::string key;
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (std::string(c.name()) == "key") {
                key = c.text().as_string();
            } else {
                // Clearing the key afterwards means a value with no key element before it lands
                // under the empty key instead of overwriting the previous one. A repeated key
                // keeps its last value.
                obj[key] = convert(c, depth + 1);
                key.clear();
            }
        }
        return obj;
    }
    if (tag == "array") {
        nlohmann::json arr = nlohmann::json::array();
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) arr.push_back(convert(c, depth + 1));
        return arr;
    }
    // Stored as a double like real, so whole numbers beyond 2^53 lose precision.
    if (tag == "integer") return static_cast<double>(std::strtoll(n.text().as_string(), nullptr, 10));
    if (tag == "real") return std::strtod(n.text().as_string(), nullptr);
    if (tag == "true") return true;
    if (tag == "false") return false;
    return std::string(n.text().as_string());
}

}  // namespace

bool parsePlist(const std::string& xml, nlohmann::json& out, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) {
        error = std::string("bad property list: ") + r.description();
        return false;
    }
    pugi::xml_node plist = doc.child("plist");
    // Takes the first element inside plist, stepping over comments and other nodes; further
    // elements are ignored.
    pugi::xml_node root = plist ? plist.find_child([](pugi::xml_node c) { return c.type() == pugi::node_element; })
                                : pugi::xml_node();
    if (!root) {
        error = "bad property list: no plist element";
        return false;
    }
    out = convert(root, 0);
    return true;
}

bool readPlistFile(const std::string& path, nlohmann::json& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return parsePlist(ss.str(), out, error);
}

// Skips characters that cannot start a number and lets strtof find where each number ends:
// "{{1,2},{3,4}}" with count 4 gives 1, 2, 3, 4. Text after the last wanted number is not checked,
// and on false out may be partly filled.
bool parsePlistNumbers(const std::string& text, float* out, int count) {
    int n = 0;
    const char* p = text.c_str();
    while (*p != '\0' && n < count) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            out[n++] = std::strtof(p, &end);
            // A sign or dot with no digits, as in "{-,3}", consumes nothing and fails here.
            if (end == p) return false;
            p = end;
        } else {
            ++p;
        }
    }
    return n == count;
}

}  // namespace kh::engine
