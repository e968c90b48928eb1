#pragma once
// A growable byte buffer with big-endian (network order) 16- and 32-bit integer
// writes and reads, byte strings and a read position. Reads past the end do not
// crash: they return nothing and leave the position where it was.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kh::platform {

class ByteBuffer {
public:
    ByteBuffer() = default;
    explicit ByteBuffer(std::string bytes) : data_(std::move(bytes)) {}

    void writeU16(std::uint16_t v);
    void writeU32(std::uint32_t v);
    void writeBytes(std::string_view bytes) { data_.append(bytes); }

    std::optional<std::uint16_t> readU16();
    std::optional<std::uint32_t> readU32();
    std::optional<std::string> readBytes(std::size_t count);

    // Bytes not yet read.
    std::size_t remaining() const { return data_.size() - pos_; }
    std::size_t length() const { return data_.size(); }
    std::size_t position() const { return pos_; }
    const std::string& bytes() const { return data_; }

    // Drops the bytes already read, so a receive buffer does not grow forever.
    void compact();
    void clear() {
        data_.clear();
        pos_ = 0;
    }

private:
    std::string data_;
    std::size_t pos_ = 0;
};

}  // namespace kh::platform
