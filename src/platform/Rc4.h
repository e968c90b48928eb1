#pragma once
// The RC4 stream cipher of the game connection's outgoing payloads. One object
// holds one keystream: every call of encode continues where the previous one
// stopped, so the payloads of one connection must pass through it in the order
// they are written to the socket. Encoding and decoding are the same operation.
//
// Written here because OpenSSL keeps RC4 only in its legacy provider.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kh::platform {

class Rc4 {
public:
    // `key` must hold 1 to 256 bytes; the connection uses the 32-byte shared key.
    explicit Rc4(std::span<const std::uint8_t> key);
    ~Rc4();
    Rc4(const Rc4&) = default;
    Rc4& operator=(const Rc4&) = default;

    // XORs the next bytes of the keystream into `data` in place.
    void apply(char* data, std::size_t size);
    void apply(std::string& data) { apply(data.data(), data.size()); }
    // The same on a copy.
    std::string encode(std::string_view data);

private:
    std::array<std::uint8_t, 256> s_{};
    std::uint8_t i_ = 0;
    std::uint8_t j_ = 0;
};

}  // namespace kh::platform
