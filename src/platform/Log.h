#pragma once
// The lowest log sink. Every layer writes through it; the shell's logging
// functions decide which lines reach it. Tests install a capture sink to
// assert on lines.

#include <functional>
#include <string>
#include <string_view>

namespace kh::platform {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Writes one line: to the router when one is set, and to the sink when one
// is set; with neither, to standard error.
void logLine(LogLevel level, std::string_view text);
inline void logInfo(std::string_view text) { logLine(LogLevel::Info, text); }
inline void logWarning(std::string_view text) { logLine(LogLevel::Warning, text); }
inline void logError(std::string_view text) { logLine(LogLevel::Error, text); }

// Replaces the sink and returns the previous one; an empty sink restores the default.
LogSink setLogSink(LogSink sink);

// The shell's log helper routes every line once logging is switched on (it
// decides what reaches the console and the log file). It is a slot of its own,
// apart from the sink, so that a capture a test installs keeps getting every
// line whatever order the two are set and dropped in. An empty router removes it.
void setLogRouter(LogSink router);

// Installs a sink for the lifetime of the object and restores the previous one after.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink sink) : previous_(setLogSink(std::move(sink))) {}
    ~ScopedLogSink() { setLogSink(std::move(previous_)); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink previous_;
};

}  // namespace kh::platform
