#pragma once
// The build settings of the client: the channel build's values (channels, web
// service and content-delivery bases), the connection defaults and developer
// values. They are read from "settings.json" in the packaged resources, and a
// "settings.json" in the writable folder overrides them key by key (objects are
// merged, every other value replaced). Nothing secret is compiled into the code:
// every key or password the client needs is a setting here.

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Json.h"
#include "platform/ModuleSet.h"

namespace kh::platform {

class BuildSettings : public Module<BuildSettings> {
public:
    static constexpr const char* kFileName = "settings.json";

    BuildSettings() = default;
    explicit BuildSettings(Json values) : values_(std::move(values)) {}

    // Reads the packaged file and then the override; a missing file is no
    // error, a file that is not a JSON object is reported, skipped and named
    // in problems(). A value of the override whose type differs from the
    // packaged value's (text for text, a number for a number, true or false
    // for a flag, an object for an object) is left out, logged and named in
    // refused(); the packaged value stands.
    static BuildSettings load(const std::filesystem::path& packagedFolder,
                              const std::filesystem::path& writableFolder);

    // Values by slash-separated path, e.g. "platform/channel". A value of the
    // wrong type reads as the fallback and is logged once.
    std::string getString(std::string_view path, std::string fallback = {}) const;
    long long getInt(std::string_view path, long long fallback = 0) const;
    bool getBool(std::string_view path, bool fallback = false) const;
    bool has(std::string_view path) const { return find(path) != nullptr; }
    const Json& values() const { return values_; }

    // Merges `overrides` into the values: objects recursively, others replaced.
    void merge(const Json& overrides);

    // The settings files that could not be read, each as "<path>: <what is wrong>".
    const std::vector<std::string>& problems() const { return problems_; }
    // The values left out for their type, each as
    // "<path>: \"<key>\" is <value>, not <what the game reads>".
    const std::vector<std::string>& refused() const { return refused_; }

private:
    const Json* find(std::string_view path) const;
    // The value at path when it has the wanted type; otherwise logs (once per
    // path) and gives nothing.
    const Json* typed(std::string_view path, bool (Json::*is)() const noexcept, const char* wanted) const;
    Json values_ = Json::object();
    std::vector<std::string> problems_;
    std::vector<std::string> refused_;
    mutable std::set<std::string, std::less<>> wrongTypes_;
};

}  // namespace kh::platform
