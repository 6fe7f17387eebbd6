#pragma once
// What every persistent progress record offers: byte conversion, validation, upgrade.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

template <class T>
class BasicProgress {
  public:
    virtual ~BasicProgress() = default;

    // A new record read from the bytes, or none when they hold no such record.
    virtual std::unique_ptr<T> FromByteArray(std::span<const std::uint8_t> array) = 0;
    virtual std::vector<std::uint8_t> ToByteArray() = 0;
    virtual void verifyData() = 0;
    virtual void upgradeData() = 0;
};
