#pragma once
// Reads an XML property list (frame lists, particle descriptions) into a JSON
// value: dict -> object, array -> array, string -> string, integer and real
// -> number, true/false -> bool, data and date -> string. Parsed with pugixml.

#include <string>

#include <nlohmann/json.hpp>

namespace kh::engine {

// Returns false and an error text when the file is missing or not a plist.
bool readPlistFile(const std::string& path, nlohmann::json& out, std::string& error);
bool parsePlist(const std::string& xml, nlohmann::json& out, std::string& error);

// "{{x,y},{w,h}}" -> 4 numbers, "{a,b}" -> 2 numbers. Returns false on bad text.
bool parsePlistNumbers(const std::string& text, float* out, int count);

}  // namespace kh::engine
