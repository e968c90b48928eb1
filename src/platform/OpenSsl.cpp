/*
 * Runs the set-up in a function-local static's initialiser, so concurrent first callers wait for
 * one run.
 */
#include "platform/OpenSsl.h"

#include <openssl/crypto.h>

namespace kh::platform {

void initOpenSsl() {
    static const bool done = OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CRYPTO_STRINGS, nullptr) == 1;
    (void)done;
}

}  // namespace kh::platform
