/*
 * Shuffles a 256-byte table with the key, then draws keystream bytes from it that apply() XORs
 * into the data. The table and both indices carry over between calls, so data split over several
 * calls comes out as it would from one.
 */
#include "platform/Rc4.h"

#include <openssl/crypto.h>

#include <cassert>
#include <utility>

namespace kh::platform {

Rc4::Rc4(std::span<const std::uint8_t> key) {
    assert(!key.empty() && key.size() <= 256);
    for (int n = 0; n < 256; ++n) s_[n] = static_cast<std::uint8_t>(n);
    std::uint8_t j = 0;
    for (std::size_t n = 0; n < 256; ++n) {
        // The cast wraps the sum modulo 256, keeping j a valid index; a shorter key repeats.
        j = static_cast<std::uint8_t>(j + s_[n] + key[n % key.size()]);
        std::swap(s_[n], s_[j]);
    }
}

// A plain memset here could be optimised away as a dead store.
Rc4::~Rc4() { OPENSSL_cleanse(s_.data(), s_.size()); }

void Rc4::apply(char* data, std::size_t size) {
    std::uint8_t i = i_, j = j_;
    for (std::size_t n = 0; n < size; ++n) {
        i = static_cast<std::uint8_t>(i + 1);
        j = static_cast<std::uint8_t>(j + s_[i]);
        std::swap(s_[i], s_[j]);
        data[n] = static_cast<char>(static_cast<std::uint8_t>(data[n]) ^ s_[static_cast<std::uint8_t>(s_[i] + s_[j])]);
    }
    i_ = i;
    j_ = j;
}

std::string Rc4::encode(std::string_view data) {
    std::string out(data);
    apply(out);
    return out;
}

}  // namespace kh::platform
