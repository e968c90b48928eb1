#pragma once
// X25519 key agreement (through OpenSSL) for the game connection's key
// exchange: each side makes a key pair, sends its 32-byte public key, and
// computes the same 32-byte shared key from its private key and the peer's
// public key. The private key and the shared key never leave memory and are
// wiped when dropped.

#include <array>
#include <cstdint>
#include <optional>

struct evp_pkey_st;  // OpenSSL's EVP_PKEY

namespace kh::platform {

using Key32 = std::array<std::uint8_t, 32>;

class KeyAgreement {
public:
    KeyAgreement() = default;
    KeyAgreement(const KeyAgreement&) = delete;
    KeyAgreement& operator=(const KeyAgreement&) = delete;

    // Makes a fresh key pair; false only when the system's random source fails.
    bool generate();
    // Takes a given private key (known-answer tests, fixed server keys).
    bool setPrivateKey(const Key32& key);
    bool hasKey() const { return hasKey_; }
    const Key32& publicKey() const { return public_; }

    // The shared key with a peer's public key, or nothing without a key pair
    // or for a peer key that gives no usable secret (a low-order point).
    std::optional<Key32> sharedKey(const Key32& peerPublic) const;

    // Forgets the key pair.
    void clear();
    ~KeyAgreement() { clear(); }

private:
    // The key pair as OpenSSL holds it, kept from generate to derive so that
    // the public point is computed once: one scalar multiplication for the
    // pair, one for the shared key.
    evp_pkey_st* key_ = nullptr;
    Key32 public_{};
    bool hasKey_ = false;
};

// Overwrites a key's bytes so that no copy lingers in freed memory.
void wipe(Key32& key);

}  // namespace kh::platform
