/*
 * Turns the current difficulty numbers into one customer order. Generate draws a candy by weight,
 * takes and shuffles its ingredients, then adds customer, timer, reward, spoken line and reward
 * buff. The weighted draws go through GameUtils::GetRandomWeightedIndex, and each caller maps a
 * negative index to a fixed choice.
 */
#include "orders/order.hpp"

#include <array>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "orders/game_utils.hpp"
#include "orders/level_manager.hpp"
#include "orders/order_dialog.hpp"

namespace {

// The two vectors are filled in step in map order, zero weights included, so a slot drawn from
// weights is also the position of its type in kinds.
const Candy& drawCandy(const LevelManager::ChanceMap& chances, std::int32_t maxIngredient) {
    std::vector<Candy::TYPE> kinds;
    std::vector<float> weights;
    int positive = 0;
    for (const auto& [type, weight] : chances) {
        kinds.push_back(type);
        weights.push_back(static_cast<float>(weight));
        if (weight > 0) ++positive;
    }
    engine::log::info("Total Roulette Candy : {0}", positive);
    const std::int32_t slot = GameUtils::GetRandomWeightedIndex(weights);
    const Candy& candy = slot < 0 ? Candy::StarterCandy() : Candy::DATA[kinds[slot]];
    engine::log::info(
        "Selected from {0} Candy : {1}, Ingredient Types: {2}, Total Random Ingredients: {3}",
        positive, candy.name, candy.basicIngredients.size(), maxIngredient);
    return candy;
}

std::string fillCandyName(std::string_view line, const std::string& name) {
    std::string out(line);
    const std::string_view key = OrderDialog::CANDY_NAME;
    // The search resumes after the inserted name, so a name that itself held the placeholder would
    // not be expanded again and the loop still ends.
    for (auto at = out.find(key); at != std::string::npos; at = out.find(key, at + name.size()))
        out.replace(at, key.size(), name);
    return out;
}

// A buff of no kind drawn means the order pays none.
std::unique_ptr<ActiveBuff> drawRewardBuff(const LevelManager& lm) {
    const auto& draw = Buff::RewardDraw();
    std::vector<float> weights;
    weights.reserve(draw.size());
    for (const Buff::RewardChance& chance : draw) weights.push_back(chance.weight);
    std::int32_t position = GameUtils::GetRandomWeightedIndex(weights);
    // With no position drawn, the first row of the draw table decides.
    if (position < 0) position = 0;
    const Buff& drawn = Buff::Get(draw[position].buff);
    if (drawn.traits.kind == BuffKind::none) return nullptr;
    auto buff = std::make_unique<ActiveBuff>(drawn.type);
    buff->stack = lm.Number(drawn.traits.grantsStack);
    buff->stackTime = static_cast<float>(lm.Number(drawn.traits.grantsStackTime));
    return buff;
}

}  // namespace

std::vector<Ingredient::TYPE> Order::DrawIngredients(const Candy& candy, std::int32_t count) {
    const auto& recipe = candy.basicIngredients;
    const auto k = static_cast<std::int32_t>(recipe.size());
    // An empty recipe has nothing to sample from, so the order asks for nothing.
    if (count <= 0 || count == k || k == 0) return recipe;
    // Equal weights make each pick uniform, and nothing is removed between picks: a recipe of 3
    // with count 5 must repeat something, and with count 2 it leaves something out.
    const std::vector<float> weights(recipe.size(), 100.0f);
    std::vector<Ingredient::TYPE> drawn;
    drawn.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t index = GameUtils::GetRandomWeightedIndex(weights);
        drawn.push_back(recipe[index < 0 ? 0 : index]);
    }
    return drawn;
}

Order Order::Generate(LevelManager& lm) {
    const std::int32_t minReward = lm.currentMinMagicStoneReward;
    const float maxTimer = lm.currentMaxTimer;
    const std::int32_t maxIngredient = lm.currentMaxIngredient;
    // A reference, not a copy: the repair of an empty map below stays in lm for later orders.
    LevelManager::ChanceMap& chances = lm.currentChance;
    const std::int32_t maxReward = lm.currentMaxMagicStoneReward;

    Order order;
    // ResetChances hands back the same map, so the 100 lands in it and the starter candy is the
    // one candy with a positive weight.
    if (chances.empty()) LevelManager::ResetChances(chances)[Candy::StarterCandy().type] = 100;

    order.candy = &drawCandy(chances, maxIngredient);
    order.ingredients = DrawIngredients(*order.candy, maxIngredient);
    // An order that takes the recipe whole gets it in catalogue order, so the shuffle is what
    // varies the delivery order. It works on the order's own copy.
    GameUtils::ShuffleList(order.ingredients);
    order.character = &Character::GetRandom();
    order.timer = maxTimer;
    // The upper bound is excluded: 2 and 5 give 2, 3 or 4.
    order.rewardMagicStone = engine::random::range(minReward, maxReward);
    order.description = fillCandyName(OrderDialog::GetRandom(), order.candy->name);
    engine::log::info("New Order {0} Need {1} Ingredient. Reward: {2} Timer: {3}",
                      order.candy->name, order.candy->basicIngredients.size(),
                      order.rewardMagicStone, order.timer);
    order.rewardBuff = drawRewardBuff(lm);
    return order;
}
