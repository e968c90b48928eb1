#pragma once
// OpenSSL as the client uses it: the key exchange, the config cipher, the
// digests and libcurl's TLS.

namespace kh::platform {

// Sets OpenSSL up once, before its first use. Its error strings (some
// thousands of texts, 0.3 MiB of the library kept resident and 60 KB of heap)
// are not loaded: nothing of the client reads OpenSSL's own errors, and
// libcurl's TLS messages keep the texts of libssl, which loads its own. The
// configuration file loads as OpenSSL's default does, so the system's TLS
// policy still holds.
void initOpenSsl();

}  // namespace kh::platform
