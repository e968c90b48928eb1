#pragma once
// A message written in protobuf text form, for the tests' recorded replies;
// a text that does not parse fails the test.

#include <string>

#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

namespace kh::test {

template <class M>
M parsed(const std::string& text) {
    M m;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
    return m;
}

}  // namespace kh::test
