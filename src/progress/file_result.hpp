#pragma once
// Outcome of a step on the device's files; a failure carries the reason for the log.
#include <string>
#include <utility>

class [[nodiscard]] FileResult {
  public:
    static FileResult success() { return FileResult(); }
    static FileResult failure(std::string message) { return FileResult(std::move(message)); }

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& message() const { return message_; }

  private:
    FileResult() = default;
    explicit FileResult(std::string message) : failed_(true), message_(std::move(message)) {}

    bool failed_ = false;
    std::string message_;
};
