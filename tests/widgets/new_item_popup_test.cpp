// The "New Item" popup's name plate fits every candy name of the catalogue on one line
// and stays inside the card.
#include <gtest/gtest.h>

#include "catalogue/candy.hpp"
#include "engine/render/font_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/popup.hpp"
#include "engine/ui/rect_transform.hpp"
#include "support/harness.hpp"
#include "widgets/text_sizer.hpp"

namespace {

TEST(NewItemPopup, TheNamePlateFitsEveryCandyName) {
    testing_support::Harness h;
    // The widths below count only when measured with the game's real fonts, so the test stops here
    // if other text metrics are installed.
    ASSERT_EQ(&engine::textMetrics(), &engine::FontLibrary::instance());
    engine::Popup* popup = engine::Popup::create("New Item", *h.world);
    ASSERT_NE(popup, nullptr);
    popup->show();
    engine::SceneObject* plate = popup->object().find("Panel/Name Plate");
    engine::SceneObject* frame = popup->object().find("Panel/Frame");
    ASSERT_TRUE(plate && frame && plate->get<TextSizer>());
    const engine::Label& name = *plate->find("Name")->get<engine::Label>();
    const float cardHalf = frame->get<engine::Image>()->localRect().extents.x;
    const auto& rect = *plate->get<engine::RectTransform>();

    float narrowest = 1e9f, widest = 0;
    for (const auto& [type, candy] : Candy::DATA) {
        SCOPED_TRACE(candy.name);
        popup->setLabels({"New Candy", candy.name});
        // One frame lets the sizer refit the plate to the new name; without it, rect would still
        // hold the previous candy's width.
        h.step();
        EXPECT_EQ(name.text, candy.name);
        EXPECT_EQ(name.lines().size(), 1u);
        const float width = rect.rectSize().x;
        EXPECT_GE(width, name.preferredWidth({1e9f, 1e9f}) + plate->get<TextSizer>()->Padding.x - 0.01f);
        // Half the plate against half the card presumes both share a centre: with cardHalf at 300,
        // width must stay below 480.
        EXPECT_LT(width / 2, cardHalf - 60) << "clear of the card's striped border";
        narrowest = std::min(narrowest, width);
        widest = std::max(widest, width);
    }
    // A plate of one fixed, roomy width would pass every check in the loop; this shows the width
    // follows the name.
    EXPECT_LT(narrowest, widest);
}

}  // namespace
