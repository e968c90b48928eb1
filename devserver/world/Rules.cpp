/*
 * Queues an exchange's outgoing messages, registers one rule per request name, and reads numbers
 * leniently from the JSON state. Text that names no known message or does not parse adds to the
 * error list and queues nothing, while the rule carries on.
 */
#include "Rules.h"

#include <stdexcept>

#include <google/protobuf/text_format.h>

#include "GameServer.h"
#include "MessageTable.h"

namespace kh::devserver::world {

void Exchange::reply(const google::protobuf::Message& m) {
    // The queue holds its own copy, so a rule may change or drop its message after replying.
    std::shared_ptr<google::protobuf::Message> copy(m.New());
    copy->CopyFrom(m);
    out_.push_back({0, std::move(copy)});
}

void Exchange::reply(const std::string& message, const std::string& text) {
    const auto* entry = messageByName(message);
    if (entry == nullptr) {
        errors_.push_back("no message " + message);
        return;
    }
    std::shared_ptr<google::protobuf::Message> m(entry->prototype().New());
    if (!google::protobuf::TextFormat::ParseFromString(replyText(text, uid_, now_), m.get())) {
        errors_.push_back("reply " + message + " does not parse");
        return;
    }
    out_.push_back({0, std::move(m)});
}

void Exchange::later(double seconds, const google::protobuf::Message& m) {
    if (refused_) return;
    reply(m);
    // The reply above appends exactly one entry, so back() is this push; a negative delay becomes
    // 0.
    out_.back().delay = seconds > 0 ? seconds : 0;
    out_.back().followUp = true;
}

void Rules::on(const std::string& request, Rule rule) {
    if (!rules_.emplace(request, std::move(rule)).second)
        throw std::logic_error("a second rule for " + request + ": its one rule says how the parts answering it combine");
}

long long stateInt(const nlohmann::json& state, const std::string& pointer, long long fallback) {
    const nlohmann::json::json_pointer at(pointer);
    return state.contains(at) ? jsonInt(state.at(at), fallback) : fallback;
}

long long jsonInt(const nlohmann::json& v, long long fallback) {
    if (v.is_number()) return v.get<long long>();
    if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
    if (v.is_string()) {
        try {
            // Parsing stops at the first non-digit, so "12ab" gives 12; "ab" or a number too large
            // throws and gives the fallback.
            return std::stoll(v.get<std::string>());
        } catch (const std::exception&) {
            return fallback;
        }
    }
    return fallback;
}

}  // namespace kh::devserver::world
