#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/store/StoreBatch.h"

namespace platform {

struct StoreError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The persistent store of strings and integers under string keys. Reading a key of the other
// kind gives the fallback. Every write, and every batch of them, is durable once the call
// returns; a failure throws and changes nothing.
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual bool HasKey(std::string_view key) = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = "") = 0;
  virtual std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void SetInt(std::string_view key, std::int32_t value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // One commit for many writes, whole or not at all.
  virtual void Commit(const StoreBatch& batch) = 0;
};

// Lives as long as the object, for tests.
class MemoryStore final : public KeyValueStore {
 public:
  bool HasKey(std::string_view key) override { return values_.find(key) != values_.end(); }
  std::string GetString(std::string_view key, std::string_view fallback = "") override {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) return std::string(fallback);
    return std::get<std::string>(it->second);
  }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) override {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::int32_t>(it->second)) return fallback;
    return std::get<std::int32_t>(it->second);
  }
  void SetString(std::string_view key, std::string_view value) override { values_[std::string(key)] = std::string(value); }
  void SetInt(std::string_view key, std::int32_t value) override { values_[std::string(key)] = value; }
  void DeleteKey(std::string_view key) override {
    if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  }
  void DeleteAll() override { values_.clear(); }
  void Commit(const StoreBatch& batch) override {
    for (const StoreBatch::Write& write : batch.Writes()) {
      if (write.value) values_[write.key] = *write.value;
      else DeleteKey(write.key);
    }
  }

  using Value = StoreValue;
  // Visits in key order; the visitor must not erase the entry it is given.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& [key, value] : values_) visit(key, value);
  }
  std::size_t Size() const { return values_.size(); }

 private:
  // The transparent comparison lets a string_view be looked up without a temporary string.
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
