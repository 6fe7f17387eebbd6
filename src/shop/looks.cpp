/*
 * Loads the shop's looks from JSON and searches them by id or by slot. loadLooks has readEntry
 * check and fill one Look at a time, and shippedLooks keeps its list for the whole run. findLook
 * and defaultLook return pointers into the list they are given, so a result is good as long as
 * that list lives unchanged.
 */
#include "shop/looks.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"
#include "records/json_file.hpp"

namespace shop {
namespace {

bool knownSlot(const std::string& s) {
    return std::find(std::begin(kSlots), std::end(kSlots), s) != std::end(kSlots);
}

bool readEntry(const nlohmann::json& e, Look& l, std::string& problem) {
    // The comma sets the problem's text first and then returns false; the returns below work the
    // same way.
    if (!e.is_object()) return problem = "not an object", false;
    for (const char* key : {"id", "name", "slot", "picture"}) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_string() || it->get<std::string>().empty())
            return problem = std::string("no \"") + key + "\"", false;
    }
    // Runs after the loop above has found all four as texts, because converting a value of another
    // type would throw.
    l.id = e["id"], l.name = e["name"], l.slot = e["slot"], l.picture = e["picture"];
    if (!knownSlot(l.slot)) return problem = "unknown slot \"" + l.slot + "\"", false;
    const auto price = e.find("price");
    // The price has to be a JSON integer: 0 passes and makes a free look, while 5.0 and -1 are
    // refused.
    if (price == e.end() || !price->is_number_integer() || price->get<std::int64_t>() < 0)
        return problem = "\"price\" is not a whole number from 0", false;
    l.price = price->get<std::int64_t>();
    return true;
}

}  // namespace

std::vector<Look> loadLooks(const std::filesystem::path& file) {
    return jsonFile::readList<Look>(file, "looks", "look", "the shop has nothing to sell this run", readEntry);
}

const std::vector<Look>& shippedLooks() {
    // An empty list is kept too, so a missing file is looked for and logged once.
    static const std::vector<Look> looks = [] {
        const auto file = engine::Resources::findFile("goals/looks", {".json"});
        if (!file) {
            engine::log::error("goals/looks.json is missing; the shop has nothing to sell this run");
            return std::vector<Look>{};
        }
        return loadLooks(*file);
    }();
    return looks;
}

const Look* findLook(const std::vector<Look>& all, const std::string& id) {
    for (const Look& l : all)
        if (l.id == id) return &l;
    return nullptr;
}

const Look* defaultLook(const std::vector<Look>& all, const std::string& slot) {
    // Among several free looks of a slot, the order of the list decides.
    for (const Look& l : all)
        if (l.slot == slot && l.price == 0) return &l;
    return nullptr;
}

}  // namespace shop
