// Base64 and its percent-encoded form (MarlBase64) on texts from the server
// and the web services.

#include "FuzzInput.h"
#include "app/shell/utils/MarlBase64.h"

using kh::MarlBase64::decode;
using kh::MarlBase64::decodeURL;
using kh::MarlBase64::encode;
using kh::MarlBase64::encodeURL;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);

    if (auto bytes = decode(text)) {
        KH_FUZZ_CHECK(bytes->size() <= text.size() / 4 * 3);
        // Decoding is stable: the canonical text of the bytes decodes to them.
        KH_FUZZ_CHECK(decode(encode(*bytes)) == bytes);
    }
    (void)decodeURL(text);

    // The input as bytes survives both round trips.
    KH_FUZZ_CHECK(decode(encode(text)) == std::string(text));
    KH_FUZZ_CHECK(decodeURL(encodeURL(text)) == std::string(text));
    (void)kh::encodeURI(text);
    return 0;
}
