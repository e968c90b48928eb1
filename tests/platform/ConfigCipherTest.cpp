/*
 * Checks the enciphered form of config tables: a signature, an IV, then text of the same length as
 * the plain table. Most checks call ConfigCipher directly with one fixed key; the last runs the
 * command-line tool as a separate process and reads its output back. Text without the signature
 * counts as a plain table.
 */
#include "platform/ConfigCipher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "TempDir.h"
#include "platform/Files.h"
#include "TestPaths.h"

using kh::platform::ConfigCipher;

namespace {
const char* kKeyHex = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
// The key is dereferenced without a check, so kKeyHex must stay a valid key of 64 hex digits.
ConfigCipher cipher() { return ConfigCipher(*ConfigCipher::keyFromHex(kKeyHex)); }
}  // namespace

TEST(ConfigCipher, KeysAreSixtyFourHexDigits) {
    EXPECT_TRUE(ConfigCipher::keyFromHex(kKeyHex));
    EXPECT_TRUE(ConfigCipher::keyFromHex(std::string(64, 'F')));
    EXPECT_FALSE(ConfigCipher::keyFromHex(std::string(63, 'a')));
    // This has the right length, 62 + 2 = 64, and fails only because z is no hex digit.
    EXPECT_FALSE(ConfigCipher::keyFromHex(std::string(62, 'a') + "zz"));
    EXPECT_FALSE(ConfigCipher::keyFromHex(""));
}

TEST(ConfigCipher, RoundTripAndLayout) {
    const std::string plain = "id\tname\nint\tstring\n1\t|a|b\n";
    std::array<std::uint8_t, 16> iv{};
    // A fixed IV with differing bytes lets the layout check below find it at its exact place.
    for (std::size_t i = 0; i < iv.size(); ++i) iv[i] = static_cast<std::uint8_t>(i * 7);
    auto enc = cipher().encipher(plain, iv);
    ASSERT_TRUE(enc);
    // The plain text has 26 bytes, so the result has 8 + 16 + 26 = 50; no padding is added.
    EXPECT_EQ(enc->size(), 8 + 16 + plain.size());
    EXPECT_EQ(enc->substr(0, 8), ConfigCipher::kSignature);
    EXPECT_EQ(enc->substr(8, 16), std::string(reinterpret_cast<const char*>(iv.data()), 16));
    EXPECT_EQ(enc->find("name"), std::string::npos);
    EXPECT_EQ(cipher().decipher(*enc), plain);
    // A fresh IV each time, so equal tables do not look equal.
    EXPECT_NE(cipher().encipher(plain), cipher().encipher(plain));
    // Another key gives other text, never the plain one.
    ConfigCipher other(*ConfigCipher::keyFromHex(std::string(64, '1')));
    EXPECT_NE(other.decipher(*enc), plain);
}

TEST(ConfigCipher, PlainAndBrokenFiles) {
    // Without the signature the text comes back unchanged, so plain tables can be read through the
    // same call.
    EXPECT_EQ(cipher().decipher("h\nh\n1\n"), "h\nh\n1\n");
    EXPECT_EQ(cipher().decipher(""), "");
    // Cut short inside the IV.
    EXPECT_FALSE(cipher().decipher(std::string(ConfigCipher::kSignature) + "short"));
    // Signature and IV only: an empty table.
    EXPECT_EQ(cipher().decipher(std::string(ConfigCipher::kSignature) + std::string(16, 'x')), "");
}

TEST(ConfigCipher, TheToolEnciphersWhatTheReaderReads) {
    kh::test::TempDir dir;
    auto in = dir.write("table.txt", "id\tv\nint\tint\n7\t8\n");
    auto out = dir / "enc.txt";
    auto back = dir / "back.txt";
    std::string tool = std::string(kh::test::binaryDir()) + "/tools/encipher-table/encipher-table";
    // The tool must have been built first. A failure ends the test here, since the later steps
    // need its output.
    ASSERT_EQ(std::system((tool + " --key " + kKeyHex + " " + in.string() + " " + out.string()).c_str()), 0);
    auto bytes = kh::platform::Files::readFile(out);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(ConfigCipher::isEnciphered(*bytes));
    EXPECT_EQ(cipher().readFile(out), "id\tv\nint\tint\n7\t8\n");
    ASSERT_EQ(std::system((tool + " --key " + kKeyHex + " --decipher " + out.string() + " " + back.string()).c_str()), 0);
    EXPECT_EQ(kh::platform::Files::readFile(back), "id\tv\nint\tint\n7\t8\n");
    // A bad key is refused without writing.
    EXPECT_NE(std::system((tool + " --key abc " + in.string() + " " + (dir / "x.txt").string() + " 2>/dev/null").c_str()), 0);
    // The failed run must not leave even an empty output file.
    EXPECT_FALSE(std::filesystem::exists(dir / "x.txt"));
}
