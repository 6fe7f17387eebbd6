#include "engine/physics/physics_system.hpp"

#include "engine/scene/world_setups.hpp"
#include "engine/core/log.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/polygon_fit.hpp"
#include "engine/physics/zone.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

constexpr float kPpm = Physics2D::kPixelsPerMetre;
constexpr float kDegPerRad = 57.2957795f;

using Key = std::uint64_t;
using Pair = std::pair<Key, Key>;
Key keyOf(const SceneObject& o) { return (Key(o.handleIndex()) << 32) | o.handleGeneration(); }

struct BodyRec;

// What a fixture found by a query stands for.
struct FixtureTag {
    Key object;
    bool trigger;
    bool hasBody;
    const BodyRec* rec;  // its body's record (records stay put in their map until removed)
};

struct FixtureRec {
    Ref<Component> zone;
    b2Fixture* fixture = nullptr;
    std::unique_ptr<FixtureTag> tag;
};

struct BodyRec {
    Ref<SceneObject> obj;
    b2Body* body = nullptr;
    Ref<Body2D> body2D;  // the component this frame's sync used
    bool hasBody2D = false;
    std::vector<FixtureRec> fixtures;
    // What the fixtures were built from, to notice changes.
    std::vector<std::pair<const Zone2D*, int>> builtFrom;
    Vec2 builtScale{1, 1};
    Vec3 written;  // where the physics last put a dynamic object
    bool hasWritten = false;
    // The frame that last took it into physics, and its place in that frame's tree order.
    std::uint64_t seen = 0;
    std::size_t rank = 0;
};

// A fixture that a trigger may overlap this frame, with the box its shape lies in.
struct Candidate {
    b2AABB box;
    b2Fixture* fixture;
    const FixtureTag* tag;
};

// Where an object is in the world, worked out once a frame.
struct Placement {
    Vec3 pos;
    float rotation;  // degrees
    Vec2 scale;
};

Placement placementOf(const SceneObject& obj) {
    return {obj.worldPosition(), obj.worldRotationZ(), obj.worldScale()};
}

// Box2D keeps its asserts and is built for metres, not for numbers near the float limit:
// what lies further out than this (in pixels) is damaged data and stays out of physics.
constexpr float kMaxExtent = 1e6f;

bool withinRange(float v) {
    return std::isfinite(v) && std::fabs(v) <= kMaxExtent;
}

// Whether an object's placement can be handed to Box2D.
bool placeable(const Placement& at) {
    return withinRange(at.pos.x) && withinRange(at.pos.y) && std::isfinite(at.rotation) &&
           withinRange(at.scale.x) && withinRange(at.scale.y);
}

b2BodyType toBox2d(BodyType t) {
    switch (t) {
        case BodyType::Static: return b2_staticBody;
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Dynamic: return b2_dynamicBody;
    }
    return b2_staticBody;
}

// An object with zones or a body, as registered when its components were attached.
struct Registered {
    Ref<SceneObject> obj;
    std::vector<Ref<Zone2D>> zones;  // in component order
    std::vector<Ref<Body2D>> bodies;
    std::vector<std::uint32_t> treePath;  // sibling indices from the root, for sorting
    BodyRec* rec = nullptr;  // its body's record once it has one (records stay put in their map)
};

std::vector<std::uint32_t> treePathOf(const SceneObject& obj) {
    std::vector<std::uint32_t> path;
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        const auto& siblings = o->parent() ? o->parent()->children() : o->world().roots();
        auto it = std::find_if(siblings.begin(), siblings.end(), [o](auto& p) { return p.get() == o; });
        path.push_back(static_cast<std::uint32_t>(it - siblings.begin()));
    }
    std::reverse(path.begin(), path.end());
    return path;
}

template <class F>
void eachComponent(SceneObject& obj, F&& f) {
    std::vector<Ref<Component>> comps;
    for (auto& c : obj.components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.get()) f(*c);
}

}  // namespace

struct Physics2D::Impl {
    b2World world{b2Vec2(0, -9.81f)};
    std::unordered_map<Key, BodyRec> bodies;
    std::vector<BodyRec*> order;  // tree order of this frame
    std::uint64_t frame = 0;
    std::vector<Pair> overlaps;
    float accumulator = 0;
    // Every object with zones or a body, in tree order: sorted again only when one joined or
    // an object moved to another parent (making or deleting objects keeps the others' order).
    std::vector<Registered> registry;
    std::unordered_map<Key, std::size_t> registryIndex;
    bool registryJoined = true;
    std::uint64_t registryMoves = ~std::uint64_t(0);
    // Kept from frame to frame so a frame allocates nothing.
    std::vector<Zone2D*> zones;
    std::vector<Candidate> candidates;
    std::vector<Pair> now, seen, sortedNow, sortedBefore;

    void enlist(Component& c);
    void sortRegistry(const World& w);
    void gather(World& w);
    void sync(BodyRec& rec, const Placement& at, const std::vector<Zone2D*>& zones, Body2D* body);
    void rebuild(BodyRec& rec, const std::vector<Zone2D*>& zones, Vec2 scale);
    void step(float dt);
    void writeBack();
    void findOverlaps();
    void deliver();
    SceneObject* objectOf(Key k) {
        auto it = bodies.find(k);
        return it == bodies.end() ? nullptr : it->second.obj.get();
    }
    // Objects left out of physics for their placement or zones, told once per path (the
    // conveyor makes the same object again and again).
    std::unordered_set<std::string> told;
    void leftOut(const SceneObject& obj, const char* what) {
        if (told.insert(obj.path()).second)
            log::warn("{0}: {1} beyond the physics world's range; left out of physics", obj.path(), what);
    }

    void removeBody(Key k) {
        auto it = bodies.find(k);
        if (it == bodies.end()) return;
        if (auto at = registryIndex.find(k); at != registryIndex.end()) registry[at->second].rec = nullptr;
        if (it->second.body) world.DestroyBody(it->second.body);
        bodies.erase(it);
    }
};

void Physics2D::Impl::enlist(Component& c) {
    auto* zone = componentAs<Zone2D>(c);
    auto* body = zone ? nullptr : componentAs<Body2D>(c);
    if (!zone && !body) return;
    Key k = keyOf(c.object());
    auto [it, fresh] = registryIndex.try_emplace(k, registry.size());
    if (fresh) {
        registry.push_back({Ref<SceneObject>(&c.object()), {}, {}, {}});
        registryJoined = true;
    }
    Registered& r = registry[it->second];
    if (zone) r.zones.emplace_back(zone);
    else r.bodies.emplace_back(body);
}

void Physics2D::Impl::sortRegistry(const World& w) {
    const std::size_t before = registry.size();
    std::erase_if(registry, [](const Registered& r) { return r.obj.empty(); });
    const bool reorder = registryJoined || registryMoves != w.moveVersion();
    if (!reorder && registry.size() == before) return;
    if (reorder) {
        for (auto& r : registry) r.treePath = treePathOf(*r.obj);
        std::sort(registry.begin(), registry.end(),
                  [](const Registered& a, const Registered& b) { return a.treePath < b.treePath; });
    }
    registryIndex.clear();
    for (std::size_t i = 0; i < registry.size(); ++i) registryIndex[keyOf(*registry[i].obj)] = i;
    registryJoined = false;
    registryMoves = w.moveVersion();
}

void Physics2D::Impl::gather(World& w) {
    sortRegistry(w);
    ++frame;
    order.clear();
    for (auto& r : registry) {
        SceneObject* obj = r.obj.get();
        if (!obj || obj->destroyed()) continue;
        zones.clear();
        for (auto& ref : r.zones)
            if (Zone2D* z = ref.get(); z && z->enabled) zones.push_back(z);
        Body2D* body = nullptr;
        for (auto& ref : r.bodies)
            if (Body2D* b = ref.get(); b && b->enabled && !body) body = b;
        if (zones.empty() && !body) continue;
        if (!obj->activeInHierarchy()) continue;
        const Placement at = placementOf(*obj);
        if (!placeable(at)) {
            leftOut(*obj, "placed");
            continue;
        }
        if (!r.rec) r.rec = &bodies[keyOf(*obj)];
        BodyRec& rec = *r.rec;
        rec.seen = frame;
        rec.rank = order.size();
        order.push_back(&rec);
        rec.obj = r.obj;
        rec.body2D = body;
        sync(rec, at, zones, body);
    }
    // Inactive objects keep their body, switched off, until they come back or go.
    for (auto& [k, rec] : bodies)
        if (rec.seen != frame && rec.body && rec.body->IsEnabled()) rec.body->SetEnabled(false);
}

void Physics2D::Impl::rebuild(BodyRec& rec, const std::vector<Zone2D*>& zones, Vec2 scale) {
    for (auto& f : rec.fixtures) rec.body->DestroyFixture(f.fixture);
    rec.fixtures.clear();
    rec.builtFrom.clear();
    for (Zone2D* z : zones) {
        rec.builtFrom.emplace_back(z, z->shapeVersion());
        b2FixtureDef def;
        def.isSensor = z->isTrigger;
        def.density = 1;
        b2CircleShape circle;
        b2PolygonShape poly;
        if (auto* c = dynamic_cast<CircleZone2D*>(z)) {
            circle.m_radius = c->radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) / kPpm;
            circle.m_p.Set(c->offset.x * scale.x / kPpm, c->offset.y * scale.y / kPpm);
            if (!withinRange(circle.m_radius * kPpm) || !withinRange(circle.m_p.x * kPpm) ||
                !withinRange(circle.m_p.y * kPpm)) {
                leftOut(*rec.obj, "zone reaches");
                continue;
            }
            if (circle.m_radius <= b2_linearSlop) continue;
            def.shape = &circle;
        } else {
            std::vector<Vec2> pts;
            for (Vec2 p : z->localOutline()) pts.push_back({p.x * scale.x / kPpm, p.y * scale.y / kPpm});
            if (!std::all_of(pts.begin(), pts.end(), [](Vec2 p) { return withinRange(p.x * kPpm) && withinRange(p.y * kPpm); })) {
                leftOut(*rec.obj, "zone reaches");
                continue;
            }
            pts = reducePolygon(convexHull(pts), b2_maxPolygonVertices);
            if (pts.size() < 3 || std::fabs(polygonArea(pts)) < 1e-6f) {
                log::warn("{0}: zone too small to take part in physics", rec.obj->path());
                continue;
            }
            b2Vec2 v[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < pts.size(); ++i) v[i].Set(pts[i].x, pts[i].y);
            poly.Set(v, static_cast<int32>(pts.size()));
            def.shape = &poly;
        }
        FixtureRec fr;
        fr.zone = Ref<Component>(z);
        fr.tag = std::make_unique<FixtureTag>(FixtureTag{keyOf(*rec.obj), z->isTrigger, rec.hasBody2D, &rec});
        def.userData.pointer = reinterpret_cast<uintptr_t>(fr.tag.get());
        fr.fixture = rec.body->CreateFixture(&def);
        rec.fixtures.push_back(std::move(fr));
    }
    rec.builtScale = scale;
}

void Physics2D::Impl::sync(BodyRec& rec, const Placement& at, const std::vector<Zone2D*>& zones, Body2D* body) {
    const Vec3 pos = at.pos;
    const float angle = at.rotation / kDegPerRad;
    BodyType type = body ? body->bodyType : BodyType::Static;
    bool typeChanged = rec.hasBody2D != (body != nullptr);
    rec.hasBody2D = body != nullptr;
    if (!rec.body) {
        b2BodyDef def;
        def.type = toBox2d(type);
        def.position.Set(pos.x / kPpm, pos.y / kPpm);
        def.angle = angle;
        rec.body = world.CreateBody(&def);
        typeChanged = true;
    }
    if (!rec.body->IsEnabled()) rec.body->SetEnabled(true);
    if (rec.body->GetType() != toBox2d(type)) rec.body->SetType(toBox2d(type));

    const Vec2 scale = at.scale;
    bool same = !typeChanged && rec.builtFrom.size() == zones.size() && scale == rec.builtScale;
    for (std::size_t i = 0; same && i < zones.size(); ++i)
        same = rec.builtFrom[i].first == zones[i] && rec.builtFrom[i].second == zones[i]->shapeVersion();
    if (!same) rebuild(rec, zones, scale);

    bool dynamic = type == BodyType::Dynamic;
    // Objects moved by code take their body along; dynamic ones only when moved from outside.
    bool moved = !rec.hasWritten || (pos - rec.written).length() > 0.01f;
    // A body already where its object is is left alone: Box2D would only redo its fixtures.
    const b2Vec2 target(pos.x / kPpm, pos.y / kPpm);
    const bool there = rec.body->GetPosition() == target && rec.body->GetAngle() == angle;
    if ((!dynamic || moved) && !there) rec.body->SetTransform(target, angle);
    if (!body) return;
    rec.body->SetGravityScale(body->gravityScale);
    rec.body->SetLinearDamping(body->linearDamping);
    rec.body->SetFixedRotation(body->fixedRotation);
    if (dynamic) {
        b2MassData md;
        rec.body->GetMassData(&md);
        float m = std::max(body->mass, 1e-4f);
        if (md.mass > 0) md.I *= m / md.mass;
        else md.I = m;
        md.mass = m;
        md.center.SetZero();
        rec.body->SetMassData(&md);
    }
    if (body->velocitySet_) {
        rec.body->SetLinearVelocity(b2Vec2(body->velocity_.x, body->velocity_.y));
        body->velocitySet_ = false;
    }
    if (body->pendingImpulse_.x != 0 || body->pendingImpulse_.y != 0) {
        if (dynamic) rec.body->ApplyLinearImpulseToCenter(b2Vec2(body->pendingImpulse_.x, body->pendingImpulse_.y), true);
        body->pendingImpulse_ = {};
    }
}

void Physics2D::Impl::step(float dt) {
    accumulator = std::min(accumulator + dt, kStep * 4);
    while (accumulator >= kStep - 1e-6f) {
        world.Step(kStep, 8, 3);
        accumulator -= kStep;
    }
}

void Physics2D::Impl::writeBack() {
    for (BodyRec* r : order) {
        BodyRec& rec = *r;
        SceneObject* obj = rec.obj.get();
        if (!obj || !rec.body || rec.body->GetType() != b2_dynamicBody) continue;
        b2Vec2 p = rec.body->GetPosition();
        Vec3 now = obj->worldPosition();
        obj->setWorldPosition({p.x * kPpm, p.y * kPpm, now.z});
        float deg = rec.body->GetAngle() * kDegPerRad;
        obj->localRotation.z += deg - obj->worldRotationZ();
        rec.written = obj->worldPosition();
        rec.hasWritten = true;
        if (Body2D* b = rec.body2D.get()) {
            b2Vec2 v = rec.body->GetLinearVelocity();
            b->velocity_ = {v.x, v.y};
        }
    }
}

void Physics2D::Impl::findOverlaps() {
    // Every fixture of this frame in tree order, so events come out the same every run. A
    // frame holds a handful, so each trigger looks through all of them instead of asking the
    // broadphase: what the exact test passes lies within the box of each shape's last sync.
    candidates.clear();
    for (BodyRec* rec : order)
        for (auto& fr : rec->fixtures) candidates.push_back({fr.fixture->GetAABB(0), fr.fixture, fr.tag.get()});
    // Far wider than the exact test's own tolerance, so no touching pair is missed.
    const b2Vec2 margin(1e-3f, 1e-3f);
    now.clear();
    seen.clear();
    for (BodyRec* rec : order) {
        const Key k = keyOf(*rec->obj);
        for (auto& fr : rec->fixtures) {
            if (!fr.tag->trigger) continue;
            b2AABB reach = fr.fixture->GetAABB(0);
            reach.lowerBound -= margin;
            reach.upperBound += margin;
            for (const Candidate& other : candidates) {
                if (!b2TestOverlap(reach, other.box)) continue;
                const FixtureTag* tag = other.tag;
                if (tag->object == k || !(tag->hasBody || fr.tag->hasBody)) continue;
                const Pair pair = std::minmax(k, tag->object);
                auto at = std::lower_bound(seen.begin(), seen.end(), pair);
                if (at != seen.end() && *at == pair) continue;
                if (!b2TestOverlap(fr.fixture->GetShape(), 0, other.fixture->GetShape(), 0, rec->body->GetTransform(),
                                   other.fixture->GetBody()->GetTransform()))
                    continue;
                seen.insert(at, pair);
                now.push_back(pair);
            }
        }
    }
}

void Physics2D::Impl::deliver() {
    auto sortedCopy = [](const std::vector<Pair>& from, std::vector<Pair>& to) {
        to.assign(from.begin(), from.end());
        std::sort(to.begin(), to.end());
    };
    sortedCopy(now, sortedNow);
    sortedCopy(overlaps, sortedBefore);
    auto in = [](const std::vector<Pair>& sorted, const Pair& p) { return std::binary_search(sorted.begin(), sorted.end(), p); };
    std::vector<std::pair<Ref<SceneObject>, Ref<SceneObject>>> exits, enters;
    for (auto& p : overlaps)
        if (!in(sortedNow, p)) exits.emplace_back(objectOf(p.first), objectOf(p.second));
    for (auto& p : now)
        if (!in(sortedBefore, p)) enters.emplace_back(objectOf(p.first), objectOf(p.second));
    overlaps.swap(now);
    auto send = [](auto& list, bool enter) {
        for (auto& [ra, rb] : list) {
            SceneObject* a = ra.get();
            SceneObject* b = rb.get();
            if (!a || !b) continue;
            eachComponent(*a, [&](Component& c) { enter ? c.onTriggerEnter2D(*b) : c.onTriggerExit2D(*b); });
            if (!(b = rb.get()) || !(a = ra.get())) continue;
            eachComponent(*b, [&](Component& c) { enter ? c.onTriggerEnter2D(*a) : c.onTriggerExit2D(*a); });
        }
    };
    send(exits, false);
    send(enters, true);
}

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}
Physics2D::~Physics2D() = default;

Vec2 Physics2D::gravity() const {
    b2Vec2 g = impl_->world.GetGravity();
    return {g.x, g.y};
}
void Physics2D::setGravity(Vec2 g) { impl_->world.SetGravity(b2Vec2(g.x, g.y)); }
std::size_t Physics2D::bodyCount() const { return impl_->bodies.size(); }

void Physics2D::componentAttached(Component& c) { impl_->enlist(c); }

void Physics2D::afterUpdate(World& world, float dt) {
    impl_->gather(world);
    impl_->step(dt);
    impl_->writeBack();
    impl_->findOverlaps();
    impl_->deliver();
}

void Physics2D::objectDestroyed(SceneObject& obj) {
    Key k = keyOf(obj);
    if (!impl_->bodies.count(k)) return;
    // Partners hear that it left while it still exists.
    std::vector<Ref<SceneObject>> partners;
    std::erase_if(impl_->overlaps, [&](auto& p) {
        if (p.first != k && p.second != k) return false;
        partners.emplace_back(impl_->objectOf(p.first == k ? p.second : p.first));
        return true;
    });
    impl_->removeBody(k);
    for (auto& ref : partners)
        if (SceneObject* other = ref.get(); other && !other->destroyed())
            eachComponent(*other, [&](Component& c) { c.onTriggerExit2D(obj); });
}

namespace {
[[maybe_unused]] const bool registered = [] {
    WorldSetups::add(110, [](World& w, const Options&) { w.addSubsystem(std::make_unique<Physics2D>()); });
    return true;
}();
}  // namespace

}  // namespace engine
