#pragma once
// The board settings the player types, on the options card: the name, and the score
// server's address. A field's button shows its setting (the line being typed while the text
// entry asks for it, why the last line was refused, or what a press does) and a press asks
// for a new one (typed in a window, the page's prompt in the browser).
#include <functional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"

namespace scores {

// Ask for the name (the server's address) and keep it in the asker's world's board settings
// when it is one they take; `done(true)` once one is kept. A line given up changes nothing;
// an answer after the asker has gone is dropped.
void askName(engine::Component& asker, std::function<void(bool)> done = nullptr);
void askServer(engine::Component& asker, std::function<void(bool)> done = nullptr);

class SettingField : public engine::Component {
public:
    // "name" or "server".
    std::string setting = "name";
    engine::Ref<engine::Label> text;

    void awake() override;
    void update(float dt) override;

private:
    void show();
    std::string shown_;
};

}  // namespace scores
