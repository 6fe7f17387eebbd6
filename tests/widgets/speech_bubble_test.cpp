// The order panel's speech bubble fits itself to every customer line, with every candy
// name of the catalogue filled in, and stays clear of the rest of the panel.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogue/candy.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/render/font_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/rect_transform.hpp"
#include "orders/order_dialog.hpp"
#include "support/harness.hpp"
#include "widgets/text_sizer.hpp"

namespace {

std::string withCandy(std::string_view line, const std::string& name) {
    std::string out(line);
    const std::string_view key = OrderDialog::CANDY_NAME;
    for (auto at = out.find(key); at != std::string::npos; at = out.find(key, at + name.size()))
        out.replace(at, key.size(), name);
    return out;
}

// The world rectangle of an object's layout rectangle, leaving out its (animated) scale.
engine::Bounds2 worldRect(const engine::SceneObject& o) {
    engine::Bounds2 local = o.get<engine::RectTransform>()->localRect();
    engine::Vec3 p = o.worldPosition();
    return {{p.x + local.center.x, p.y + local.center.y}, local.extents};
}

engine::Bounds2 labelBox(const engine::SceneObject& o) {
    engine::Bounds2 local = o.get<engine::Label>()->localRect();
    engine::Vec3 p = o.worldPosition();
    return {{p.x + local.center.x, p.y + local.center.y}, local.extents};
}

bool overlap(const engine::Bounds2& a, const engine::Bounds2& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

TEST(SpeechBubble, FitsEveryDialogueLineInsideTheOrderPanel) {
    // The game scene writes a first save: into a throwaway folder, not the player's own.
    struct ThrowawayData {
        ThrowawayData() { engine::setDataFolder(std::make_unique<engine::TestDataFolder>()); }
        ~ThrowawayData() { engine::setDataFolder(nullptr); }
    } data;
    testing_support::Harness h;
    ASSERT_TRUE(h.load("Game"));
    // Measured with the fonts the game draws with, not an estimate.
    ASSERT_EQ(&engine::textMetrics(), &engine::FontLibrary::instance());
    engine::SceneObject* panel = h.world->find("Order Panel");
    engine::SceneObject* bubble = h.world->find("Order Panel/Speech Bubble");
    engine::SceneObject* request = h.world->find("Order Panel/Speech Bubble/Request");
    ASSERT_TRUE(panel && bubble && request);
    auto* sizer = bubble->get<TextSizer>();
    ASSERT_NE(sizer, nullptr);
    engine::Label& label = *request->get<engine::Label>();
    ASSERT_NE(panel->get<engine::Image>(), nullptr);
    const engine::Vec2 panelHalf = panel->get<engine::Image>()->localRect().extents;
    const engine::Vec3 panelAt = panel->worldPosition();
    const engine::Bounds2 remaining = labelBox(*h.world->find("Order Panel/Remaining"));

    float tallest = 0, shortest = 1e9f;
    for (std::string_view line : OrderDialog::DATA) {
        for (const auto& [type, candy] : Candy::DATA) {
            const std::string text = withCandy(line, candy.name);
            SCOPED_TRACE(text);
            label.text = text;
            h.step(2);
            const engine::Bounds2 box = worldRect(*bubble);
            const engine::Vec2 size = box.extents * 2.0f;
            // The text as wrapped in the label's width, with the bubble's margins around it.
            const engine::Vec2 needs = label.preferredSize({request->get<engine::RectTransform>()->rectSize().x, 1e9f});
            EXPECT_LE(needs.y + sizer->Padding.y, size.y + 0.01f);
            EXPECT_LE(needs.x + sizer->Padding.x, size.x + 0.01f);
            EXPECT_EQ(label.lines().size(), static_cast<std::size_t>(needs.y / label.lineHeight() + 0.5f));
            // Inside the panel, above the "left" counter.
            EXPECT_GE(box.min().y, panelAt.y - panelHalf.y);
            EXPECT_LE(box.max().y, panelAt.y + panelHalf.y);
            EXPECT_LE(box.max().x, panelAt.x + panelHalf.x);
            EXPECT_FALSE(overlap(box, remaining));
            tallest = std::max(tallest, size.y);
            shortest = std::min(shortest, size.y);
        }
    }
    // Short lines get a smaller bubble than long ones.
    EXPECT_LT(shortest, tallest);
}

}  // namespace
