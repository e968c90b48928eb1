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

}  // namespace

void logLine(LogLevel level, std::string_view text) {
    if (sink()) sink()(level, text);
    else defaultSink(level, text);
}

LogSink setLogSink(LogSink next) {
    LogSink previous = std::move(sink());
    sink() = std::move(next);
    return previous;
}

}  // namespace kh::platform
