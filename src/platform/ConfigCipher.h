#pragma once
// The decrypting reader of config-table files.
//
// A config table is stored either as plain text or enciphered. An enciphered
// file is laid out as
//
//   bytes 0-7    the signature "KHCT\x01\x00\r\n"
//   bytes 8-23   a random 16-byte initial counter block (IV)
//   bytes 24-    the table text enciphered with AES-256 in CTR mode
//
// under a 32-byte key that is a build setting ("tables/key", 64 hex digits).
// A file that does not start with the signature is read as plain text, so
// tables written by hand during development still load. The cipher hides the
// data from casual reading; it does not authenticate it (a table is data, not
// code, and its parser refuses nothing it cannot read).

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kh::platform {

class ConfigCipher {
public:
    using Key = std::array<std::uint8_t, 32>;
    static constexpr std::string_view kSignature{"KHCT\x01\x00\r\n", 8};
    static constexpr std::size_t kIvSize = 16;

    explicit ConfigCipher(const Key& key) : key_(key) {}

    // A key from 64 hex digits; nothing for any other text.
    static std::optional<Key> keyFromHex(std::string_view hex);

    static bool isEnciphered(std::string_view bytes) { return bytes.substr(0, kSignature.size()) == kSignature; }

    // Signature, a fresh random IV and the enciphered text; nothing when the
    // random source or the cipher fails.
    std::optional<std::string> encipher(std::string_view plain) const;
    // The same with a given IV (tests and reproducible builds).
    std::optional<std::string> encipher(std::string_view plain, const std::array<std::uint8_t, kIvSize>& iv) const;

    // The plain text of file bytes: deciphered when they carry the signature,
    // as they are otherwise. Nothing for an enciphered file cut short before
    // the end of its IV or when the cipher fails.
    std::optional<std::string> decipher(std::string_view bytes) const;

    // Reads a file and deciphers it; nothing when the file cannot be read.
    std::optional<std::string> readFile(const std::filesystem::path& path) const;

private:
    std::optional<std::string> ctr(std::string_view in, const std::uint8_t* iv) const;
    Key key_;
};

}  // namespace kh::platform
