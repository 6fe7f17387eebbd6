#pragma once
// Class-wide helpers behind every random pick of the game, plus a little geometry.
#include <chrono>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"

// Anything with a 2D bounding box, such as a trigger zone.
template <class T>
concept HasBounds2 = requires(const T& t) {
    { t.bounds() } -> std::convertible_to<engine::Bounds2>;
};

// Anything with a 3D bounding box.
template <class T>
concept HasBounds3 = requires(const T& t) {
    { t.bounds() } -> std::convertible_to<engine::Bounds3>;
};

// An endless sequence of values drawn uniformly from a map; see GameUtils::RandomValues.
template <class Map>
class RandomValueSequence : public std::ranges::view_interface<RandomValueSequence<Map>> {
  public:
    using Value = typename Map::mapped_type;

    class iterator {
      public:
        using value_type = Value;
        using difference_type = std::ptrdiff_t;

        iterator() = default;
        explicit iterator(const Map* map) : map_(map) {}

        const Value& operator*() const {
            snapshot();
            if (!drawn_) draw();
            return values_[index_];
        }
        iterator& operator++() {
            snapshot();
            drawn_ = false;
            return *this;
        }
        void operator++(int) { ++*this; }
        // Only an empty map ends the sequence.
        friend bool operator==(const iterator& it, std::default_sentinel_t) {
            it.snapshot();
            return it.values_.empty();
        }

      private:
        // The map is read on the first request, so later changes to it are not seen.
        void snapshot() const {
            if (ready_) return;
            ready_ = true;
            auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
            generator_.seed(static_cast<std::uint64_t>(now));
            if (!map_) return;
            for (const auto& entry : *map_) values_.push_back(entry.second);
        }
        void draw() const {
            std::uniform_int_distribution<std::size_t> pick(0, values_.size() - 1);
            index_ = pick(generator_);
            drawn_ = true;
        }

        const Map* map_ = nullptr;
        mutable std::vector<Value> values_;
        mutable std::mt19937_64 generator_;
        mutable std::size_t index_ = 0;
        mutable bool ready_ = false;
        mutable bool drawn_ = false;
    };

    RandomValueSequence() = default;
    explicit RandomValueSequence(const Map& map) : map_(&map) {}

    // Every call starts a fresh, independent iteration with its own generator.
    iterator begin() const { return iterator(map_); }
    std::default_sentinel_t end() const { return {}; }

  private:
    const Map* map_ = nullptr;
};

class GameUtils {
  public:
    GameUtils() = delete;

    static float GetHighest(float a, float b) { return a > b ? a : b; }
    static std::int32_t GetHighest(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

    // A point in the box (x drawn first, then y); for a zone that is not an upright
    // rectangle it may lie outside the zone itself.
    static engine::Vec2 GetRandomPointInCollider(const engine::Bounds2& box);
    static engine::Vec3 GetRandomPointInCollider(const engine::Bounds3& box);
    template <HasBounds2 Zone>
    static engine::Vec2 GetRandomPointInCollider(const Zone& zone) {
        return GetRandomPointInCollider(engine::Bounds2(zone.bounds()));
    }
    template <HasBounds3 Volume>
    static engine::Vec3 GetRandomPointInCollider(const Volume& volume) {
        return GetRandomPointInCollider(engine::Bounds3(volume.bounds()));
    }

    // Values of the map at uniform positions, forever, from a private clock-seeded
    // generator (the global one is left alone). The map must outlive the first request.
    template <class Map>
    static RandomValueSequence<Map> RandomValues(const Map& dict) {
        return RandomValueSequence<Map>(dict);
    }

    // Fisher-Yates in place: n - 1 draws for n entries, every permutation equally likely.
    template <class T>
    static void ShuffleList(std::vector<T>& ts) {
        const int n = static_cast<int>(ts.size());
        for (int i = 0; i + 1 < n; ++i) {
            int j = engine::random::range(i, n);
            if (j != i) std::swap(ts[i], ts[j]);
        }
    }

    // Index drawn with chance proportional to its weight; -1 when nothing can be chosen.
    // An empty span (a default one included) stands for no array at all.
    static std::int32_t GetRandomWeightedIndex(std::span<const float> weights);

    // Rotation that turns +x from sourcePos towards targetPos in the x-y plane.
    static engine::Quat FaceRotateTo(engine::Vec3 sourcePos, engine::Vec3 targetPos,
                                     engine::Vec3 offsetRotation);

    // Parts of an amount for the collect animation: ten near-equal parts when the amount
    // is larger than splitInto, otherwise single steps of 1 (or -1).
    static std::vector<std::int32_t> SplitEqually(std::int32_t amount, std::int32_t splitInto);
};
