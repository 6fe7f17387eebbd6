/*
 * Answers which build is running: the kind fixed at compile time, unless the one override shared
 * by the whole program is set.
 */
#include "engine/platform/platform_kind.hpp"

#include <optional>

namespace engine::platform {
namespace {

constexpr Kind BUILT =
#ifdef __EMSCRIPTEN__
    Kind::Browser;
#else
    Kind::Desktop;
#endif

std::optional<Kind>& pretended() {
    static std::optional<Kind> k;
    return k;
}

}  // namespace

Kind kind() { return pretended().value_or(BUILT); }
void pretend(Kind k) { pretended() = k; }
void reset() { pretended().reset(); }

}  // namespace engine::platform
