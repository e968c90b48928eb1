#pragma once
// Base64 (RFC 4648, standard alphabet, "=" padding, no line breaks) and the
// percent-encoding of query strings, on byte strings.

#include <optional>
#include <string>
#include <string_view>

namespace kh {

namespace MarlBase64 {

std::string encode(std::string_view bytes);
// Nothing when the text holds a character outside the alphabet (other than the
// closing pad characters) or its length is not a multiple of four.
std::optional<std::string> decode(std::string_view text);
// The percent-encoding of the Base64 text.
std::string encodeURL(std::string_view bytes);
// The inverse of encodeURL: percent-decodes, then Base64-decodes.
std::optional<std::string> decodeURL(std::string_view text);

}  // namespace MarlBase64

// Percent-encoding in the form of query strings: every byte but ASCII letters,
// digits, ".", "-" and space becomes "%XX" (upper-case hex); then spaces become "+".
std::string encodeURI(std::string_view text);

}  // namespace kh
