#pragma once
// The row of life pips on the HUD: at most three, added and removed at the end of the row.
#include <string_view>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/scene/scene_object.hpp"

class GroupHealthScript : public engine::Component {
  public:
    static constexpr std::string_view sPrefabHealth = "Prefabs/HP";

    // Distance between neighbouring pips, in the widget's units.
    float spacing = 90;

    void awake() override { Clear(); }

    // Destroys everything under the widget, pips and scene-built placeholders alike.
    void Clear();
    // Shows total pips, clamped to 0..3; pips that stay are never rebuilt.
    void SetHealthUI(int total);

    std::size_t pipCount() const { return list.size(); }
    const std::vector<engine::Ref<engine::SceneObject>>& pips() const { return list; }

  private:
    std::vector<engine::Ref<engine::SceneObject>> list;
};
