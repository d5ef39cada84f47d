#pragma once

#include <cstdint>
#include <cstring>

namespace frontend {

// FNV-1a over the bytes of plain values, one field at a time so that padding never counts.
class FieldHash {
 public:
  template <class T>
  FieldHash& Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (const unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
    return *this;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

}  // namespace frontend
