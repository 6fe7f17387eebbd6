#pragma once
// The "Board" screen: today's top entries on the daily board, read from the score server
// each time the screen opens. Its rows are the labels "Row 1" .. "Row N" under it.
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
    int rows = 10;

    void onEnable() override;

private:
    void fill(const std::optional<std::vector<BoardRow>>& entries);
    void setRow(int index, const std::string& text);
    unsigned request_ = 0;
};

}  // namespace scores
