/*
 * Turns table text into the enciphered layout and back. Both directions meet in ctr(), because
 * counter mode combines the text with a key stream and doing it twice restores the text. A failure
 * at any step gives nothing, never a partial text.
 */
#include "platform/ConfigCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

#include "platform/Files.h"
#include "platform/OpenSsl.h"

namespace kh::platform {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<ConfigCipher::Key> ConfigCipher::keyFromHex(std::string_view hex) {
    Key key{};
    if (hex.size() != key.size() * 2) return std::nullopt;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // Two digits make one byte, high half first: "4f" gives 4 * 16 + 15 = 79.
        int hi = hexDigit(hex[2 * i]), lo = hexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        key[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return key;
}

// Reads kIvSize bytes at iv, so the caller must make sure that many are there. The output is as
// long as the input.
std::optional<std::string> ConfigCipher::ctr(std::string_view in, const std::uint8_t* iv) const {
    initOpenSsl();
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx) return std::nullopt;
    if (EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_ctr(), nullptr, key_.data(), iv) != 1) return std::nullopt;
    std::string out(in.size(), '\0');
    std::size_t done = 0;
    // EVP takes int lengths; large inputs go through in pieces.
    constexpr std::size_t kPiece = 1 << 24;
    while (done < in.size()) {
        std::size_t n = std::min(kPiece, in.size() - done);
        int written = 0;
        if (EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data() + done), &written,
                              reinterpret_cast<const unsigned char*>(in.data() + done), static_cast<int>(n)) != 1)
            return std::nullopt;
        done += static_cast<std::size_t>(written);
    }
    // Counter mode has no padding, so the final call adds no bytes to the output; it still needs a
    // place to write to.
    int tail = 0;
    unsigned char dummy[16];
    if (EVP_EncryptFinal_ex(ctx.get(), dummy, &tail) != 1) return std::nullopt;
    return out;
}

std::optional<std::string> ConfigCipher::encipher(std::string_view plain,
                                                  const std::array<std::uint8_t, kIvSize>& iv) const {
    auto body = ctr(plain, iv.data());
    if (!body) return std::nullopt;
    std::string out(kSignature);
    out.append(reinterpret_cast<const char*>(iv.data()), iv.size());
    out += *body;
    return out;
}

std::optional<std::string> ConfigCipher::encipher(std::string_view plain) const {
    initOpenSsl();
    std::array<std::uint8_t, kIvSize> iv{};
    // Each call needs a new IV: two texts enciphered with the same key and IV share a key stream,
    // and combining them would cancel it out.
    if (RAND_bytes(iv.data(), static_cast<int>(iv.size())) != 1) return std::nullopt;
    return encipher(plain, iv);
}

std::optional<std::string> ConfigCipher::decipher(std::string_view bytes) const {
    // The signature alone decides, so a plain table must not begin with those eight bytes.
    if (!isEnciphered(bytes)) return std::string(bytes);
    // The header is 8 + 16 = 24 bytes. A file of exactly 24 passes and gives an empty text.
    if (bytes.size() < kSignature.size() + kIvSize) return std::nullopt;
    const auto* iv = reinterpret_cast<const std::uint8_t*>(bytes.data() + kSignature.size());
    return ctr(bytes.substr(kSignature.size() + kIvSize), iv);
}

std::optional<std::string> ConfigCipher::readFile(const std::filesystem::path& path) const {
    auto bytes = Files::readFile(path);
    if (!bytes) return std::nullopt;
    return decipher(*bytes);
}

}  // namespace kh::platform
