#pragma once
// The timeline player: an authored sequence with a time that can be set, played and paused;
// its marks call named hooks (bound here, or on components of the mark's target).
#include "engine/scene/component.hpp"
#include "engine/ui/clip_player.hpp"

#include <map>
#include <string>

namespace engine {

class TimelinePlayer : public Component {
public:
    // Clip resource path ("animations/Game Over").
    std::string timeline;
    bool playOnStart = false;

    void setTime(float t);
    float time() const { return player_.time(); }
    float duration() const;
    void play();
    void pause() { playing_ = false; }
    void stop();
    bool isPlaying() const { return playing_; }
    void bind(std::string hook, ClipPlayer::Handler handler) { handlers_[std::move(hook)] = std::move(handler); }

    void awake() override;
    void start() override;
    void update(float dt) override;

private:
    bool ensureLoaded();
    ClipPlayer player_;
    std::map<std::string, ClipPlayer::Handler, std::less<>> handlers_;
    bool playing_ = false;
};

}  // namespace engine
