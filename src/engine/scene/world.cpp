#include "engine/scene/world.hpp"

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

#include <algorithm>

namespace engine {
namespace {
World*& currentWorld() {
    static World* w = nullptr;
    return w;
}

void collect(SceneObject& obj, std::vector<Ref<Component>>& out) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    for (auto& c : obj.components()) out.emplace_back(c.get());
    for (auto& ch : obj.children()) collect(*ch, out);
}


void visit(SceneObject& obj, const std::function<void(SceneObject&)>& f) {
    if (obj.destroyed()) return;
    f(obj);
    for (std::size_t i = 0; i < obj.childCount(); ++i) visit(*obj.child(i), f);
}

// The first object carrying the tag in visit's order, stopping there.
SceneObject* firstWithTag(SceneObject& obj, std::string_view tag) {
    if (obj.destroyed()) return nullptr;
    if (obj.tag == tag) return &obj;
    for (std::size_t i = 0; i < obj.childCount(); ++i)
        if (SceneObject* found = firstWithTag(*obj.child(i), tag)) return found;
    return nullptr;
}
}  // namespace

World::World() : previous_(currentWorld()) { currentWorld() = this; }

World::World(LookOnly) : World() { wakes_ = false; }

World::~World() {
    if (tweens_) tweens_->clear();
    while (!roots_.empty()) deleteObject(roots_.back().get());
    subsystems_.clear();
    currentWorld() = previous_;
}

World* World::current() { return currentWorld(); }

SceneObject& World::create(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(*this, *this, std::move(name));
    SceneObject& ref = *obj;
    ref.parent_ = parent;
    ref.doomed_ = parent && parent->doomed_;
    (parent ? parent->children_ : roots_).push_back(std::move(obj));
    ++treeVersion_;
    updateListStale_ = true;
    noteMade(ref);
    return ref;
}

void World::destroy(SceneObject* obj) {
    if (!obj || obj->destroyed_) return;
    obj->destroyed_ = true;
    obj->refreshDoomed();
    pendingDestroy_.emplace_back(obj);
}

void World::keepAcrossScenes(SceneObject& obj) {
    if (obj.parent()) obj.setParent(nullptr);
    if (!obj.persistent()) persistent_.emplace_back(&obj);
}

void World::forEachObject(const std::function<void(SceneObject&)>& f) const {
    for (std::size_t i = 0; i < roots_.size(); ++i) visit(*roots_[i], f);
}

void World::noteMade(SceneObject& obj) {
    if (tagFound_.empty()) return;
    // Past a few thousand, asking afresh once is cheaper than looking through them all.
    if (made_.size() >= 4096) {
        made_.clear();
        tagFound_.clear();
        return;
    }
    made_.emplace_back(&obj);
}

bool World::tagStillFound(TagFound& known, std::string_view tag) const {
    if (known.moveVersion != moveVersion_) return false;
    SceneObject* o = known.object.get();
    if (!known.none && (!o || o->destroyed() || o->tag != tag)) return false;
    // Tags are set as objects are built, so a new object is looked at when asked, not when made.
    for (std::size_t i = known.madeSeen; i < made_.size(); ++i)
        if (SceneObject* m = made_[i].get(); m && m->tag == tag) return false;
    known.madeSeen = made_.size();
    return true;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    auto known = std::find_if(tagFound_.begin(), tagFound_.end(), [tag](const TagFound& k) { return k.tag == tag; });
    if (known != tagFound_.end() && tagStillFound(*known, tag)) return known->none ? nullptr : known->object.get();
    SceneObject* found = nullptr;
    for (std::size_t i = 0; i < roots_.size() && !found; ++i) found = firstWithTag(*roots_[i], tag);
    if (known == tagFound_.end()) known = tagFound_.insert(tagFound_.end(), TagFound{std::string(tag)});
    known->moveVersion = moveVersion_;
    known->madeSeen = made_.size();
    known->object = Ref<SceneObject>(found);
    known->none = found == nullptr;
    return found;
}

SceneObject* World::find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (auto& r : roots_) {
        if (r->name != head || r->destroyed()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (auto* found = r->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// ---------------------------------------------------------------- lifecycle

void World::beginBuild() { ++buildDepth_; }

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    auto list = std::move(pendingAwake_);
    pendingAwake_.clear();
    for (auto& ref : list)
        // A copy refused while it was built was destroyed before it could wake.
        if (Component* c = ref.get(); c && !c->awoken_ && !c->object().destroyed()) {
            c->awoken_ = true;
            c->awake();
        }
}

void World::componentAdded(Component& c) {
    updateListStale_ = true;
    for (auto& s : subsystems_) s->componentAttached(c);
    if (!wakes_) return;
    if (buildDepth_ > 0) {
        pendingAwake_.emplace_back(&c);
        return;
    }
    c.awoken_ = true;
    c.awake();
}

void World::startAll() {
    std::vector<Ref<Component>> comps;
    for (auto& r : roots_) collect(*r, comps);
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->started_ || !c->enabled || !c->awoken_) continue;
        c->started_ = true;
        c->start();
    }
}

// Like collect, leaving out components that have started and do nothing in update.
void World::collectUpdating(SceneObject& obj, std::vector<Ref<Component>>& out) {
    if (!obj.activeSelf() || obj.destroyed()) return;
    for (auto& c : obj.components())
        if (!c->started_ || c->updates_) out.emplace_back(c.get());
    for (auto& ch : obj.children()) collectUpdating(*ch, out);
}

void World::updateComponents(float dt) {
    // A snapshot: objects made during updates first run next frame, destroyed ones drop out.
    if (updateListStale_) {
        updateListStale_ = false;
        updateList_.clear();
        for (auto& r : roots_) collectUpdating(*r, updateList_);
    }
    for (auto& ref : updateList_) {
        Component* c = ref.get();
        if (!c || !c->updates_ || !c->enabled || !c->awoken_ || c->object().destroyed()) continue;
        // The list holds only objects active when it was collected; switching one off or
        // moving one marks it stale, and only then is each object's chain asked again.
        if (updateListStale_ && !c->object().activeInHierarchy()) continue;
        if (!c->started_) {
            c->started_ = true;
            c->start();
            if (!ref.get() || c->object().destroyed()) continue;
        }
        c->update(dt);
    }
}

// ---------------------------------------------------------------- destruction

void World::notifyDestroyed(SceneObject& obj) {
    for (std::size_t i = 0; i < obj.childCount(); ++i) notifyDestroyed(*obj.child(i));
    std::vector<Ref<Component>> comps;
    for (auto& c : obj.components()) comps.emplace_back(c.get());
    for (auto& ref : comps)
        if (Component* c = ref.get(); c && c->awoken_) c->onDestroy();
    for (auto& s : subsystems_) s->objectDestroyed(obj);
}

void World::deleteObject(SceneObject* obj) {
    Ref<SceneObject> ref(obj);
    obj->destroyed_ = true;
    obj->refreshDoomed();
    notifyDestroyed(*obj);
    if (!ref) return;  // an onDestroy hook already took it away
    if (tweens_) tweens_->cancelAll(*obj);
    std::erase_if(persistent_, [obj](auto& p) { return p.get() == obj || !p; });
    auto owned = ref->detach();
}

void World::flushDestroys() {
    // onDestroy hooks may destroy more; keep going until nothing is pending.
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : list)
            if (SceneObject* obj = ref.get()) deleteObject(obj);
    }
}

// ---------------------------------------------------------------- scenes

void World::loadScene(std::string name) {
    pendingScene_ = std::move(name);
    hasPendingScene_ = true;
}

void World::clearScene() {
    std::vector<Ref<SceneObject>> doomed;
    for (auto& r : roots_)
        if (!r->persistent()) doomed.emplace_back(r.get());
    for (auto& ref : doomed)
        if (SceneObject* obj = ref.get()) deleteObject(obj);
    pendingDestroy_.clear();
}

bool World::loadSceneNow(const std::string& name) {
    std::string file = "scenes/" + name + ".json";
    JsonFile data = Resources::readJsonFile(file);
    if (data.status == JsonFile::Status::Missing) log::error("{0}: no such scene \"{1}\"", file, name);
    if (data.status != JsonFile::Status::Parsed) return false;
    // Refused before the running scene goes: it stays, rather than an empty screen. A
    // look-only copy has no running scene to keep, so it is spared the trial build.
    if (!lookOnly() && !sceneBuilds(file, data.json)) return false;
    sceneLoading.emit(name);
    clearScene();
    input_.forgetHeldKeys();
    sceneName_ = name;
    ++scenesLoaded_;
    bool ok = buildScene(*this, file, data.json);
    // What a refused scene built goes at once, before anything of it starts.
    if (!ok) clearScene();
    startAll();
    return ok;
}

Subsystem& World::addSubsystem(std::unique_ptr<Subsystem> s) {
    // A service that comes late still hears of the components already there.
    forEachObject([&](SceneObject& obj) {
        for (auto& c : obj.components()) s->componentAttached(*c);
    });
    subsystems_.push_back(std::move(s));
    return *subsystems_.back();
}

// ---------------------------------------------------------------- the frame

void World::step(float dt, bool draw) {
    dt_ = dt;
    time_ += dt;
    ++frames_;
    input_.beginFrame();
    for (auto& s : subsystems_) s->beforeUpdate(*this, dt);
    updateComponents(dt);
    for (auto& s : subsystems_) s->afterUpdate(*this, dt);
    if (tweens_) tweens_->step(dt);
    if (draw) redraw();
    flushDestroys();
    if (hasPendingScene_ && (!sceneReady_ || sceneReady_(pendingScene_))) {
        hasPendingScene_ = false;
        loadSceneNow(pendingScene_);
    }
}

void World::redraw() {
    for (auto& s : subsystems_) s->render(*this, dt_);
}

}  // namespace engine
