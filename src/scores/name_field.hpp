#pragma once
// The player's name for the boards, on the options card: shows it, and a press asks for a
// new one (typed in a window, the page's prompt in the browser).
#include <functional>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"

namespace scores {

// Asks for a name and keeps it in the asker's world's board settings when the boards would
// take it; `done(true)` once one is kept. An answer after the asker has gone is dropped.
void askName(engine::Component& asker, std::function<void(bool)> done = nullptr);

class NameField : public engine::Component {
public:
    engine::Ref<engine::Label> text;

    void awake() override;
    void update(float dt) override;

private:
    void show();
    std::string shown_;
};

}  // namespace scores
