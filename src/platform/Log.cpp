#include "platform/Log.h"

#include <cstdio>

namespace kh::platform {

namespace {

void defaultSink(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "";
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(text.size()), text.data());
}

LogSink& sink() {
    static LogSink s;
    return s;
}

LogSink& router() {
    static LogSink r;
    return r;
}

// Set while the router runs: a line it writes itself goes to the sink only,
// never back into the router.
thread_local bool inRouter = false;

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    const bool routed = router() && !inRouter;
    if (routed) {
        inRouter = true;
        try {
            router()(level, text);
        } catch (...) {
            // A log line never throws into its caller.
        }
        inRouter = false;
    }
    if (sink()) sink()(level, text);
    else if (!routed) defaultSink(level, text);
}

void setLogRouter(LogSink next) { router() = std::move(next); }

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace kh::platform
