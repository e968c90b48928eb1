#pragma once
// The two readers of LibraryManager over the file services: config tables
// through the decrypting reader, localisation tables as plain text. Both find
// their file along the resource search paths (a hot-updated copy first). A
// copy that holds NUL bytes or text that is not UTF-8 is logged, naming the
// file and line, and the next copy along the paths (the packaged one) is read
// instead. A missing or unreadable file is logged and reads as an empty text,
// which gives an empty table.

#include <optional>

#include "app/shell/managers/LibraryManager.h"
#include "platform/ConfigCipher.h"
#include "platform/Files.h"

namespace kh {

// `cipher` may be empty (no key configured): enciphered files then fail with a
// log line, plain ones still read.
LibraryManager::Reader makeDecryptingReader(const platform::Files& files, std::optional<platform::ConfigCipher> cipher);
LibraryManager::Reader makePlainReader(const platform::Files& files);

}  // namespace kh
