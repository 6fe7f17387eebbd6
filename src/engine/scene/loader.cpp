// Builds scene objects from JSON: scenes, templates and templates nested in either.
#include "engine/core/log.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_map>

namespace engine {
namespace {

SceneObject* build(const nlohmann::json& j, World& world, SceneObject* parent, LoadContext& ctx);

// Runs the reference fixups of a finished file; they may report errors through ctx.
void resolveReferences(LoadContext& ctx) {
    auto fixups = std::move(ctx.fixups);
    for (auto& f : fixups) f();
}

// Deeper than any layout needs; a file nesting deeper is damaged (and would exhaust the stack).
constexpr int kMaxDepth = 64;

SceneObject* buildTemplate(World& world, const Template& t, SceneObject* parent, LoadContext* outer) {
    LoadContext ctx;
    ctx.world = &world;
    ctx.file = t.path + ".json";
    ctx.owner = &t;
    ctx.outer = outer;
    ctx.depth = outer ? outer->depth : 0;
    // A world built only to be looked at tells nothing: the real copy tells it.
    ctx.quiet = t.copied || world.lookOnly();
    SceneObject* root = build(t.data, world, parent, ctx);
    ctx.base = root;
    resolveReferences(ctx);
    if (!world.lookOnly()) t.copied = true;
    if (ctx.refused && outer) outer->refused = true;
    return root;
}

// The chain of templates being copied down to path ("A > B > A"), when path is among them.
std::optional<std::string> cycleThrough(const std::string& path, const LoadContext& ctx) {
    std::string chain = path;
    for (const LoadContext* c = &ctx; c && c->owner; c = c->outer) {
        chain = c->owner->path + " > " + chain;
        if (c->owner->path == path) return chain;
    }
    return std::nullopt;
}

void readPlacement(const nlohmann::json& j, SceneObject& obj, LoadContext& ctx) {
    auto vec = [&](const char* key, Vec3& out, bool uniformNumber) {
        auto it = j.find(key);
        if (it == j.end()) return;
        ctx.field = key;
        if (it->is_number()) {
            float v = 0;
            if (!floatFrom(*it, v)) return ctx.error("number out of range");
            out = uniformNumber ? Vec3{v, v, v} : Vec3{0, 0, v};  // a bare rotation is about z
            return;
        }
        FieldCodec<Vec3>::read(*it, out, ctx);
    };
    if (auto it = j.find("name"); it != j.end() && it->is_string()) obj.name = it->get<std::string>();
    if (auto it = j.find("tag"); it != j.end() && it->is_string()) obj.tag = it->get<std::string>();
    if (auto it = j.find("order"); it != j.end() && it->is_number_integer()) obj.sortOrder = it->get<int>();
    vec("position", obj.localPosition, false);
    vec("rotation", obj.localRotation, false);
    vec("scale", obj.localScale, true);
    if (auto it = j.find("active"); it != j.end() && it->is_boolean()) obj.setActive(it->get<bool>());
}

// A template's component entry as later copies read it: its type and its fields looked up
// once. What is wrong with the entry was told on the first copy; later ones only count it.
struct ComponentPlan {
    struct Field {
        std::string label;  // "type.key", as error lines name it
        const FieldInfo* info;  // null: the type has no such field
        const nlohmann::json* value;
    };
    const ComponentInfo* info = nullptr;  // null: no component can be made from the entry
    std::string problem;
    std::vector<Field> fields;
};

}  // namespace

struct TemplatePlans {
    std::unordered_map<const nlohmann::json*, ComponentPlan> components;
};

namespace {

const ComponentPlan& planOf(const nlohmann::json& j, const Template& t) {
    if (!t.plans) t.plans = std::make_shared<TemplatePlans>();
    auto [it, fresh] = t.plans->components.try_emplace(&j);
    ComponentPlan& plan = it->second;
    if (!fresh) return plan;
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return plan.problem = "a component needs a \"type\"", plan;
    const auto type = j["type"].get<std::string>();
    plan.info = ComponentRegistry::find(type);
    if (!plan.info) return plan.problem = "unknown component \"" + type + "\"", plan;
    for (auto& [key, value] : j.items())
        if (key != "type") plan.fields.push_back({type + "." + key, plan.info->findField(key), &value});
    return plan;
}

void readPlanned(const ComponentPlan& plan, SceneObject& obj, LoadContext& ctx) {
    ctx.field = "components";
    if (!plan.info) return ctx.error(plan.problem);
    auto c = plan.info->make();
    ComponentRegistry::setTypeName(*c, *plan.info);
    for (const auto& f : plan.fields) {
        ctx.field = f.label;
        if (!f.info) {
            ctx.error("unknown field");
            continue;
        }
        f.info->read(*c, *f.value, ctx);
    }
    obj.attach(std::move(c));
}

void readComponent(const nlohmann::json& j, SceneObject& obj, LoadContext& ctx) {
    // Later copies of a template tell nothing, so they may skip what the first one checked.
    if (ctx.quiet && ctx.owner) return readPlanned(planOf(j, *ctx.owner), obj, ctx);
    ctx.field = "components";
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
        return ctx.error("a component needs a \"type\"");
    auto type = j["type"].get<std::string>();
    const ComponentInfo* info = ComponentRegistry::find(type);
    if (!info) return ctx.error("unknown component \"" + type + "\"");
    auto c = info->make();
    ComponentRegistry::setTypeName(*c, *info);
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        ctx.field = type + "." + key;
        const FieldInfo* f = info->findField(key);
        if (!f) {
            ctx.error("unknown field");
            continue;
        }
        f->read(*c, value, ctx);
    }
    obj.attach(std::move(c));
}

// A component entry inside a copy: its fields go to the object's first component of that
// type, or, when the object has none, it is added as any component is.
void overrideComponent(const nlohmann::json& j, SceneObject& obj, LoadContext& ctx) {
    if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) return readComponent(j, obj, ctx);
    const auto type = j["type"].get<std::string>();
    const ComponentInfo* info = ComponentRegistry::find(type);
    Component* existing = nullptr;
    for (auto& c : obj.components())
        if (c->typeName() == type) {
            existing = c.get();
            break;
        }
    if (!info || !existing) return readComponent(j, obj, ctx);
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        ctx.field = type + "." + key;
        if (const FieldInfo* f = info->findField(key)) f->read(*existing, value, ctx);
        else ctx.error("unknown field");
    }
}

void buildChildren(const nlohmann::json& j, World& world, SceneObject& obj, LoadContext& ctx) {
    auto it = j.find("children");
    if (it == j.end() || !it->is_array()) return;
    ++ctx.depth;
    for (auto& ch : *it)
        if (!build(ch, world, &obj, ctx) && ctx.depth >= kMaxDepth) break;
    --ctx.depth;
}

// The "inside" entries of a template's copy: each names an object of the copy by its path
// from the copy's root and changes it as an entry of its own would (placement, components'
// fields) and adds children under it. An entry naming no object of the copy refuses the file.
void applyInside(const nlohmann::json& j, World& world, SceneObject& copy, const std::string& prefab,
                 LoadContext& ctx) {
    auto it = j.find("inside");
    if (it == j.end()) return;
    ctx.field = "inside";
    if (!it->is_array()) return ctx.refuse("expected a list of entries, each with a \"path\"");
    for (auto& entry : *it) {
        ctx.field = "inside";
        auto path = entry.is_object() ? entry.find("path") : entry.end();
        if (!entry.is_object() || path == entry.end() || !path->is_string() || path->get<std::string>().empty())
            return ctx.refuse("an entry needs the \"path\" of an object of the copy");
        SceneObject* target = copy.find(path->get<std::string>());
        if (!target || target == &copy)
            return ctx.refuse("no object \"" + path->get<std::string>() + "\" in \"" + prefab + "\"");
        readPlacement(entry, *target, ctx);
        if (auto c = entry.find("components"); c != entry.end() && c->is_array())
            for (auto& comp : *c) overrideComponent(comp, *target, ctx);
        buildChildren(entry, world, *target, ctx);
    }
}

// The template behind a "prefab" key, read once per including template. A missing one, or
// one that would include itself, is told on the first copy and left out.
TemplatePtr nestedTemplate(const std::string& path, LoadContext& ctx) {
    if (ctx.owner)
        if (auto it = ctx.owner->nested.find(path); it != ctx.owner->nested.end()) return it->second;
    TemplatePtr t;
    if (auto cycle = cycleThrough(path, ctx))
        ctx.errorOnce("template \"" + path + "\" includes itself (" + *cycle + "); left out");
    else if (!(t = Resources::load(path)))
        ctx.errorOnce("no template \"" + path + "\"");
    if (ctx.owner) ctx.owner->nested.emplace(path, t);
    return t;
}

SceneObject* build(const nlohmann::json& j, World& world, SceneObject* parent, LoadContext& ctx) {
    if (!j.is_object()) {
        ctx.field = "objects";
        ctx.error("an object must be a JSON object");
        return nullptr;
    }
    if (ctx.depth >= kMaxDepth) {
        ctx.field = "children";
        ctx.errorOnce(fmt::format("objects nest deeper than {0} levels; the deeper ones are left out", kMaxDepth));
        return nullptr;
    }
    SceneObject* obj = nullptr;
    if (auto it = j.find("prefab"); it != j.end()) {
        ctx.field = "prefab";
        if (!it->is_string()) return ctx.error("expected a resource path"), nullptr;
        TemplatePtr t = nestedTemplate(it->get<std::string>(), ctx);
        if (!t) return nullptr;
        obj = buildTemplate(world, *t, parent, &ctx);
        if (!obj) return nullptr;
    } else {
        obj = &world.create("Object", parent);
    }
    readPlacement(j, *obj, ctx);
    if (auto it = j.find("components"); it != j.end() && it->is_array())
        for (auto& c : *it) readComponent(c, *obj, ctx);
    buildChildren(j, world, *obj, ctx);
    if (auto it = j.find("prefab"); it != j.end()) applyInside(j, world, *obj, it->get<std::string>(), ctx);
    else if (j.contains("inside")) (ctx.field = "inside", ctx.refuse("only a template's copy has objects inside to change"));
    return obj;
}

}  // namespace

void LoadContext::error(std::string_view message) {
    ++errors;
    if (quiet) return;
    log::error("{0}: field \"{1}\": {2}", file, field, message);
}

void LoadContext::refuse(std::string_view message) {
    refused = true;
    const std::string line = std::string(message) + "; the file is refused";
    bool tell = false;
    for (const LoadContext* c = this; c && !tell; c = c->outer) tell = c->tellRefusal;
    if (!quiet || !tell) return error(line);
    ++errors;
    log::error("{0}: field \"{1}\": {2}", file, field, line);
}

void LoadContext::errorOnce(std::string_view message) {
    static std::set<std::string> told;
    if (quiet) return error(message);
    if (!told.insert(Resources::root() + "\n" + file + "\n" + field + "\n" + std::string(message)).second) {
        ++errors;
        return;
    }
    error(message);
}

SceneObject* LoadContext::resolve(std::string_view path) const {
    if (base) return base->find(path);
    return world ? world->find(path) : nullptr;
}

bool readVec(const nlohmann::json& j, float* out, int n, LoadContext& ctx) {
    if (!j.is_array() || static_cast<int>(j.size()) < 2 || static_cast<int>(j.size()) > n)
        return ctx.error(fmt::format("expected a list of 2 to {0} numbers", n)), false;
    float v[3] = {};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return ctx.error("expected numbers"), false;
        if (!floatFrom(j[i], v[i])) return ctx.error("number out of range"), false;
    }
    std::copy(v, v + j.size(), out);
    return true;
}

bool floatFrom(const nlohmann::json& j, float& out) {
    if (!j.is_number()) return false;
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& c, LoadContext& ctx) {
    if (j.is_array()) {
        float v[4] = {1, 1, 1, 1};
        if (j.size() < 3 || j.size() > 4) return ctx.error("expected [r, g, b] or [r, g, b, a]"), false;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!floatFrom(j[i], v[i])) return ctx.error("expected numbers"), false;
        }
        c = {v[0], v[1], v[2], v[3]};
        return true;
    }
    if (!j.is_string()) return ctx.error("expected a colour"), false;
    auto s = j.get<std::string>();
    unsigned rgba = 0;
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    for (std::size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
    if (!ok) return ctx.error("expected #rrggbb or #rrggbbaa"), false;
    rgba = static_cast<unsigned>(std::stoul(s.substr(1), nullptr, 16));
    if (s.size() == 7) rgba = (rgba << 8) | 0xff;
    c = {((rgba >> 24) & 0xff) / 255.0f, ((rgba >> 16) & 0xff) / 255.0f, ((rgba >> 8) & 0xff) / 255.0f,
         (rgba & 0xff) / 255.0f};
    return true;
}

bool FieldCodec<Ref<SceneObject>>::read(const nlohmann::json& j, Ref<SceneObject>& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) return ctx.error("expected a path"), false;
    ctx.fixups.push_back([&out, &ctx, path = j.get<std::string>(), field = ctx.field] {
        SceneObject* obj = ctx.resolve(path);
        if (!obj) {
            ctx.field = field;
            ctx.error("no object at \"" + path + "\"");
        }
        out = Ref<SceneObject>(obj);
    });
    return true;
}

bool FieldCodec<TemplatePtr>::read(const nlohmann::json& j, TemplatePtr& out, LoadContext& ctx) {
    if (j.is_null()) return out.reset(), true;
    if (!j.is_string()) return ctx.error("expected a resource path"), false;
    out = Resources::load(j.get<std::string>());
    if (!out) ctx.error("no template \"" + j.get<std::string>() + "\"");
    return out != nullptr;
}

SceneObject* instantiate(World& world, const Template& t, SceneObject* parent) {
    world.beginBuild();
    LoadContext top;
    SceneObject* root = buildTemplate(world, t, parent, &top);
    // A refused template gives no copy: what it built goes before anything wakes.
    if (top.refused && root) world.destroy(root), root = nullptr;
    world.endBuild();
    return root;
}

SceneObject* instantiate(World& world, const TemplatePtr& t, SceneObject* parent) {
    return t ? instantiate(world, *t, parent) : nullptr;
}

namespace {

// Only a copy changed inside can refuse a file, written in it or in a template it copies
// (at any depth: each template is looked into once, so one that includes itself ends).
bool changesInside(const nlohmann::json& j, std::set<std::string>& seen) {
    auto any = [&seen](const nlohmann::json& all) {
        return std::any_of(all.begin(), all.end(), [&seen](const nlohmann::json& e) { return changesInside(e, seen); });
    };
    if (j.is_array()) return any(j);
    if (!j.is_object()) return false;
    if (j.contains("inside")) return true;
    if (auto it = j.find("prefab"); it != j.end() && it->is_string() && seen.insert(it->get<std::string>()).second)
        if (auto t = Resources::peekJson(it->get<std::string>() + ".json"); t && changesInside(*t, seen)) return true;
    return any(j);
}

bool buildSceneTelling(World& world, const std::string& file, const nlohmann::json& data, bool tellRefusal) {
    LoadContext ctx;
    ctx.world = &world;
    ctx.file = file;
    ctx.quiet = world.lookOnly();
    ctx.tellRefusal = tellRefusal;
    const nlohmann::json* objects = &data;
    if (data.is_object()) objects = data.contains("objects") ? &data["objects"] : nullptr;
    if (!objects || !objects->is_array()) {
        ctx.field = "objects";
        ctx.error("a scene needs a list of objects");
        return false;
    }
    world.beginBuild();
    std::vector<Ref<SceneObject>> built;
    for (auto& j : *objects)
        if (SceneObject* obj = build(j, world, nullptr, ctx)) built.emplace_back(obj);
    resolveReferences(ctx);
    // A scene that cannot be built as written is not started half-built: nothing of it wakes.
    if (ctx.refused)
        for (auto& obj : built)
            if (obj) world.destroy(obj.get());
    world.endBuild();
    return !ctx.refused;
}

}  // namespace

bool buildScene(World& world, const std::string& file, const nlohmann::json& data) {
    return buildSceneTelling(world, file, data, false);
}

bool sceneBuilds(const std::string& file, const nlohmann::json& data) {
    std::set<std::string> seen;
    if (!changesInside(data, seen)) return true;
    // The trial's objects take handle slots for a moment; the scene's own must get the
    // slots they would have had.
    HandleTableMark mark;
    World trial(World::LookOnly{});
    return buildSceneTelling(trial, file, data, true);
}

}  // namespace engine
