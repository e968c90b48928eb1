#include "platform/KeyAgreement.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>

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
    clear();
    CtxPtr ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr));
    EVP_PKEY* raw = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_keygen(ctx.get(), &raw) != 1) return false;
    PkeyPtr key(raw);
    std::size_t privLen = private_.size(), pubLen = public_.size();
    if (EVP_PKEY_get_raw_private_key(key.get(), private_.data(), &privLen) != 1 || privLen != private_.size() ||
        EVP_PKEY_get_raw_public_key(key.get(), public_.data(), &pubLen) != 1 || pubLen != public_.size()) {
        clear();
        return false;
    }
    hasKey_ = true;
    return true;
}

bool KeyAgreement::setPrivateKey(const Key32& key) {
    clear();
    PkeyPtr k(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, key.data(), key.size()));
    std::size_t pubLen = public_.size();
    if (!k || EVP_PKEY_get_raw_public_key(k.get(), public_.data(), &pubLen) != 1 || pubLen != public_.size()) {
        clear();
        return false;
    }
    private_ = key;
    hasKey_ = true;
    return true;
}

std::optional<Key32> KeyAgreement::sharedKey(const Key32& peerPublic) const {
    if (!hasKey_) return std::nullopt;
    PkeyPtr own(EVP_PKEY_new_raw_private_key(EVP_PKEY_X25519, nullptr, private_.data(), private_.size()));
    PkeyPtr peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, peerPublic.data(), peerPublic.size()));
    if (!own || !peer) return std::nullopt;
    CtxPtr ctx(EVP_PKEY_CTX_new(own.get(), nullptr));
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
    wipe(private_);
    public_.fill(0);
    hasKey_ = false;
}

}  // namespace kh::platform
