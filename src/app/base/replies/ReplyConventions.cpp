/*
 * Finds a reply's outcome by looking its result field up by name through protobuf reflection, so
 * one function serves any message type, and turns result codes and remaining times into localised
 * text. succeeded and resultCode both rest on resultField; toastCode shows what codeText picks.
 * Texts come from Config_LocaleText, toasts go out through Alerts, and endWait acts on the one
 * shared LoadingFrame.
 */
#include "app/base/replies/ReplyConventions.h"

#include <google/protobuf/descriptor.h>

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/managers/EventManager.h"

namespace kh::reply {

using google::protobuf::FieldDescriptor;

TargetPlatform buildPlatform() {
    auto* global = GlobalSystem::find();
    return global ? global->platform : currentTargetPlatform();
}

int buildLoginChannel() {
    auto* globals = StartupGlobals::find();
    return globals ? globals->LOGIN_CHANNEL : 0;
}

namespace {

const FieldDescriptor* resultField(const google::protobuf::Message& pkg) {
    const auto* d = pkg.GetDescriptor();
    for (auto name : kResultFields) {
        const FieldDescriptor* f = d->FindFieldByName(std::string(name));
        // An unusable field does not end the search: a message with a repeated "res" and an
        // integer "ret" answers with "ret".
        if (f == nullptr || f->is_repeated()) continue;
        auto t = f->cpp_type();
        if (t == FieldDescriptor::CPPTYPE_STRING || t == FieldDescriptor::CPPTYPE_MESSAGE || t == FieldDescriptor::CPPTYPE_FLOAT ||
            t == FieldDescriptor::CPPTYPE_DOUBLE)
            continue;
        return f;
    }
    return nullptr;
}

}  // namespace

std::optional<long long> resultCode(const google::protobuf::Message& pkg) {
    const FieldDescriptor* f = resultField(pkg);
    if (f == nullptr) return std::nullopt;
    const auto* r = pkg.GetReflection();
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return r->GetInt32(pkg, f);
        case FieldDescriptor::CPPTYPE_INT64: return r->GetInt64(pkg, f);
        case FieldDescriptor::CPPTYPE_UINT32: return r->GetUInt32(pkg, f);
        case FieldDescriptor::CPPTYPE_UINT64: return static_cast<long long>(r->GetUInt64(pkg, f));
        case FieldDescriptor::CPPTYPE_BOOL: return r->GetBool(pkg, f) ? 1 : 0;
        case FieldDescriptor::CPPTYPE_ENUM: return r->GetEnumValue(pkg, f);
        default: return std::nullopt;
    }
}

bool succeeded(const google::protobuf::Message& pkg, long long success) {
    const FieldDescriptor* f = resultField(pkg);
    // A boolean answers for itself and ignores `success`. Compared as a code, true would be 1 and
    // fail against the default success of 0.
    if (f != nullptr && f->cpp_type() == FieldDescriptor::CPPTYPE_BOOL) return pkg.GetReflection()->GetBool(pkg, f);
    auto code = resultCode(pkg);
    // A reply without a usable result field counts as failed.
    return code && *code == success;
}

std::string text(std::string_view key, std::initializer_list<LangArg> args) {
    return Config_LocaleText::instance().lang(key, args);
}

void toast(std::string_view key, std::initializer_list<LangArg> args) {
    Alerts::instance().Wind_Words(text(key, args));
}

std::string codeKey(std::string_view prefix, long long code) { return std::string(prefix) + std::to_string(code); }

std::string familyDefaultKey(std::string_view prefix) {
    std::string key(prefix);
    // "battleResult" and "battleResult_" both give "battleResult_default"; an empty prefix gives
    // plain "default".
    if (!key.empty() && key.back() != '_') key.push_back('_');
    return key + "default";
}

std::string codeText(std::string_view prefix, long long code) {
    const auto& texts = Config_LocaleText::instance();
    if (const std::string key = codeKey(prefix, code); texts.entry(key) != nullptr) return texts.lang(key);
    // A code without a text of its own reads as its family's general text.
    if (const std::string key = familyDefaultKey(prefix); texts.entry(key) != nullptr) return texts.lang(key);
    // With neither text present the code's own key is asked for, so what shows still carries the
    // code.
    return texts.lang(codeKey(prefix, code));
}

void toastCode(std::string_view prefix, long long code) { Alerts::instance().Wind_Words(codeText(prefix, code)); }

std::string countdownText(std::string_view key, long long secondsLeft) {
    // Strictly above: exactly 365 days still counts down.
    if (secondsLeft > kPermanentAfterSeconds) return text("panel_activity_time_permanent");
    const long long r = secondsLeft < 0 ? 0 : secondsLeft;
    // 93784 seconds fill in as 1 day, 2 hours, 3 minutes and 4 seconds.
    return text(key, {r / 86400, r % 86400 / 3600, r % 3600 / 60, r % 60});
}


void endWait(Wait kind) {
    auto& frame = LoadingFrame::instance();
    switch (kind) {
        case Wait::Framed: frame.LoadingFrame_Hide(); break;
        case Wait::NoImage: frame.LoadingFrame_NoImg_Hide(); break;
        case Wait::Cloud: frame.LoadingFrame_Cloud_Hide(); break;
    }
}

}  // namespace kh::reply
