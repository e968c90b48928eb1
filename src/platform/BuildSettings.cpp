/*
 * Builds one JSON tree of settings from the packaged file and the writable file over it, then
 * answers lookups by slash-separated paths. The packaged file must be merged first, since its
 * values decide which kinds the writable one may use. A file that does not parse to an object is
 * noted as a problem and skipped, while loading goes on.
 */
#include "platform/BuildSettings.h"

#include <string_view>

#include "platform/Files.h"
#include "platform/Log.h"

namespace kh::platform {

namespace {

// Objects on both sides merge key by key; anything else replaces the base value whole, lists
// included. {"a": {"x": 1, "y": 2}} with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}.
void mergeInto(Json& base, const Json& overrides) {
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        if (it->is_object() && base.contains(it.key()) && base[it.key()].is_object()) {
            mergeInto(base[it.key()], *it);
        } else {
            base[it.key()] = *it;
        }
    }
}

// What a value is, as the settings' readers tell them apart.
const char* kindOf(const Json& v) {
    if (v.is_string()) return "text";
    // Whole numbers and fractions are one kind, so 1.5 may override 1.
    if (v.is_number()) return "a number";
    if (v.is_boolean()) return "true or false";
    if (v.is_object()) return "an object";
    if (v.is_array()) return "a list";
    return "null";
}

// Takes out of `overrides` every value whose kind differs from that of the
// same key in `base` (a null or absent base value takes anything), noting
// each in `refused`.
void refuseWrongKinds(const Json& base, Json& overrides, const std::string& file, const std::string& prefix,
                      std::vector<std::string>& refused) {
    if (!base.is_object() || !overrides.is_object()) return;
    for (auto it = overrides.begin(); it != overrides.end();) {
        const auto b = base.find(it.key());
        const std::string key = prefix + it.key();
        if (b == base.end() || b->is_null()) {
            ++it;
            continue;
        }
        if (b->is_object() && it->is_object()) {
            refuseWrongKinds(*b, *it, file, key + "/", refused);
            ++it;
            continue;
        }
        // The string_view makes this compare the words; two plain char pointers would compare
        // addresses.
        if (std::string_view(kindOf(*b)) == kindOf(*it)) {
            ++it;
            continue;
        }
        std::string shown = it->dump();
        // 61 characters and the dots keep the shown value at 64.
        if (shown.size() > 64) shown = shown.substr(0, 61) + "...";
        refused.push_back(file + ": \"" + key + "\" is " + shown + ", not " + kindOf(*b));
        logError("BuildSettings: " + refused.back() + "; the packaged value is used");
        // erase returns the next element, so only the branches that keep a value advance the
        // iterator themselves.
        it = overrides.erase(it);
    }
}

}  // namespace

BuildSettings BuildSettings::load(const std::filesystem::path& packagedFolder,
                                  const std::filesystem::path& writableFolder) {
    BuildSettings settings;
    for (const auto& folder : {packagedFolder, writableFolder}) {
        auto path = folder / kFileName;
        auto text = Files::readFile(path);
        // A file that cannot be read is passed over without a log line or a problem entry.
        if (!text) continue;
        auto json = parseJson(*text);
        if (!json || !json->is_object()) {
            const std::string what = !json ? "not valid JSON" : "not a JSON object";
            logError("BuildSettings: " + path.string() + " is " + what + "; its settings are ignored");
            settings.problems_.push_back(path.string() + ": " + what);
            continue;
        }
        // When both folders are the same there is nothing to check against: the file is merged
        // twice with the same result.
        if (folder == writableFolder && folder != packagedFolder)
            refuseWrongKinds(settings.values_, *json, path.string(), "", settings.refused_);
        settings.merge(*json);
    }
    return settings;
}

void BuildSettings::merge(const Json& overrides) {
    if (overrides.is_object()) mergeInto(values_, overrides);
}

// "a/b" looks up "a", then "b" inside it; an empty path gives the root. Lists cannot be stepped
// into. The pointer leads into values_, so do not hold it across a merge.
const Json* BuildSettings::find(std::string_view path) const {
    const Json* node = &values_;
    while (!path.empty()) {
        auto slash = path.find('/');
        if (!node->is_object()) return nullptr;
        auto it = node->find(path.substr(0, slash));
        if (it == node->end()) return nullptr;
        node = &*it;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

std::string BuildSettings::getString(std::string_view path, std::string fallback) const {
    // Text skips `typed`, so no wrong type is logged here; jsonValueString receives null when the
    // path is absent.
    return jsonValueString(find(path), std::move(fallback));
}

// Gives null for an absent value and for one of the wrong type, so callers need one test for the
// fallback. A JSON null counts as a wrong type.
const Json* BuildSettings::typed(std::string_view path, bool (Json::*is)() const noexcept, const char* wanted) const {
    const Json* v = find(path);
    if (v == nullptr || (v->*is)()) return v;
    // insert reports whether the path is new, so a setting read again and again is logged once.
    if (wrongTypes_.insert(std::string(path)).second)
        logError("BuildSettings: \"" + std::string(path) + "\" is " + v->dump() + ", not " + wanted +
                 "; the default is used");
    return nullptr;
}

// Settings are typed strictly: a number written as text, or 0/1 for a flag, is
// a mistake in the file and reads as the fallback.
long long BuildSettings::getInt(std::string_view path, long long fallback) const {
    const Json* v = typed(path, &Json::is_number, "a number");
    return v != nullptr ? jsonValueInt(v, fallback) : fallback;
}

bool BuildSettings::getBool(std::string_view path, bool fallback) const {
    const Json* v = typed(path, &Json::is_boolean, "true or false");
    return v != nullptr ? v->get<bool>() : fallback;
}

}  // namespace kh::platform
