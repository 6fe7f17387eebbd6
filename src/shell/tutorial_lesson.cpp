/*
 * Reads the guided order from JSON and words its prompts. read takes the file key by key through
 * small helpers that log a bad value and hand back a fallback, so one bad entry does not lose the
 * others. shipped does this on its first call and keeps the result for the rest of the run. While
 * the order runs, spoken makes an id readable, and step picks a prompt and has fill put the name
 * in.
 */
#include "shell/tutorial_lesson.hpp"

#include <algorithm>
#include <cctype>

#include "engine/core/log.hpp"
#include "engine/scene/resources.hpp"

namespace tutorial {
namespace {

const char* const kFallbackStep = "Tap the glowing {0}";

// An absent key takes the fallback silently; an empty or non-text value takes it with a log line.
std::string text(const nlohmann::json& j, const char* key, const std::string& file, std::string fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_string() && !it->get<std::string>().empty()) return it->get<std::string>();
    engine::log::error("Tutorial: {0}: {1}: not a text", file, key);
    return fallback;
}

float seconds(const nlohmann::json& j, const char* key, const std::string& file, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Above 0 and up to 60 inclusive: 2.5 and 60 pass, while 0 and 61 give the fallback.
    if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= 60) return it->get<float>();
    engine::log::error("Tutorial: {0}: {1}: not a time from 0 to 60 s", file, key);
    return fallback;
}

// One unknown id empties the whole recipe instead of being skipped, so a typing slip cannot leave
// a shortened order.
std::vector<Ingredient::TYPE> readRecipe(const nlohmann::json& j, const std::string& file) {
    auto it = j.find("recipe");
    if (it == j.end()) return {};
    std::vector<Ingredient::TYPE> out;
    if (!it->is_array()) {
        engine::log::error("Tutorial: {0}: recipe: not a list of ingredients", file);
        return {};
    }
    for (const auto& id : *it) {
        const Ingredient* found = nullptr;
        // An id has to equal the enum's name exactly, capitals included; the record's display name
        // is not looked at.
        for (const auto& [type, record] : Ingredient::DATA)
            if (id.is_string() && enumName(type) == id.get<std::string>()) found = &record;
        if (!found) {
            engine::log::error("Tutorial: {0}: recipe: {1}: no such ingredient; the game's own order is guided",
                               file, id.dump());
            return {};
        }
        out.push_back(found->type);
    }
    return out;
}

}  // namespace

std::string Lesson::fill(const std::string& t, const std::string& ingredient) {
    std::string out = t;
    // The search goes on behind the inserted name, so a name that itself held the placeholder
    // could not keep the loop running forever.
    for (auto at = out.find("{0}"); at != std::string::npos; at = out.find("{0}", at + ingredient.size()))
        out.replace(at, 3, ingredient);
    return out;
}

std::string Lesson::spoken(const std::string& name) {
    std::string out = name;
    // The cast to unsigned char is needed because tolower is undefined for negative char values.
    for (char& c : out) c = c == '_' ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string Lesson::step(std::size_t delivered, const std::string& ingredient) const {
    // With two steps, counts 0, 1 and 2 pick steps 0, 1 and 1. The empty case must be tested
    // first, as size() - 1 would wrap around to a huge index.
    const std::string& t = steps.empty() ? std::string(kFallbackStep) : steps[std::min(delivered, steps.size() - 1)];
    return fill(t, ingredient);
}

Lesson Lesson::read(const std::string& file) {
    Lesson l;
    auto j = engine::Resources::readJson(file);
    if (!j || !j->is_object()) {
        engine::log::error("Tutorial: {0}: missing or not an object; plain prompts instead", file);
        return l;
    }
    l.recipe = readRecipe(*j, file);
    // A bad step is left out of the list, so the ones after it move up by one delivery.
    if (auto it = j->find("steps"); it != j->end() && it->is_array()) {
        for (const auto& s : *it)
            if (s.is_string() && !s.get<std::string>().empty()) l.steps.push_back(s.get<std::string>());
            else engine::log::error("Tutorial: {0}: steps: {1}: not a text", file, s.dump());
    } else {
        engine::log::error("Tutorial: {0}: steps: not a list of texts", file);
    }
    l.wrong = text(*j, "wrong", file, "Not that one: look for the glowing {0}");
    l.done = text(*j, "done", file, "Order done!");
    // The member's initial value is passed as the fallback, so the default times are kept in the
    // header alone.
    l.wrongSeconds = seconds(*j, "wrongSeconds", file, l.wrongSeconds);
    l.doneSeconds = seconds(*j, "doneSeconds", file, l.doneSeconds);
    return l;
}

const Lesson& Lesson::shipped() {
    static const Lesson lesson = read(FILE);
    return lesson;
}

}  // namespace tutorial
