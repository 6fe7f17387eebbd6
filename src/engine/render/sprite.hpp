#pragma once
// A picture by resource path: "Sprites/Ingredients/Grass" is assets/Sprites/Ingredients/Grass.svg
// (or .png). Sprites of the same path share one record, so they compare equal.
#include "engine/core/math.hpp"
#include "engine/scene/field_codec.hpp"

#include <memory>
#include <string>

namespace engine {

struct SpriteData {
    std::string path;  // resource path, as named in data
    std::string file;  // the file found for it
    Vec2 size;         // natural size in pixels
    bool vector = false;
};

class Sprite {
public:
    Sprite() = default;
    // The sprite at a resource path; empty (after one log line) when there is no such picture.
    static Sprite load(const std::string& path);
    // A sprite for a file outside the asset folder (tests, generated pictures).
    static Sprite fromFile(const std::string& file);

    bool empty() const { return !data_; }
    explicit operator bool() const { return data_ != nullptr; }
    const std::string& path() const;
    const std::string& file() const;
    Vec2 size() const { return data_ ? data_->size : Vec2{}; }
    bool isVector() const { return data_ && data_->vector; }

    friend bool operator==(const Sprite& a, const Sprite& b) { return a.data_ == b.data_; }

private:
    explicit Sprite(std::shared_ptr<const SpriteData> d) : data_(std::move(d)) {}
    std::shared_ptr<const SpriteData> data_;
};

// In data a sprite is its resource path, or null for none.
template <>
struct FieldCodec<Sprite> {
    static bool read(const nlohmann::json& j, Sprite& out, LoadContext& ctx);
};

}  // namespace engine
