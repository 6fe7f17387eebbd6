// Delivering, completing orders, their rewards, unlocks and the rank they lead to.
#include <algorithm>

#include "engine/core/math.hpp"
#include "session/game_session.hpp"

#include "catalogue/catalogue.hpp"

bool GameSession::Deliver(Ingredient::TYPE ingredient) {
    // An order must be set and its recipe must not be empty, since front() on an empty vector is
    // undefined; RecipeDone() tells when nothing is left.
    auto& recipe = currentOrder->ingredients;
    const bool right = ingredient == recipe.front();
    // Order matters: with A then B left, B is wrong and leaves both in place, while A is erased
    // and leaves B next.
    if (right) recipe.erase(recipe.begin());
    delivered.emit(ingredient, right);
    return right;
}

void GameSession::CloseOrder() {
    SetState(REWARDING_QUEST);
    activeBuffs.Clear();
    isAlreadySpeedUpBGM = false;
    guided = false;
    TellClock();
}

void GameSession::CleanOrder() {
    lastOrderComplete = std::move(currentOrder);
    TellClock();
}

void GameSession::CountCompletion() {
    ++currentOrderComplete;
    // Reads lastOrderComplete, so CleanOrder() must have moved the order there first. Both totals
    // are updated before the signal, so its slots receive them with this order included.
    currentMagicStone = engine::addSaturated(currentMagicStone, lastOrderComplete->rewardMagicStone);
    orderCompleted.emit(*lastOrderComplete, currentOrderComplete, currentMagicStone);
}

const ActiveBuff* GameSession::ApplyBuff(const ActiveBuff* aBuff) {
    if (!aBuff) return nullptr;
    const ActiveBuff& inForce = activeBuffs.Apply(*aBuff);
    TellClock();
    buffApplied.emit(*aBuff, inForce);
    return &inForce;
}

bool GameSession::UnlockCandy(const Candy* candy) {
    if (!candy) return false;
    // Candies are compared by address, and a repeat returns false without a signal.
    if (std::find(listUnlockedCandy.begin(), listUnlockedCandy.end(), candy) !=
        listUnlockedCandy.end())
        return false;
    listUnlockedCandy.push_back(candy);
    // Ingredients already listed are skipped by UnlockIngredient(), and the lists are complete
    // before candyUnlocked goes out.
    for (Ingredient::TYPE type : candy->basicIngredients) UnlockIngredient(Ingredient::DATA[type]);
    candyUnlocked.emit(*candy);
    return true;
}

void GameSession::UnlockIngredient(const Ingredient& ingredient) {
    auto& list = listUnlockedIngredients;
    if (std::find(list.begin(), list.end(), &ingredient) == list.end()) list.push_back(&ingredient);
}

// ------------------------------------------------------------------ rank

namespace {
// The completed orders from which each rank is held, lowest first (from the rank data).
const std::vector<catalogue::RankStart>& rankStarts() {
    return catalogue::shipped().rankStarts;
}

// Climbs while the next rank's start has been reached: with starts 0, 5 and 12, n = 7 gives index
// 1. A count below the first start still gives 0. The table must not be empty.
std::size_t rankIndex(std::int32_t n) {
    const auto& starts = rankStarts();
    std::size_t i = 0;
    while (i + 1 < starts.size() && n >= starts[i + 1].from) ++i;
    return i;
}
}  // namespace

Rank::TYPE GameSession::RankFor(std::int32_t n) {
    return rankStarts()[rankIndex(n)].rank;
}

std::int32_t GameSession::ExpFor(std::int32_t n) {
    const auto& starts = rankStarts();
    const std::size_t i = rankIndex(n);
    if (i + 1 == starts.size()) return 100;
    const std::int32_t from = starts[i].from, to = starts[i + 1].from;
    // With starts 5 and 12, n = 7 gives 2 * 100 / 7 = 28, rounded down.
    return std::max(0, n - from) * 100 / (to - from);
}

void GameSession::SetRank(const Rank* rank) {
    const Rank* from = currentRank;
    currentRank = rank;
    if (from != rank) rankChanged.emit(from, rank);
}

// Works from currentOrderComplete, so it belongs after CountCompletion(). The percent is sent
// before the rank, so expChanged slots still see the previous currentRank.
void GameSession::CalculateRank() {
    const std::int32_t exp = ExpFor(currentOrderComplete);
    if (exp != currentExp) {
        currentExp = exp;
        expChanged.emit(exp);
    }
    SetRank(&Rank::Get(RankFor(currentOrderComplete)));
}
