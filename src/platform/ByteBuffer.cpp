/*
 * Integers are written high byte first and read back the same way. A read checks remaining()
 * before it touches the data and moves the position only on success, so a caller can append more
 * bytes and try again.
 */
#include "platform/ByteBuffer.h"

namespace kh::platform {

void ByteBuffer::writeU16(std::uint16_t v) {
    data_.push_back(static_cast<char>((v >> 8) & 0xff));
    data_.push_back(static_cast<char>(v & 0xff));
}

void ByteBuffer::writeU32(std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) data_.push_back(static_cast<char>((v >> shift) & 0xff));
}

std::optional<std::uint16_t> ByteBuffer::readU16() {
    if (remaining() < 2) return std::nullopt;
    // Going through unsigned char keeps the byte 0xff at 255; where char is signed, its sign would
    // otherwise spread into the high byte.
    auto b = [&](std::size_t i) { return static_cast<std::uint16_t>(static_cast<unsigned char>(data_[pos_ + i])); };
    std::uint16_t v = static_cast<std::uint16_t>((b(0) << 8) | b(1));
    pos_ += 2;
    return v;
}

std::optional<std::uint32_t> ByteBuffer::readU32() {
    if (remaining() < 4) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(data_[pos_ + i]);
    pos_ += 4;
    return v;
}

std::optional<std::string> ByteBuffer::readBytes(std::size_t count) {
    if (remaining() < count) return std::nullopt;
    std::string out = data_.substr(pos_, count);
    pos_ += count;
    return out;
}

void ByteBuffer::compact() {
    data_.erase(0, pos_);
    pos_ = 0;
}

}  // namespace kh::platform
