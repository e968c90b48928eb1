#include "app/shell/managers/ConfigReaders.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Log.h"

namespace kh {

namespace {

// What makes a table text unusable: a NUL byte (a file zero-filled by a
// crash or a full disk) or bytes that are not UTF-8 (which would show as
// replacement marks). Names the first line that shows it; nothing when sound.
std::optional<std::string> damageIn(std::string_view text) {
    int line = 1;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == 0) return "line " + std::to_string(line) + " holds a NUL byte";
        if (c == '\n') ++line;
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        bool ok = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; ok && k <= extra; ++k) ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!ok) return "line " + std::to_string(line) + " is not valid UTF-8";
        i += static_cast<std::size_t>(extra) + 1;
    }
    // Every table and texts file holds its two header lines and ends with a
    // line feed: less is a file emptied or cut short.
    std::string_view body = text;
    while (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    if (body.empty()) return std::string("it is empty");
    if (body.back() != '\n') return "it ends inside line " + std::to_string(line) + ", cut short";
    if (std::count(body.begin(), body.end(), '\n') < 2) return std::string("it ends inside its header lines");
    return std::nullopt;
}

// Reads `path` along the search paths: the first copy that reads and is
// sound, so a damaged hot-updated copy gives way to the packaged one. Every
// copy passed over is logged with what is wrong; when none is sound the first
// readable one is used, logged as damaged, and the file is noted (the player
// is told).
template <class Decode>
std::string readSound(const platform::Files& files, const std::string& path, const char* kind, Decode decode) {
    auto copies = files.allPathsFor(path);
    if (copies.empty()) {
        platform::logWarning(std::string("LibraryManager: ") + kind + " file missing: " + path);
        return {};
    }
    std::optional<std::string> firstReadable;
    std::string firstReadableFile;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        auto bytes = platform::Files::readFile(copies[i]);
        if (!bytes) {
            platform::logWarning(std::string("LibraryManager: ") + kind + " file unreadable: " + copies[i].string());
            continue;
        }
        auto text = decode(*bytes, copies[i].string());
        if (!text) continue;
        auto damage = damageIn(*text);
        if (!damage) return std::move(*text);
        const bool another = i + 1 < copies.size();
        platform::logWarning(std::string("LibraryManager: ") + kind + " file " + copies[i].string() +
                             " is damaged (" + *damage + ")" + (another ? "; trying the next copy" : ""));
        if (!firstReadable) {
            firstReadable = std::move(*text);
            firstReadableFile = copies[i].string();
        }
    }
    if (firstReadable) LibraryManager::noteDamaged(path, firstReadableFile, std::string_view(kind) == "config");
    return firstReadable.value_or(std::string{});
}

}  // namespace

LibraryManager::Reader makeDecryptingReader(const platform::Files& files,
                                            std::optional<platform::ConfigCipher> cipher) {
    return [&files, cipher](const std::string& path) -> std::string {
        return readSound(files, path, "config",
                         [&](std::string& bytes, const std::string&) -> std::optional<std::string> {
                             if (!platform::ConfigCipher::isEnciphered(bytes)) return std::move(bytes);
                             if (!cipher) {
                                 platform::logWarning("LibraryManager: no table key for enciphered file: " + path);
                                 return std::nullopt;
                             }
                             auto plain = cipher->decipher(bytes);
                             if (!plain)
                                 platform::logWarning("LibraryManager: cannot decipher config file: " + path);
                             return plain;
                         });
    };
}

LibraryManager::Reader makePlainReader(const platform::Files& files) {
    return [&files](const std::string& path) -> std::string {
        return readSound(files, path, "text",
                         [](std::string& bytes, const std::string&) -> std::optional<std::string> { return std::move(bytes); });
    };
}

}  // namespace kh
