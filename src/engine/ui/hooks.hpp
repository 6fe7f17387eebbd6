#pragma once
// Named hooks that authored clips call at their marks ("OnTimelineComplete", 1.5).
#include <string>
#include <string_view>

namespace engine {

struct HookArg {
    float number = 0;
    std::string text;
};

// Components that answer marks by name; return true when the name was theirs.
class HookReceiver {
public:
    virtual ~HookReceiver() = default;
    virtual bool onHook(std::string_view name, const HookArg& arg) = 0;
};

}  // namespace engine
