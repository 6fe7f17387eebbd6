/*
 * Reads, repairs, changes and writes the record of looks bought and worn. load parses the file
 * leniently and passes the result through clamp, so buy and equip start from a record whose worn
 * looks exist and are owned. Both of those work on a copy, write it, and replace the caller's
 * wardrobe after the write succeeded. No state is kept here: the caller holds the Wardrobe and
 * passes in the stones, the looks and the folder.
 */
#include "shop/wardrobe.hpp"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/log.hpp"
#include "records/json_file.hpp"

namespace shop {
namespace {

constexpr std::int64_t kMost = std::numeric_limits<std::int64_t>::max();

nlohmann::json toJson(const Wardrobe& w) {
    return {{"version", Wardrobe::VERSION}, {"spent", w.spent}, {"owned", w.owned}, {"equipped", w.equipped}};
}

// Reads what it can; each entry of the wrong kind is one line and left at its default.
Wardrobe fromJson(const nlohmann::json& j, const std::string& file) {
    Wardrobe w;
    auto bad = [&](const std::string& what) { engine::log::warn("{0}: {1}; left out", file, what); };
    if (auto it = j.find("spent"); it != j.end()) {
        // The unsigned case comes first because is_number_integer is true for unsigned values too.
        // A number above kMost is cut to kMost, where a plain cast would turn 2^63 negative.
        // Negative numbers take the next branch and are put right by clamp.
        if (it->is_number_unsigned())
            w.spent = static_cast<std::int64_t>(std::min<std::uint64_t>(it->get<std::uint64_t>(), kMost));
        else if (it->is_number_integer()) w.spent = it->get<std::int64_t>();
        else bad("\"spent\" is not a whole number");
    }
    if (auto it = j.find("owned"); it != j.end() && it->is_array()) {
        for (const auto& id : *it)
            if (id.is_string()) w.owned.insert(id.get<std::string>());
            else bad("an owned look that is not a name");
    }
    if (auto it = j.find("equipped"); it != j.end() && it->is_object()) {
        for (const auto& [slot, id] : it->items())
            if (id.is_string()) w.equipped[slot] = id.get<std::string>();
            else bad("the look worn on \"" + slot + "\" is not a name");
    }
    return w;
}

}  // namespace

// Compares before adding, since signed overflow is undefined. With b = 10 and a = kMost - 5, a is
// above kMost - 10, so the sum stops at kMost. A negative b would overflow the subtraction.
std::int64_t addSaturating(std::int64_t a, std::int64_t b) { return a > kMost - b ? kMost : a + b; }

std::int64_t wallet(std::int64_t stones, const Wardrobe& w) { return stones > w.spent ? stones - w.spent : 0; }

// A free look needs no entry in the owned set, so a new wardrobe can already wear it.
bool owns(const Wardrobe& w, const Look& l) { return l.price == 0 || w.owned.count(l.id) > 0; }

void clamp(Wardrobe& w, const std::vector<Look>& looks) {
    if (w.spent < 0) {
        engine::log::warn("Shop: {0} stones paid cannot be; counted as 0", w.spent);
        w.spent = 0;
    }
    // Looks of another build's list stay owned, for when it comes back. What was paid may be
    // less than the looks cost: a settled save (see settle) keeps its looks.
    for (auto it = w.equipped.begin(); it != w.equipped.end();) {
        const Look* l = findLook(looks, it->second);
        if (l && l->slot == it->first && owns(w, *l)) {
            ++it;
            continue;
        }
        // Logged before the erase, which invalidates the iterator the message reads from.
        engine::log::warn("Shop: the look \"{0}\" cannot be worn on the {1}; the {1} wears its own", it->second,
                          it->first);
        it = w.equipped.erase(it);
    }
}

Wardrobe load(const std::filesystem::path& folder, const std::vector<Look>& looks) {
    if (folder.empty()) return {};
    const auto file = folder / FILE_NAME;
    const auto j = jsonFile::readVersioned(file, Wardrobe::VERSION, "no looks bought and no stones spent");
    Wardrobe w = j ? fromJson(*j, file.string()) : Wardrobe{};
    clamp(w, looks);
    return w;
}

bool save(const std::filesystem::path& folder, const Wardrobe& w) {
    // With no folder nothing can be written, so buy answers NotSaved and equip false.
    if (folder.empty()) return false;
    return jsonFile::writeWhole(folder / FILE_NAME, toJson(w), "looks bought");
}

void settle(Wardrobe& w, std::int64_t stones, const std::filesystem::path& folder) {
    if (w.spent <= stones) return;
    engine::log::warn("Shop: {0} stones were paid but the save holds {1}; the stones earned from now on are yours to spend",
                      w.spent, stones);
    // With 50 paid and 20 in the save, spent becomes 20 and the wallet 0; once the save holds 30,
    // the wallet is 10.
    w.spent = std::max<std::int64_t>(stones, 0);
    save(folder, w);
}

const Look* wearing(const Wardrobe& w, const std::vector<Look>& looks, const std::string& slot) {
    // An id that is not in the list falls through to the slot's free look.
    if (auto it = w.equipped.find(slot); it != w.equipped.end())
        if (const Look* l = findLook(looks, it->second)) return l;
    return defaultLook(looks, slot);
}

Deal buy(Wardrobe& w, const Look& l, std::int64_t stones, const std::filesystem::path& folder) {
    if (owns(w, l)) return Deal::AlreadyOwned;
    if (wallet(stones, w) < l.price) return Deal::TooFewStones;
    // The price, the ownership and the worn look change together on this copy, so a failed write
    // leaves no half-made purchase in memory.
    Wardrobe after = w;
    after.spent = addSaturating(after.spent, l.price);
    after.owned.insert(l.id);
    after.equipped[l.slot] = l.id;
    if (!save(folder, after)) return Deal::NotSaved;
    w = std::move(after);
    engine::log::info("Shop: bought {0} for {1} stones", l.name, l.price);
    return Deal::Bought;
}

bool equip(Wardrobe& w, const Look& l, const std::filesystem::path& folder) {
    if (!owns(w, l)) return false;
    Wardrobe after = w;
    after.equipped[l.slot] = l.id;
    if (!save(folder, after)) return false;
    w = std::move(after);
    return true;
}

}  // namespace shop
