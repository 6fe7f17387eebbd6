#pragma once
// A device facility one world holds (its share, its motor, its way to leave): the one the
// world was given, or the platform's default made on first use. Each world has its own, so a
// test's stand-in never reaches another world, and nothing is left over when the world goes.
#include <memory>
#include <utility>

#include "engine/scene/world.hpp"

namespace engine {

template <class Facility>
struct HeldFacility {
    std::unique_ptr<Facility> facility;
};

template <class Facility, class MakeDefault>
Facility& heldFacility(World& world, MakeDefault makeDefault) {
    auto* held = world.services().find<HeldFacility<Facility>>();
    if (!held) held = &world.services().emplace<HeldFacility<Facility>>();
    if (!held->facility) held->facility = makeDefault();
    return *held->facility;
}

// Null drops the given one: the default is made again on next use.
template <class Facility>
void giveFacility(World& world, std::unique_ptr<Facility> facility) {
    world.services().emplace<HeldFacility<Facility>>().facility = std::move(facility);
}

}  // namespace engine
