#pragma once
// The "Board" screen: today's top entries on the daily board, read from the score server
// each time the screen opens, and again when the server is set while it is open. Its rows
// are the labels "Row 1" .. "Row N" under it. With no server set it says so and shows the
// way to set one (`setServer`, a server field).
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"
#include "scores/score_client.hpp"

namespace scores {

class BoardView : public engine::Component {
public:
    engine::Ref<engine::Label> status;
    engine::Ref<engine::Label> title;
    engine::Ref<engine::SceneObject> setServer;
    int rows = 10;

    void onEnable() override;
    void update(float dt) override;

private:
    void read();
    void fill(const std::optional<std::vector<BoardRow>>& entries);
    void setRow(int index, const std::string& text);
    unsigned request_ = 0;
    std::string server_;  // the setting the board was read with
};

}  // namespace scores
