#include "platform/KeyAgreement.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <sys/random.h>

#include <cerrno>
#include <memory>

#include "platform/OpenSsl.h"

namespace kh::platform {

namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CtxFree {
    void operator()(EVP_PKEY_CTX* c) const { EVP_PKEY_CTX_free(c); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

}  // namespace

void wipe(Key32& key) { OPENSSL_cleanse(key.data(), key.size()); }

bool KeyAgreement::generate() {
    // An X25519 private key is 32 random bytes (the scalar is clamped where it
    // is used). They come straight from the system's random source: OpenSSL's
    // own key generation would first set up its random generators, 0.12 MiB
    // kept for the rest of the run for the one key a connection makes.
    Key32 secret{};
    std::size_t got = 0;
    while (got < secret.size()) {
        const ssize_t n = getrandom(secret.data() + got, secret.size() - got, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            wipe(secret);
            clear();
            return false;
        }
        got += static_cast<std::size_t>(n);
    }
    const bool made = setPrivateKey(secret);
    wipe(secret);
    return made;
}

bool KeyAgreement::setPrivateKey(const Key32& key) {
    initOpenSsl();
    clear();
    key_ = EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, key.data(), key.size());
    std::size_t pubLen = public_.size();
    if (key_ == nullptr || EVP_PKEY_get_raw_public_key(key_, public_.data(), &pubLen) != 1 ||
        pubLen != public_.size()) {
        clear();
        return false;
    }
    hasKey_ = true;
    return true;
}

std::optional<Key32> KeyAgreement::sharedKey(const Key32& peerPublic) const {
    if (!hasKey_) return std::nullopt;
    PkeyPtr peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublic.data(), peerPublic.size()));
    if (!peer) return std::nullopt;
    CtxPtr ctx(EVP_PKEY_CTX_new(key_, nullptr));
    Key32 secret{};
    std::size_t len = secret.size();
    // OpenSSL refuses a peer key whose result is all zeros (a low-order point).
    if (!ctx || EVP_PKEY_derive_init(ctx.get()) != 1 || EVP_PKEY_derive_set_peer(ctx.get(), peer.get()) != 1 ||
        EVP_PKEY_derive(ctx.get(), secret.data(), &len) != 1 || len != secret.size()) {
        wipe(secret);
        return std::nullopt;
    }
    return secret;
}

void KeyAgreement::clear() {
    // EVP_PKEY_free cleanses the private key's bytes.
    if (key_ != nullptr) EVP_PKEY_free(key_);
    key_ = nullptr;
    public_.fill(0);
    hasKey_ = false;
}

}  // namespace kh::platform
