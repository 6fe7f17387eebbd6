#pragma once
// The menu's records page: lifetime statistics, the top 10 and every achievement with
// whether it is earned, read afresh from the records each time the page opens.
#include <string>

#include "engine/scene/component.hpp"
#include "engine/scene/handle.hpp"
#include "engine/ui/label.hpp"
#include "records/achievements.hpp"
#include "records/records.hpp"

class RecordsView : public engine::Component {
  public:
    engine::Ref<engine::Label> statsText;
    engine::Ref<engine::Label> topText;
    engine::Ref<engine::Label> achievementsText;
    engine::Ref<engine::Label> achievementsTitle;

    void onEnable() override;

    // The page's texts for these records (also what the tests read).
    static std::string StatsLines(const records::Records& r);
    static std::string TopLines(const records::Records& r);
    static std::string AchievementLines(const records::Records& r, const std::vector<records::Achievement>& all);
};
