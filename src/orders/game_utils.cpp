/*
 * Supplies random points and weighted picks from the engine's shared generator, a facing rotation,
 * and the splitting of an amount into parts that add up to it exactly.
 */
#include "orders/game_utils.hpp"

#include <cmath>
#include <cstdlib>

engine::Vec2 GameUtils::GetRandomPointInCollider(const engine::Bounds2& box) {
    const engine::Vec2 lo = box.min(), hi = box.max();
    const float x = engine::random::range(lo.x, hi.x);
    const float y = engine::random::range(lo.y, hi.y);
    return {x, y};
}

engine::Vec3 GameUtils::GetRandomPointInCollider(const engine::Bounds3& box) {
    const engine::Vec3 lo = box.min(), hi = box.max();
    // Separate statements fix the draw order as x, y, z; changing it would give other points for
    // the same seed.
    const float x = engine::random::range(lo.x, hi.x);
    const float y = engine::random::range(lo.y, hi.y);
    const float z = engine::random::range(lo.z, hi.z);
    return {x, y, z};
}

std::int32_t GameUtils::GetRandomWeightedIndex(std::span<const float> weights) {
    return engine::random::weightedIndex(weights);
}

engine::Quat GameUtils::FaceRotateTo(engine::Vec3 sourcePos, engine::Vec3 targetPos,
                                     engine::Vec3 offsetRotation) {
    constexpr float kDegreesPerRadian = 57.29578f;
    // A target straight above gives 90 degrees, added to the z offset; coinciding points give 0,
    // leaving just the offset.
    const float a = std::atan2(targetPos.y - sourcePos.y, targetPos.x - sourcePos.x);
    return engine::Quat::fromEuler(
        {offsetRotation.x, offsetRotation.y, offsetRotation.z + a * kDegreesPerRadian});
}

std::vector<std::int32_t> GameUtils::SplitEqually(std::int32_t amount, std::int32_t splitInto) {
    // 64-bit magnitude so the most negative amount does not overflow.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(amount));
    const std::int32_t sign = amount < 0 ? -1 : 1;
    // An amount of 0 gives an empty list, and -3 gives three parts of -1.
    if (magnitude <= splitInto) return std::vector<std::int32_t>(magnitude, sign);

    constexpr std::int64_t kParts = 10;
    const std::int64_t rest = magnitude % kParts;
    const std::int64_t part = (magnitude - rest) / kParts;
    std::vector<std::int32_t> parts;
    parts.reserve(kParts);
    // The remainder is spread one each over the first parts: 25 with a splitInto of 20 gives five
    // 3s, then five 2s.
    for (std::int64_t i = 0; i < kParts; ++i)
        parts.push_back(sign * static_cast<std::int32_t>(i < rest ? part + 1 : part));
    return parts;
}
