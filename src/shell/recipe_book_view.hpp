#pragma once
// The menu's recipe book: every candy of the catalogue, a page at a time. A candy the player
// has met shows its picture, name and recipe; the others stand locked, as a dark shape.
#include <cstddef>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/hit_area.hpp"
#include "engine/ui/label.hpp"
#include "records/records.hpp"

class Candy;

struct RecipeEntry {
    const Candy* candy;
    bool met;
};

class RecipeBookView : public engine::Component {
  public:
    static constexpr const char* kCell = "Prefabs/UI/Recipe Cell";
    static constexpr std::size_t kPerPage = 9;

    // Wired in data.
    engine::Ref<engine::SceneObject> grid;
    engine::Ref<engine::Label> pageText;
    engine::Ref<engine::Label> countText;
    engine::Ref<engine::Button> previous;
    engine::Ref<engine::Button> next;

    void start() override;
    void onEnable() override;

    // Every candy in catalogue order, and whether these records have met it (by id, or by
    // name in records from before the book kept ids).
    static std::vector<RecipeEntry> Entries(const records::Records& r);
    std::size_t page() const { return page_; }
    std::size_t pages() const;
    void turn(int by);

  private:
    void fill();
    void fillCell(engine::SceneObject& cell, const RecipeEntry& e);

    std::vector<RecipeEntry> entries_;
    std::size_t page_ = 0;
};
