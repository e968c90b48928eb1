// encipher-table: writes a config table in the enciphered layout the client's
// decrypting reader reads (signature, IV, AES-256-CTR text), or back to plain
// text with --decipher.
//
//   encipher-table (--key HEX | --settings settings.json) [--decipher] IN OUT
//
// The key is 64 hex digits; --settings takes "tables/key" of a settings file.
// The key is never printed.

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/ConfigCipher.h"
#include "platform/Files.h"
#include "platform/Json.h"

using kh::platform::ConfigCipher;
using kh::platform::Files;

namespace {

int usage() {
    std::fprintf(stderr, "usage: encipher-table (--key HEX | --settings FILE) [--decipher] IN OUT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string keyHex, settings, in, out;
    bool decipher = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--key") == 0 && i + 1 < argc) keyHex = argv[++i];
        else if (std::strcmp(argv[i], "--settings") == 0 && i + 1 < argc) settings = argv[++i];
        else if (std::strcmp(argv[i], "--decipher") == 0) decipher = true;
        else if (in.empty()) in = argv[i];
        else if (out.empty()) out = argv[i];
        else return usage();
    }
    if (in.empty() || out.empty() || keyHex.empty() == settings.empty()) return usage();
    if (!settings.empty()) {
        auto text = Files::readFile(settings);
        auto json = text ? kh::platform::parseJson(*text) : std::nullopt;
        if (!json || !json->is_object() || !json->contains("tables")) {
            std::fprintf(stderr, "encipher-table: no tables/key in %s\n", settings.c_str());
            return 1;
        }
        keyHex = kh::platform::jsonString((*json)["tables"], "key");
    }
    auto key = ConfigCipher::keyFromHex(keyHex);
    if (!key) {
        std::fprintf(stderr, "encipher-table: the key must be 64 hex digits\n");
        return 1;
    }
    auto bytes = Files::readFile(in);
    if (!bytes) {
        std::fprintf(stderr, "encipher-table: cannot read %s\n", in.c_str());
        return 1;
    }
    ConfigCipher cipher(*key);
    std::optional<std::string> result;
    if (decipher) {
        result = cipher.decipher(*bytes);
    } else if (ConfigCipher::isEnciphered(*bytes)) {
        result = *bytes;  // already enciphered: copied as it is
    } else {
        result = cipher.encipher(*bytes);
    }
    if (!result || !Files::writeFileAtomic(out, *result)) {
        std::fprintf(stderr, "encipher-table: cannot write %s\n", out.c_str());
        return 1;
    }
    return 0;
}
