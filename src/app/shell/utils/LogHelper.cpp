/*
 * Writes log lines to a console hook and to a log file, and renders JSON values and protobuf
 * messages as text. Lines sent through the platform log arrive by route, and those of log by
 * write; both end in writeText, which does the output under one lock. Nothing is written until
 * setLog has run, nor outside a development build. setLog also hands the platform a sink that
 * captures this object, which the destructor takes back. parsePkg makes a message into Json,
 * leaving out the secret fields, so that the text functions can print it.
 */
#include "app/shell/utils/LogHelper.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>

#include <unistd.h>

#include "platform/Files.h"

namespace kh {

using platform::Json;

namespace {

// Field names whose values are never written to a log.
bool isSecretField(const std::string& name) {
    // The device's login code (uniqueCode) alone logs in as its visitor account.
    static const std::set<std::string> secrets = {"secret", "password", "passwd", "pwd", "token",
                                                   "access_token", "accesstoken", "session_key", "sessionkey",
                                                   "uniqueCode", "uniquecode", "unique_code"};
    // The match is exact and case-sensitive, so a name has to be listed in each spelling that the
    // messages use.
    return secrets.count(name) != 0;
}

std::string numberText(const Json& v) {
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    // At most 14 significant digits, without trailing zeros: 3.0 is written as "3" and 0.1 as
    // "0.1".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", v.get<double>());
    return buf;
}

// Strings come back without quotes, unlike in ToStringC. Objects and arrays would give an empty
// text, so callers handle those before coming here.
std::string scalarText(const Json& v) {
    if (v.is_null()) return "nil";
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number()) return numberText(v);
    if (v.is_string()) return v.get<std::string>();
    return "";
}

// The default is the reset code, so white lines appear in the terminal's own text colour.
std::string ansi(int colour) {
    switch (colour) {
        case LogHelper::RED: return "\033[91m";
        case LogHelper::YELLOW: return "\033[93m";
        case LogHelper::PRIVATE: return "\033[96m";
        default: return "\033[0m";
    }
}

}  // namespace

// Only the path is fixed here; the file is created with the first line written. console and clock
// start with these defaults and can be replaced.
LogHelper::LogHelper(bool developmentBuild, std::filesystem::path logFolder)
    : development_(developmentBuild), file_(std::move(logFolder) / "debug_log_new") {
    // Colour codes only mean something to a terminal: standard output sent to
    // a file or a pipe (a player's saved log, the test runner) gets plain lines.
    console = [](int colour, const std::string& line) {
        if (::isatty(::fileno(stdout)) != 0)
            std::fprintf(stdout, "%s%s\033[0m\n", ansi(colour).c_str(), line.c_str());
        else
            std::fprintf(stdout, "%s\n", line.c_str());
        // Flushed line by line, so that the last lines are out even if the process dies right
        // after them.
        std::fflush(stdout);
    };
    clock = [] {
        std::time_t t = std::time(nullptr);
        std::tm tm{};
        localtime_r(&t, &tm);
        char buf[16];
        std::strftime(buf, sizeof buf, "%H:%M:%S", &tm);
        return std::string(buf);
    };
}

LogHelper::~LogHelper() {
    // The sink refers to this object: a line written after it is gone (while
    // the rest of the module set is torn down, or during the next boot before
    // the new helper's setLog) would otherwise run on freed memory, where by
    // then other objects of the next boot lie (a second boot hung on a mutex
    // found there).
    if (routed_) platform::setLogRouter({});
}

// installed_ opens the gate in writeText, and routed_ makes sure that the sink is handed over
// once, however often this is called.
void LogHelper::setLog() {
    installed_ = true;
    if (routed_) return;
    routed_ = true;
    platform::setLogRouter([this](platform::LogLevel level, std::string_view text) { route(level, text); });
}

// The text goes to writeText as it is, without passing through Json. Levels other than error and
// warning are shown in white.
void LogHelper::route(platform::LogLevel level, std::string_view text) {
    const int colour = level == platform::LogLevel::Error ? RED : level == platform::LogLevel::Warning ? YELLOW : WHITE;
    writeText(colour, std::string(text), nullptr, true);
}

std::string LogHelper::getLogTime() const { return clock(); }

// level is the depth of this table: its entries are indented one tab further, its closing brace by
// level tabs. {"a":1} at level 0 gives "{\n\ta = 1,\n }"; the space before the brace comes from
// the ",\n " that ends every entry. Array elements are listed without an index, and a null shows
// as "__invalid_type__ nil".
std::string LogHelper::tableListing(const Json& value, int level) {
    std::string indent(static_cast<std::size_t>(level), '\t');
    std::string out = "{\n";
    auto entry = [&](const std::string* key, const Json& v) {
        out += indent + "\t";
        if (key) out += *key + " = ";
        if (v.is_string()) out += "\"" + v.get<std::string>() + "\"";
        else if (v.is_number() || v.is_boolean()) out += scalarText(v);
        else if (v.is_structured()) out += tableListing(v, level + 1);
        else out += "__invalid_type__ nil";
        out += ",\n ";
    };
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            std::string k = it.key();
            entry(&k, *it);
        }
    } else {
        for (const auto& v : value) entry(nullptr, v);
    }
    return out + indent + "}";
}

// The short form of a single value: strings are quoted, and an object or array is only marked as
// "{table}", not opened.
std::string LogHelper::ToStringC(const Json& value) {
    if (value.is_null()) return "nil";
    if (value.is_structured()) return "{table}";
    if (value.is_string()) return "\"" + value.get<std::string>() + "\"";
    return scalarText(value);
}

// Modes 0 and 1 indent by two spaces and write 'key' = value, mode 2 uses tabs, commas and bare
// keys, and mode 3 looks like JSON. Mode 1 does not open nested tables. With "\n" as separator,
// [1,2] in mode 3 gives "[\n\t1,\n\t2\n]\n". A value that is neither object nor array goes to
// ToStringC, whatever the mode.
std::string LogHelper::ToString(const Json& value, int mode, std::string_view separator, int depth) {
    if (!value.is_structured()) return ToStringC(value);
    const std::string S(separator);
    const std::string unit = mode <= 1 ? "  " : "\t";
    // An empty array is written with braces in mode 3 too, just like an empty object.
    const bool square = mode == 3 && value.is_array() && !value.empty();
    const std::string entrySep = mode >= 2 ? "," + S : S;
    auto repeat = [&](int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += unit;
        return s;
    };
    auto keyText = [&](const std::string* key, std::size_t index) -> std::string {
        // Array elements are numbered from 1 in modes 0 and 1, and carry no number in modes 2 and
        // 3.
        if (key == nullptr) return mode <= 1 ? std::to_string(index + 1) + " = " : std::string();
        if (mode <= 1) return "'" + *key + "' = ";
        if (mode == 2) return *key + " = ";
        return "\"" + *key + "\" : ";
    };
    const std::string quote = mode == 3 ? "\"" : "'";
    std::string out = (square ? "[" : "{") + S;
    std::size_t count = value.size(), i = 0;
    auto entry = [&](const std::string* key, const Json& v, std::size_t index) {
        bool last = ++i == count;
        std::string sep = (mode >= 2 && last) ? S : entrySep;
        out += repeat(depth + 1);
        if (v.is_structured()) {
            // Mode 1 stops here with a marker in place of the nested content, which keeps its
            // output to one level.
            if (mode == 1) out += (key ? *key : std::to_string(index + 1)) + "<userdata=[table]>" + sep;
            else out += keyText(key, index) + ToString(v, mode, separator, depth + 1);
        } else if (v.is_string()) {
            out += keyText(key, index) + quote + v.get<std::string>() + quote + sep;
        } else if (v.is_null()) {
            // A null is written as a marker right behind its bare key or number, in every mode,
            // without the usual key format.
            out += (key ? *key : std::to_string(index + 1)) + "<userdata=[nil]>" + sep;
        } else {
            out += keyText(key, index) + scalarText(v) + sep;
        }
    };
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) {
            if (it.key() == "__cname" || it.key() == "__index") {
                --count;
                continue;
            }
            std::string k = it.key();
            entry(&k, *it, 0);
        }
    } else {
        std::size_t index = 0;
        for (const auto& v : value) entry(nullptr, v, index++);
    }
    out += repeat(depth) + (square ? "]" : "}");
    out += depth == 0 ? S : entrySep;
    return out;
}

// Builds an object keyed by the field names of the message definition, calling itself for nested
// messages.
Json LogHelper::parsePkg(const google::protobuf::Message& message) {
    using google::protobuf::FieldDescriptor;
    Json record = Json::object();
    const auto* reflection = message.GetReflection();
    std::vector<const FieldDescriptor*> fields;
    // ListFields gives only fields that are set, and repeated ones only when they have elements,
    // so a field missing from the record was unset, empty or secret.
    reflection->ListFields(message, &fields);
    // Reads one value; index counts only for repeated fields, since protobuf has separate getters
    // for these and calling the wrong kind is a fatal error.
    auto one = [&](const FieldDescriptor* f, int index) -> Json {
        bool rep = f->is_repeated();
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT32:
                return rep ? reflection->GetRepeatedInt32(message, f, index) : reflection->GetInt32(message, f);
            case FieldDescriptor::CPPTYPE_INT64:
                return rep ? reflection->GetRepeatedInt64(message, f, index) : reflection->GetInt64(message, f);
            case FieldDescriptor::CPPTYPE_UINT32:
                return rep ? reflection->GetRepeatedUInt32(message, f, index) : reflection->GetUInt32(message, f);
            case FieldDescriptor::CPPTYPE_UINT64:
                return rep ? reflection->GetRepeatedUInt64(message, f, index) : reflection->GetUInt64(message, f);
            case FieldDescriptor::CPPTYPE_DOUBLE:
                return rep ? reflection->GetRepeatedDouble(message, f, index) : reflection->GetDouble(message, f);
            case FieldDescriptor::CPPTYPE_FLOAT:
                return rep ? reflection->GetRepeatedFloat(message, f, index) : reflection->GetFloat(message, f);
            case FieldDescriptor::CPPTYPE_BOOL:
                return rep ? reflection->GetRepeatedBool(message, f, index) : reflection->GetBool(message, f);
            case FieldDescriptor::CPPTYPE_STRING: {
                return rep ? reflection->GetRepeatedString(message, f, index) : reflection->GetString(message, f);
            }
            case FieldDescriptor::CPPTYPE_MESSAGE:
                return parsePkg(rep ? reflection->GetRepeatedMessage(message, f, index) : reflection->GetMessage(message, f));
            default:
                // Enum fields end up here and are recorded as null.
                return nullptr;
        }
    };
    for (const auto* f : fields) {
        // Tested before the value is read, and again at each level, because nested messages come
        // back through parsePkg. The field leaves neither name nor value in the record.
        if (isSecretField(f->name())) continue;
        if (f->is_repeated()) {
            Json list = Json::array();
            for (int i = 0; i < reflection->FieldSize(message, f); ++i) list.push_back(one(f, i));
            record[f->name()] = std::move(list);
        } else {
            record[f->name()] = one(f, 0);
        }
    }
    return record;
}

void LogHelper::log(const Json& value) { write(WHITE, value); }

// Joins the values into one line, each after a space. For 1, nothing, "a", nothing the last
// present value is the third, so the text is ` 1 nil "a"`.
void LogHelper::logX(std::initializer_list<std::optional<Json>> values) {
    if (!privateInstalled_) return;
    // Up to the last value that is present; a missing one before it shows as nil.
    std::size_t last = 0, i = 0;
    for (const auto& v : values) {
        ++i;
        if (v) last = i;
    }
    std::string text;
    i = 0;
    for (const auto& v : values) {
        if (++i > last) break;
        // Appended in two steps: g++ 12 at -O3 misreads " " + a temporary as
        // overlapping copies.
        text += ' ';
        // ToString leaves the "__cname" entry out of an object, so its name is added behind the
        // object in square brackets.
        text += ToString(v ? *v : Json(nullptr), 0);
        if (v && v->is_object() && v->contains("__cname") && (*v)["__cname"].is_string())
            text += " [" + (*v)["__cname"].get<std::string>() + "]";
    }
    if (installed_) logC(PRIVATE, Json(text));
}

void LogHelper::write(int colour, const Json& value, const std::filesystem::path* extraFile, bool append) {
    // writeText tests the same two flags; testing them here as well saves building the listing of
    // a large table that would not be written.
    if (!installed_ || !development_) return;
    writeText(colour, value.is_structured() ? "\n" + tableListing(value) : scalarText(value), extraFile, append);
}

void LogHelper::writeText(int colour, const std::string& text, const std::filesystem::path* extraFile, bool append) {
    if (!installed_ || !development_) return;
    // Recursive: a console hook that logs writes its line after this one's
    // file step instead of deadlocking.
    std::lock_guard lock(mutex_);
    // Only the console and the extra file get the shortened text, with the size stated before and
    // after it. The log file below receives the whole text.
    std::string consoleText = text;
    if (text.size() >= kConsoleLimit) {
        std::string size = "log is too large! size = " + std::to_string(text.size()) + "\n";
        consoleText = size + text.substr(0, kCutLength) + "\n" + size;
    }
    // Read once, so that the console and the log file show the same time for a line.
    std::string stamp = getLogTime();
    if (console) console(colour, stamp + "   " + consoleText);
    if (extraFile != nullptr) {
        std::ofstream out(*extraFile, append ? std::ios::app : std::ios::trunc);
        if (out) out << consoleText << "\n";
    }
    if (!fileStarted_) {
        // Set before the file is touched: a failed open is not tried again with every line, and a
        // line logged from within these steps does not start the file a second time.
        fileStarted_ = true;
        // With an error code, create_directories reports a failure without throwing; if the file
        // then cannot be opened, lines still reach the console.
        std::error_code ec;
        if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
        // The log is the player's alone, like every file of the writable folder.
        platform::Files::keepPrivate(file_, /*create=*/true);
        // Opened after keepPrivate, so the access rights are dealt with before any line is in the
        // file. trunc drops the log of an earlier run.
        fileOut_.open(file_, std::ios::trunc);
        if (fileOut_) fileOut_ << stamp << "   debug log start \n";
    }
    // Flushed with each line, so that the file is complete up to the last line if the process ends
    // abruptly.
    if (fileOut_) fileOut_ << stamp << "   " << text << "\n" << std::flush;
}

}  // namespace kh
