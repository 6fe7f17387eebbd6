#pragma once
// The world: the live scene tree, the frame loop and the services that hang off it.
#include "engine/core/math.hpp"
#include "engine/core/services.hpp"
#include "engine/core/signal.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/frame_stage.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/scene_tree.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Tweens;

// An engine service that takes part in the frame loop (rendering, physics, audio, hit tests).
class Subsystem {
public:
    virtual ~Subsystem() = default;
    // After input was collected, before component updates (pointer presses go out here).
    virtual void beforeUpdate(World&, float /*dt*/) {}
    // After component updates (physics steps and trigger events go out here).
    virtual void afterUpdate(World&, float /*dt*/) {}
    // After tweens, before destroys: drawing and audio mixing.
    virtual void render(World&, float /*dt*/) {}
    // An object is about to be deleted (its subtree first).
    virtual void objectDestroyed(SceneObject&) {}
    // A component was attached to an object (so services keep registries, not tree walks).
    virtual void componentAttached(Component&) {}
};

class World final : public SceneTree {
public:
    // Logical screen: portrait 1080x1920, y up, origin bottom-left.
    static constexpr Vec2 kScreen{1080, 1920};

    World();
    // A world built only to be looked at (where a scene's pictures will be, and at what
    // size): its components never wake, start or update, and it has no services.
    struct LookOnly {};
    explicit World(LookOnly);
    ~World();
    bool lookOnly() const { return !wakes_; }
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world made last; null when none exists. Only for what is handed no world: the
    // class-wide save's helpers (its pinned progress, SystemManager).
    static World* current();

    // --- the tree
    SceneObject& create(std::string name, SceneObject* parent = nullptr);
    // Marks the object and its subtree; they go away at the end of the frame.
    void destroy(SceneObject* obj);
    // Keeps a root object (and its subtree) through scene loads.
    void keepAcrossScenes(SceneObject& obj);
    SceneObject* findWithTag(std::string_view tag) const;
    // A path of names from a root: "Canvas/Panel/Label".
    SceneObject* find(std::string_view path) const;
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
    // Changes whenever an object is made, moved or deleted, so tree order can be cached.
    std::uint64_t treeVersion() const { return treeVersion_; }
    // Changes whenever an object moves to another parent: making and deleting objects keep
    // the tree order of the others, so an order cached over a few objects holds until then.
    std::uint64_t moveVersion() const { return moveVersion_; }
    // Calls f for every live object in tree order (parents before children).
    void forEachObject(const std::function<void(SceneObject&)>& f) const;

    // --- scenes
    // Replaces the current scene at the end of this frame.
    void loadScene(std::string name);
    // Replaces the current scene now (start-up, tests). False when the scene file is bad.
    bool loadSceneNow(const std::string& name);
    // A scene asked for by loadScene waits, frame after frame on the current one, until
    // `ready(scene)` says what it shows has arrived (the browser fetches the larger pictures
    // after the first frame, and the menu needs none of them). Empty: never waits.
    void holdSceneLoadsUntil(std::function<bool(const std::string& scene)> ready) { sceneReady_ = std::move(ready); }
    const std::string& sceneName() const { return sceneName_; }
    // How many scenes were loaded so far (a new scene is drawn complete from its first frame).
    std::uint64_t scenesLoaded() const { return scenesLoaded_; }
    // A scene's file was read and the scene is about to replace the current one.
    Signal<const std::string&> sceneLoading;
    // Says which scene is likely to come next, so its pictures can be made while this one
    // shows (a window rasterises them in the background). Changes nothing in the game.
    void prepareScene(const std::string& name) { scenePreparing.emit(name); }
    Signal<const std::string&> scenePreparing;

    // --- the frame
    // One simulation step of dt seconds; `draw` runs the render hooks (drawing, mixing) in
    // it, so a frame of several steps draws once, after its last.
    void step(float dt, bool draw = true);
    // Draws the world as it is again, without stepping (a display faster than the step).
    void redraw();
    float deltaTime() const { return dt_; }
    double time() const { return time_; }
    std::uint64_t frameCount() const { return frames_; }
    Vec2 screenSize() const { return kScreen; }

    // Made on first use by the tween module (tween/tween.cpp).
    Tweens& tweens();
    Input& input() { return input_; }

    // What this world's objects share (see core/services.hpp); gone with the world.
    Services& services() { return services_; }
    const Services& services() const { return services_; }

    Subsystem& addSubsystem(std::unique_ptr<Subsystem> s);
    template <class T>
    T* subsystem() const {
        for (auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // --- building objects from data: awake runs once the whole batch is built
    void beginBuild();
    void endBuild();
    // Calls awake on a new component now, or at endBuild when a build is running.
    void componentAdded(Component& c) override;
    // Starts every component of active objects that has not started (scene start).
    void startAll();

private:
    void updateComponents(float dt);
    static void collectUpdating(SceneObject& obj, std::vector<Ref<Component>>& out);
    void flushDestroys();
    void deleteObject(SceneObject* obj);
    void clearScene();
    void notifyDestroyed(SceneObject& obj);
    friend class SceneObject;

    std::vector<Ref<SceneObject>> pendingDestroy_;
    std::vector<Ref<Component>> pendingAwake_;
    // The components of active objects in tree order, rebuilt only after the tree, an
    // active flag or a component changed (most frames change none of them).
    std::vector<Ref<Component>> updateList_;
    // Before the subsystems, so those can still reach a service while they go.
    Services services_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    std::unique_ptr<FrameStage> tweens_;
    Input input_;
    std::string sceneName_;
    std::string pendingScene_;
    bool hasPendingScene_ = false;
    std::function<bool(const std::string&)> sceneReady_;
    int buildDepth_ = 0;
    bool wakes_ = true;
    float dt_ = 0;
    double time_ = 0;
    std::uint64_t frames_ = 0;
    std::uint64_t scenesLoaded_ = 0;
    World* previous_ = nullptr;
    // findWithTag's answers (game code asks every frame). An answer holds while nothing moved,
    // the object found is still there, and no object made since carries the tag: objects are
    // made most frames, nearly never with a tag that is asked for.
    struct TagFound {
        std::string tag;
        std::uint64_t moveVersion;
        std::size_t madeSeen;  // objects of made_ looked at for this tag
        Ref<SceneObject> object;
        bool none;
    };
    bool tagStillFound(TagFound& known, std::string_view tag) const;
    void noteMade(SceneObject& obj);
    // A handful of tags are asked for: a list looked through beats a map.
    mutable std::vector<TagFound> tagFound_;
    // Objects made since the answers above were last all cleared, in the order made.
    std::vector<Ref<SceneObject>> made_;
};

}  // namespace engine
