#pragma once
// The development log. `start` installs the log functions (setLog and
// setPrivateLog); from then on, on a development build, every line goes to the
// console with a colour and is appended to the log file "debug_log_new"; on
// every other build the functions return at once and write nothing. A console
// text of 16,384 bytes or more is cut; the file always gets the whole text.
//
// Values are logged as text: a JSON value stands for a table and is written as
// the table listing; protobuf messages become records through parsePkg, which
// leaves out fields that carry secrets.
//
// setLog also routes the client's own log lines (platform::logLine) here:
// information as `log` does, warnings in yellow, errors in red. A capture sink
// (tests) keeps getting every line. The helper removes its route when it is
// destroyed, so after a restart no line reaches a helper of the old module set.

#include <google/protobuf/message.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

namespace kh {

class LogHelper : public Module<LogHelper> {
public:
    // Colour attributes of the console.
    static constexpr int WHITE = 7, RED = 12, YELLOW = 14, PRIVATE = 11;
    static constexpr std::size_t kConsoleLimit = 16384;
    static constexpr std::size_t kCutLength = kConsoleLimit - 1024;

    // `developmentBuild` plays the part of the Windows build: only it writes.
    // The log file lies in `logFolder` (the writable folder in the client).
    LogHelper(bool developmentBuild, std::filesystem::path logFolder);
    ~LogHelper();
    LogHelper(const LogHelper&) = delete;
    LogHelper& operator=(const LogHelper&) = delete;

    void setLog();
    void setPrivateLog() { privateInstalled_ = true; }

    void log(const platform::Json& value);
    void logC(int colour, const platform::Json& value) { write(colour, value); }
    void logX(std::initializer_list<std::optional<platform::Json>> values);

    std::string getLogTime() const;
    static std::string ToStringC(const platform::Json& value);
    static std::string ToString(const platform::Json& value, int mode = 0, std::string_view separator = "\n",
                                int depth = 0);
    static std::string tableListing(const platform::Json& value, int level = 0);
    // A plain record of the fields that are set, secrets left out.
    static platform::Json parsePkg(const google::protobuf::Message& message);

    // Where console lines go (tests capture them); by default standard output,
    // with ANSI colours when it is a terminal.
    std::function<void(int colour, const std::string& line)> console;
    // The clock of the time stamps (tests fix it).
    std::function<std::string()> clock;

    const std::filesystem::path& logFilePath() const { return file_; }

private:
    void write(int colour, const platform::Json& value, const std::filesystem::path* extraFile = nullptr,
               bool append = true);
    void writeText(int colour, const std::string& text, const std::filesystem::path* extraFile, bool append);
    // One line of the client's log (platform::logLine).
    void route(platform::LogLevel level, std::string_view text);

    bool development_;
    std::filesystem::path file_;
    bool installed_ = false;
    bool privateInstalled_ = false;
    bool fileStarted_ = false;
    // The log file, opened once as the first line is written and kept open:
    // each line is flushed, so a crash keeps every line before it.
    std::ofstream fileOut_;
    bool routed_ = false;
    // Lines can come from worker threads (image decoding, package installs).
    std::recursive_mutex mutex_;
};

}  // namespace kh
