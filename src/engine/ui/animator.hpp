#pragma once
// An animation controller: named triggers play authored clips on this object's subtree.
// Firing a trigger that has no clip does nothing.
#include "engine/scene/component.hpp"
#include "engine/scene/field_codec.hpp"
#include "engine/ui/clip_player.hpp"

#include <map>
#include <string>

namespace engine {

class Animator : public Component {
public:
    // Trigger name -> clip resource path ("animations/Buff Show").
    std::map<std::string, std::string> triggers;
    // A clip played when the object starts, if any.
    std::string playOnStart;

    void setTrigger(const std::string& name);
    // Plays a clip by resource path at once.
    void play(const std::string& clipPath);
    bool isPlaying() const { return playing_; }
    // The trigger that started the current (or last) clip.
    const std::string& currentTrigger() const { return trigger_; }
    // Hooks called by the clips' marks before components are asked.
    void bind(std::string hook, ClipPlayer::Handler handler) { handlers_[std::move(hook)] = std::move(handler); }

    void start() override;
    void update(float dt) override;

private:
    ClipPlayer player_;
    std::map<std::string, ClipPlayer::Handler, std::less<>> handlers_;
    std::string trigger_;
    bool playing_ = false;
};

// The codec for trigger tables: { "Show": "animations/Buff Show", ... }.
template <>
struct FieldCodec<std::map<std::string, std::string>> {
    static bool read(const nlohmann::json& j, std::map<std::string, std::string>& out, LoadContext& ctx);
};

}  // namespace engine
