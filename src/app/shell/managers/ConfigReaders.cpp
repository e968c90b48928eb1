#include "app/shell/managers/ConfigReaders.h"

#include "platform/Log.h"

namespace kh {

LibraryManager::Reader makeDecryptingReader(const platform::Files& files,
                                            std::optional<platform::ConfigCipher> cipher) {
    return [&files, cipher](const std::string& path) -> std::string {
        auto full = files.fullPathFor(path);
        if (!full) {
            platform::logWarning("LibraryManager: config file missing: " + path);
            return {};
        }
        auto bytes = platform::Files::readFile(*full);
        if (!bytes) {
            platform::logWarning("LibraryManager: config file unreadable: " + path);
            return {};
        }
        if (!platform::ConfigCipher::isEnciphered(*bytes)) return std::move(*bytes);
        if (!cipher) {
            platform::logWarning("LibraryManager: no table key for enciphered file: " + path);
            return {};
        }
        auto plain = cipher->decipher(*bytes);
        if (!plain) {
            platform::logWarning("LibraryManager: cannot decipher config file: " + path);
            return {};
        }
        return std::move(*plain);
    };
}

LibraryManager::Reader makePlainReader(const platform::Files& files) {
    return [&files](const std::string& path) -> std::string {
        auto full = files.fullPathFor(path);
        if (!full) {
            platform::logWarning("LibraryManager: text file missing: " + path);
            return {};
        }
        auto bytes = platform::Files::readFile(*full);
        if (!bytes) {
            platform::logWarning("LibraryManager: text file unreadable: " + path);
            return {};
        }
        return std::move(*bytes);
    };
}

}  // namespace kh
