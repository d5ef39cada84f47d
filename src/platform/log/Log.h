#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The diagnostic log: plain text lines at two levels.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Info(std::string_view text) = 0;
  virtual void Error(std::string_view text) = 0;
};

// Writes "info: ..." and "error: ..." lines to a stream (standard error by default).
class StreamLog final : public Log {
 public:
  explicit StreamLog(std::FILE* out = stderr, bool showInfo = true) : out_(out), showInfo_(showInfo) {}
  void Info(std::string_view text) override;
  void Error(std::string_view text) override;

 private:
  std::FILE* out_;
  bool showInfo_;
};

// Keeps every line, for tests.
class RecordingLog final : public Log {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  void Info(std::string_view text) override { lines.push_back({false, std::string(text)}); }
  void Error(std::string_view text) override { lines.push_back({true, std::string(text)}); }

  bool Has(std::string_view text) const;
  std::vector<std::string> Errors() const;

  std::vector<Line> lines;
};

}  // namespace platform
