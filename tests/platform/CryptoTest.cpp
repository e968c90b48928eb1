// The connection's cipher and key agreement against published known answers.
#include <gtest/gtest.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <string>

#include "platform/ConfigCipher.h"
#include "platform/Files.h"
#include "platform/KeyAgreement.h"
#include "platform/Rc4.h"

using namespace kh::platform;

namespace {

// Taking each byte as unsigned char keeps the shift in range: 0xbb gives index 11 twice, so "bb".
// A signed char would turn bytes from 0x80 up into negative indexes.
std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Expects at least 64 hex digits, two for each byte: "77" at the front becomes k[0] = 0x77. With
// shorter text substr or stoi throws, which fails the test.
Key32 key32(const std::string& h) {
    Key32 k{};
    for (std::size_t i = 0; i < 32; ++i) k[i] = static_cast<std::uint8_t>(std::stoi(h.substr(i * 2, 2), nullptr, 16));
    return k;
}

std::string keyHex(const Key32& k) { return hex(std::string(k.begin(), k.end())); }

// The span only views the string's storage, so the string must outlive it and stay unchanged while
// it is in use.
std::span<const std::uint8_t> bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace

TEST(Rc4, KnownAnswers) {
    std::string key32bytes;
    for (int i = 1; i <= 32; ++i) key32bytes += static_cast<char>(i);
    struct Case {
        std::string key, plain, cipherHex;
    } cases[] = {
        {"Key", "Plaintext", "bbf316e8d940af0ad3"},
        {"Wiki", "pedia", "1021bf0420"},
        {"Secret", "Attack at dawn", "4543cb48deea40ac797757fb1333"},
        // 256-bit key 0x01..0x20, first 16 keystream bytes.
        {key32bytes, std::string(16, '\0'), "eaa6bd25880bf93d3f5d1e4ca2611d91"},
    };
    for (const auto& c : cases) {
        // Each case needs a new object, because encode moves the keystream forward. The last case
        // encodes zero bytes, and XOR with zero leaves the keystream itself to compare.
        Rc4 rc4(bytes(c.key));
        EXPECT_EQ(hex(rc4.encode(c.plain)), c.cipherHex) << c.key;
    }
}

TEST(Rc4, KeystreamRunsOnAcrossPayloadsAndDecodesWithAFreshObject) {
    const std::string key(32, '\x5a');
    // The explicit length of 10 keeps the leading zero byte, at which a plain C string would end.
    std::string first = "first payload", second = std::string("\0\x01\xff second", 10);
    Rc4 sender(bytes(key));
    std::string a = sender.encode(first), b = sender.encode(second);
    Rc4 whole(bytes(key));
    // The second payload must start at keystream byte 13, right after the 13 bytes of the first,
    // so two calls give the same bytes as one call on the joined text.
    EXPECT_EQ(whole.encode(first + second), a + b);
    Rc4 receiver(bytes(key));
    EXPECT_EQ(receiver.encode(a), first);
    EXPECT_EQ(receiver.encode(b), second);
}

TEST(KeyAgreement, Rfc7748Vectors) {
    KeyAgreement alice, bob;
    ASSERT_TRUE(alice.setPrivateKey(key32("7707424a079a42c75475c4f8a03391df5bd0a774af47a81c34a6d18b90bf13eb")));
    ASSERT_TRUE(bob.setPrivateKey(key32("5dafade0eaed6963904de9d7bc9a6208e7f665b912b9747ce6c2049c571ebee6")));
    EXPECT_EQ(keyHex(alice.publicKey()), "8520f0098930a754748b7ddcb43ef75a0dbf3a0d26381af4eba4a98eaa9b4e6a");
    EXPECT_EQ(keyHex(bob.publicKey()), "de9edb7d7b7dc1b4d35b61c2ece435373f8343c85b78674dadfc7e146f882b4f");
    auto s1 = alice.sharedKey(bob.publicKey());
    auto s2 = bob.sharedKey(alice.publicKey());
    // Both results are optional, so this must hold before they are dereferenced below.
    ASSERT_TRUE(s1 && s2);
    EXPECT_EQ(keyHex(*s1), "4a5d9d5ba4ce2de1728e3bf480350f25e07e21c947d19e3376f09b3c1e161742");
    EXPECT_EQ(*s1, *s2);
}

TEST(KeyAgreement, FreshPairsAgreeAndUnusablePeersGiveNoKey) {
    KeyAgreement a, b;
    EXPECT_FALSE(a.sharedKey(Key32{}).has_value());  // no key pair yet
    ASSERT_TRUE(a.generate());
    ASSERT_TRUE(b.generate());
    EXPECT_NE(a.publicKey(), b.publicKey());
    EXPECT_EQ(a.sharedKey(b.publicKey()), b.sharedKey(a.publicKey()));
    // Low-order points give an all-zero secret, which is refused.
    EXPECT_FALSE(a.sharedKey(Key32{}).has_value());
    // X25519 reads the coordinate little-endian, so byte 0 alone makes it the number 1.
    Key32 one{};
    one[0] = 1;
    EXPECT_FALSE(a.sharedKey(one).has_value());
    // The same peer key gave a secret above, so the refusal after this comes from the missing
    // pair.
    a.clear();
    EXPECT_FALSE(a.hasKey());
    EXPECT_FALSE(a.sharedKey(b.publicKey()).has_value());
}

// The key exchange, the config cipher and the digests leave OpenSSL's error
// strings unloaded (0.3 MiB of the library resident, 60 KB of heap).
TEST(OpenSsl, TheClientsCryptoLoadsNoErrorStrings) {
    KeyAgreement a, b;
    ASSERT_TRUE(a.generate() && b.generate());
    EXPECT_EQ(a.sharedKey(b.publicKey()), b.sharedKey(a.publicKey()));
    ConfigCipher cipher(ConfigCipher::Key{});
    auto sealed = cipher.encipher("row,1");
    ASSERT_TRUE(sealed);
    EXPECT_EQ(cipher.decipher(*sealed), "row,1");
    EXPECT_EQ(Files::md5OfBytes("a"), "0cc175b9c0f1b6a831c399e269772661");

    // A null reason means no text is registered for this code. The check has to come last, after
    // the key agreement, cipher and digest have each had the chance to load the strings.
    EXPECT_EQ(ERR_reason_error_string(ERR_PACK(ERR_LIB_EVP, 0, EVP_R_BAD_DECRYPT)), nullptr);
}
