/*
 * Shows the candy catalogue as a grid of cells, nine to a page. onEnable reads the records afresh,
 * rebuilds entries_ and goes back to the first page, while turn moves page_; both end in fill,
 * which destroys the old cells and instantiates new ones. start wires the two buttons to turn.
 * Candies not yet met get a cell too, with their name and recipe held back.
 */
#include "shell/recipe_book_view.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "catalogue/candy.hpp"
#include "catalogue/pool_object_util.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/data_folder.hpp"
#include "engine/scene/registry.hpp"
#include "engine/scene/world.hpp"
#include "engine/ui/image.hpp"
#include "records/records_file.hpp"

namespace {

constexpr float kColumn = 310, kRow = 345;
constexpr float kIcon = 46, kIconsWidth = 250;
const engine::Color kLockedShape{0.23f, 0.12f, 0.36f, 0.55f};

engine::Sprite pictureOf(engine::World& world, const std::string& prefab) {
    return PoolObjectUtil::getSpriteFromSpritePrefab(world, prefab, true, {});
}

template <class T>
T* part(engine::SceneObject& cell, const char* name) {
    engine::SceneObject* o = cell.find(name);
    return o ? o->get<T>() : nullptr;
}

}  // namespace

std::vector<RecipeEntry> RecipeBookView::Entries(const records::Records& r) {
    std::vector<RecipeEntry> out;
    for (const auto& [type, candy] : Candy::DATA) {
        const bool met = r.candiesMet.count(std::string(enumName(type))) || r.bestPerCandy.count(candy.name);
        // The entry points into Candy::DATA and owns nothing, so it is valid only while the
        // catalogue stays in place.
        out.push_back({&candy, met});
    }
    return out;
}

// Rounds up: 20 entries give (20 + 8) / 9 = 3 pages. An empty list still counts as one page, which
// also keeps turn from dividing by zero.
std::size_t RecipeBookView::pages() const { return std::max<std::size_t>(1, (entries_.size() + kPerPage - 1) / kPerPage); }

void RecipeBookView::start() {
    engine::Ref<RecipeBookView> self(this);
    // The closure tests its Ref before use, so a click after the view is gone does nothing.
    if (previous) previous->onClick = [self] { if (self) self->turn(-1); };
    if (next) next->onClick = [self] { if (self) self->turn(1); };
}

void RecipeBookView::onEnable() {
    const records::Records r = records::load(engine::dataFolder().path());
    entries_ = Entries(r);
    page_ = 0;
    const auto met = std::count_if(entries_.begin(), entries_.end(), [](const RecipeEntry& e) { return e.met; });
    if (countText) countText->setText(fmt::format("Candies met {0} / {1}", met, entries_.size()));
    fill();
}

// Turns the pages round: past the last comes the first again.
void RecipeBookView::turn(int by) {
    const auto n = static_cast<long>(pages());
    // The % operator keeps the sign, hence the signed type and the second step: from page 0 of 3,
    // going back gives -1 % 3 = -1, then (-1 + 3) % 3 = 2, the last page.
    page_ = static_cast<std::size_t>(((static_cast<long>(page_) + by) % n + n) % n);
    fill();
}

void RecipeBookView::fill() {
    if (pageText) pageText->setText(fmt::format("Page {0} / {1}", page_ + 1, pages()));
    if (!grid) return;
    for (const auto& child : grid->children()) world().destroy(child.get());
    const engine::TemplatePtr cellTemplate = PoolObjectUtil::createObject(kCell);
    if (!cellTemplate) {
        engine::log::error("{0}: missing; the recipe book shows no candies", kCell);
        return;
    }
    const std::size_t first = page_ * kPerPage;
    for (std::size_t i = first; i < std::min(entries_.size(), first + kPerPage); i++) {
        engine::SceneObject* cell = engine::instantiate(world(), *cellTemplate, grid.get());
        if (!cell) continue;
        const std::size_t at = i - first;
        // Columns are centred on 0 and rows run downwards: the sixth cell, at = 5, lands at x =
        // 310, y = -345.
        cell->localPosition = {(static_cast<float>(at % 3) - 1) * kColumn, -static_cast<float>(at / 3) * kRow, 0};
        fillCell(*cell, entries_[i]);
    }
}

void RecipeBookView::fillCell(engine::SceneObject& cell, const RecipeEntry& e) {
    if (auto* picture = part<engine::Image>(cell, "Picture")) {
        picture->sprite = pictureOf(world(), e.candy->sPrefab);
        if (!e.met) picture->color = kLockedShape;
    }
    if (engine::SceneObject* lock = cell.find("Lock")) lock->setActive(!e.met);
    if (auto* name = part<engine::Label>(cell, "Name")) name->setText(e.met ? e.candy->name : "???");
    engine::SceneObject* row = cell.find("Ingredients");
    // An unmet candy's row gets no icons, so its recipe is not given away.
    if (!row || !e.met) return;
    const auto& recipe = e.candy->basicIngredients;
    // Icons sit 52 apart until that would overfill the row's width of 250. Four ingredients still
    // get the full step; ten get a step of 25, and the size below shrinks with it to 23.
    const float step = std::min(kIcon + 6, kIconsWidth / static_cast<float>(recipe.size()));
    for (std::size_t k = 0; k < recipe.size(); k++) {
        engine::SceneObject& icon = world().create("Ingredient", row);
        // Centres the row on 0: three icons with a step of 52 stand at -52, 0 and 52.
        icon.localPosition = {(static_cast<float>(k) - (static_cast<float>(recipe.size()) - 1) / 2) * step, 0, 0};
        auto& image = icon.add<engine::Image>();
        image.sprite = pictureOf(world(), Ingredient::DATA[recipe[k]].sPrefab);
        const float size = std::min(kIcon, step - 2);
        image.size = {size, size};
        image.preserveAspect = true;
    }
}

BREW_COMPONENT(RecipeBookView, "RecipeBookView") {
    type.field("grid", &RecipeBookView::grid)
        .field("pageText", &RecipeBookView::pageText)
        .field("countText", &RecipeBookView::countText)
        .field("previous", &RecipeBookView::previous)
        .field("next", &RecipeBookView::next);
}
