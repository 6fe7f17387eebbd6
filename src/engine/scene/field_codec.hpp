#pragma once
// Reading component fields from JSON. References to other objects of the same file are
// paths of names ("Canvas/Panel"), resolved once the whole file is built.
#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class World;
struct Template;

struct LoadContext {
    World* world = nullptr;
    std::string file;
    std::string field;
    // Paths start here; null means the roots of the world (a scene file).
    SceneObject* base = nullptr;
    // The template being copied; null for a scene file.
    const Template* owner = nullptr;
    std::vector<std::function<void()>> fixups;
    int errors = 0;
    // The file whose object holds this one's copy (a template inside a template or scene).
    const LoadContext* outer = nullptr;
    // How deep the object being built sits, counted across nested templates.
    int depth = 0;
    // Set for later copies of a template: its problems were told on the first copy.
    bool quiet = false;
    // The file cannot be built as written (a copy changed inside where it has no object):
    // a scene is not started, a template gives no copy.
    bool refused = false;
    // A refusal is told even where other problems are not (a scene tried out before it
    // replaces the running one tells why it is refused, and nothing else).
    bool tellRefusal = false;

    // One line naming the file and the field.
    void error(std::string_view message);
    // The same, told once per asset folder however many copies meet it.
    void errorOnce(std::string_view message);
    // The error line, and the file is refused.
    void refuse(std::string_view message);
    SceneObject* resolve(std::string_view path) const;
};

// Specialise for every field type; read returns false (after ctx.error) on bad data.
template <class T, class Enable = void>
struct FieldCodec;

// A JSON number as a float, false when it is not a number or lies past the float range
// (1e39 would become infinity and reach the physics and the renderer).
bool floatFrom(const nlohmann::json& j, float& out);

// Whether a JSON whole number fits the integer type.
template <class T>
bool fitsIn(const nlohmann::json& j) {
    if (j.is_number_unsigned()) return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
    const std::int64_t v = j.get<std::int64_t>();
    if (v < 0) return std::is_signed_v<T> && v >= static_cast<std::int64_t>(std::numeric_limits<T>::min());
    return static_cast<std::uint64_t>(v) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
}

template <>
struct FieldCodec<bool> {
    static bool read(const nlohmann::json& j, bool& out, LoadContext& ctx) {
        if (!j.is_boolean()) return ctx.error("expected true or false"), false;
        out = j.get<bool>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static bool read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        if (!j.is_number_integer()) return ctx.error("expected a whole number"), false;
        if (!fitsIn<T>(j)) return ctx.error("number out of range"), false;
        out = j.get<T>();
        return true;
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static bool read(const nlohmann::json& j, T& out, LoadContext& ctx) {
        if (!j.is_number()) return ctx.error("expected a number"), false;
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
            return ctx.error("number out of range"), false;
        out = static_cast<T>(v);
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool read(const nlohmann::json& j, std::string& out, LoadContext& ctx) {
        if (!j.is_string()) return ctx.error("expected a text"), false;
        out = j.get<std::string>();
        return true;
    }
};

// Enumerations: by number, or by name when the enum declares its names.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(const nlohmann::json& j, E& out, LoadContext& ctx) {
        if (j.is_number_integer()) {
            using U = std::underlying_type_t<E>;
            bool named = true;
            if constexpr (detail::NamedEnum<E>) named = fitsIn<U>(j) && enumName(static_cast<E>(j.get<U>())) != "?";
            if (!fitsIn<U>(j) || !named) return ctx.error("no value " + j.dump()), false;
            out = static_cast<E>(j.get<U>());
            return true;
        }
        if constexpr (detail::NamedEnum<E>) {
            if (j.is_string()) {
                auto name = j.get<std::string>();
                for (int i = 0; i < 1024; ++i) {
                    auto n = enumName(static_cast<E>(i));
                    if (n == "?") break;
                    if (n == name) return out = static_cast<E>(i), true;
                }
                return ctx.error("unknown value \"" + name + "\""), false;
            }
        }
        return ctx.error("expected an enumeration value"), false;
    }
};

bool readVec(const nlohmann::json& j, float* out, int n, LoadContext& ctx);

template <>
struct FieldCodec<Vec2> {
    static bool read(const nlohmann::json& j, Vec2& v, LoadContext& ctx) { return readVec(j, &v.x, 2, ctx); }
};
template <>
struct FieldCodec<Vec3> {
    static bool read(const nlohmann::json& j, Vec3& v, LoadContext& ctx) { return readVec(j, &v.x, 3, ctx); }
};
// Colours: "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
template <>
struct FieldCodec<Color> {
    static bool read(const nlohmann::json& j, Color& c, LoadContext& ctx);
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool read(const nlohmann::json& j, std::vector<T>& out, LoadContext& ctx) {
        if (!j.is_array()) return ctx.error("expected a list"), false;
        out.clear();
        out.reserve(j.size());
        for (auto& item : j) {
            out.emplace_back();
            if (!FieldCodec<T>::read(item, out.back(), ctx)) return false;
        }
        return true;
    }
};

// A reference to an object of the same file, by path.
template <>
struct FieldCodec<Ref<SceneObject>> {
    static bool read(const nlohmann::json& j, Ref<SceneObject>& out, LoadContext& ctx);
};

// A reference to a component on an object of the same file: the first one of that type.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static bool read(const nlohmann::json& j, Ref<T>& out, LoadContext& ctx) {
        if (j.is_null()) return out.reset(), true;
        if (!j.is_string()) return ctx.error("expected a path"), false;
        ctx.fixups.push_back([&out, &ctx, path = j.get<std::string>(), field = ctx.field] {
            SceneObject* obj = ctx.resolve(path);
            T* c = obj ? obj->get<T>() : nullptr;
            if (!c) {
                ctx.field = field;
                ctx.error("no such component at \"" + path + "\"");
            }
            out = Ref<T>(c);
        });
        return true;
    }
};

}  // namespace engine
