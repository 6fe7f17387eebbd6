#pragma once
// The buffs an order can pay. What a buff does is its kind (code, orders/buff_kinds.cpp);
// which buffs there are and what they look and sound like is data (assets/catalogue/buffs.json).
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue_table.hpp"
#include "engine/core/log.hpp"

// The behaviours a buff can have; fixed 32-bit so the table's numbers stay stable.
enum class BuffKind : std::int32_t { none, shield, slow_clock, combo };
BREW_ENUM_NAMES(BuffKind, "none", "shield", "slow_clock", "combo")

// The difficulty's numbers a reward buff is granted by (the values live with the difficulty).
enum class DifficultyNumber : std::int32_t { none, cBuffGuard, cBuffTimeSlow };
BREW_ENUM_NAMES(DifficultyNumber, "none", "cBuffGuard", "cBuffTimeSlow")

// What the announcement banner counts: charges, or whole seconds of slowed time.
enum class BannerCount : std::int32_t { stack, seconds };
BREW_ENUM_NAMES(BannerCount, "stack", "seconds")

// How a buff behaves, sounds and shows, beside its picture and name.
struct BuffTraits {
    BuffKind kind = BuffKind::none;
    // What an order's reward of this buff carries: charges and seconds.
    DifficultyNumber grantsStack = DifficultyNumber::none;
    DifficultyNumber grantsStackTime = DifficultyNumber::none;
    // Names in the "SFX" sound database; "" for silence.
    std::string appliedSound;
    std::string usedUpSound;
    // Trigger prefix of its HUD indicator ("Shield v2 "); "" for none.
    std::string indicator;
    // The music slows down while it is in force.
    bool slowsMusic = false;
    // The banner when an order pays it: {0} is the count; bannerForOne when the count is 1.
    std::string banner;
    std::string bannerForOne;
    BannerCount bannerCounts = BannerCount::stack;
};

class Buff {
  public:
    enum TYPE : std::int32_t {
        PROTECTION,
        GUARD,
        TIME_SLOW,
        TIME_FREEZE,
        INSTANT_FINISH,
        INSTANT_INGREDIENT,
        COMBO_TIME_SHOW_GUARD,
        EMPTY,
    };
    // Every value the code names, spelled as the data and the log spell it.
    static constexpr std::string_view CODE_NAMES[] = {"PROTECTION",
                                                      "GUARD",
                                                      "TIME_SLOW",
                                                      "TIME_FREEZE",
                                                      "INSTANT_FINISH",
                                                      "INSTANT_INGREDIENT",
                                                      "COMBO_TIME_SHOW_GUARD",
                                                      "EMPTY"};

    static const CatalogueTable<Buff> DATA;

    Buff(TYPE type, std::string sPrefab, std::string name, BuffTraits traits = {})
        : type(type),
          sPrefab(std::move(sPrefab)),
          name(std::move(name)),
          traits(std::move(traits)) {}
    // One record per entry, shared by reference.
    Buff(const Buff&) = delete;
    Buff& operator=(const Buff&) = delete;

    static const Buff& Get(TYPE type) { return DATA[type]; }

    // One place of the reward draw: by position, as the weighted draw depends on the order.
    struct RewardChance {
        TYPE buff;
        float weight;
    };
    // What an order may pay; a buff of no kind means no reward.
    static const std::vector<RewardChance>& RewardDraw();
    // The order in which the HUD follows its buff indicators each frame.
    static const std::vector<TYPE>& HudOrder();

    const TYPE type;
    // "" for the kinds that have no picture.
    const std::string sPrefab;
    const std::string name;
    const BuffTraits traits;

  private:
    friend class CatalogueTable<Buff>;
    // The rows read from the catalogue files.
    static const CatalogueTable<Buff>::Map& table();
};

// The code's name of a value (the log prints these), else the data's id for a value it added.
std::string_view enumName(Buff::TYPE type);

inline constexpr CatalogueTable<Buff> Buff::DATA{};
