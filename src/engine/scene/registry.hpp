#pragma once
// Components built from data: type name -> factory + named fields.
//
//   BREW_COMPONENT(IngredientsMover, "IngredientsMover") {
//       type.field("enableClickIngredient", &IngredientsMover::enableClickIngredient);
//   }
#include "engine/scene/component.hpp"
#include "engine/scene/field_codec.hpp"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const nlohmann::json&, LoadContext&)> read;
};

struct ComponentInfo {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    const FieldInfo* findField(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
};

template <class T>
class ComponentType {
public:
    explicit ComponentType(ComponentInfo& info) : info_(info) {}
    template <class F>
    ComponentType& field(std::string name, F T::*member) {
        info_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    return FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
                                }});
        return *this;
    }
    // A field of a part the component holds by value, under a key of the component's own:
    // a field can move into a part while its key in the data stays where it is.
    template <class P, class F>
    ComponentType& field(std::string name, P T::*part, F P::*member) {
        info_.fields.push_back({std::move(name), [part, member](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    return FieldCodec<F>::read(j, (static_cast<T&>(c).*part).*member, ctx);
                                }});
        return *this;
    }
    // A field that goes through a setter (the component reacts to the new value).
    template <class V>
    ComponentType& setter(std::string name, void (T::*set)(V)) {
        using Value = std::remove_cvref_t<V>;
        return custom(std::move(name), [set](T& c, const nlohmann::json& j, LoadContext& ctx) {
            Value v{};
            if (!FieldCodec<Value>::read(j, v, ctx)) return false;
            (c.*set)(std::move(v));
            return true;
        });
    }
    // A field read by a custom function.
    ComponentType& custom(std::string name, std::function<bool(T&, const nlohmann::json&, LoadContext&)> f) {
        info_.fields.push_back({std::move(name), [f](Component& c, const nlohmann::json& j, LoadContext& ctx) {
                                    return f(static_cast<T&>(c), j, ctx);
                                }});
        return *this;
    }

private:
    ComponentInfo& info_;
};

class ComponentRegistry {
public:
    static const ComponentInfo* find(std::string_view name);

    template <class T>
    static bool add(const char* name, void (*describe)(ComponentType<T>&)) {
        ComponentInfo& info = entry(name);
        info.make = [] { return std::make_unique<T>(); };
        ComponentType<T> type(info);
        describe(type);
        return true;
    }
    // Stamps the registered name on a component made from data.
    static void setTypeName(Component& c, const ComponentInfo& info) { c.typeName_ = info.name; }

private:
    static ComponentInfo& entry(const char* name);
};

}  // namespace engine

#define BREW_COMPONENT_CAT2(a, b) a##b
#define BREW_COMPONENT_CAT(a, b) BREW_COMPONENT_CAT2(a, b)
#define BREW_COMPONENT(Type, Name)                                                              \
    static void BREW_COMPONENT_CAT(brewDescribe_, __LINE__)(::engine::ComponentType<Type> & type); \
    [[maybe_unused]] static const bool BREW_COMPONENT_CAT(brewRegistered_, __LINE__) =          \
        ::engine::ComponentRegistry::add<Type>(Name, &BREW_COMPONENT_CAT(brewDescribe_, __LINE__)); \
    static void BREW_COMPONENT_CAT(brewDescribe_, __LINE__)([[maybe_unused]] ::engine::ComponentType<Type> & type)
