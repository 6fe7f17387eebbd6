#pragma once
// The balance of the catalogue: rank thresholds, the buff lists, milestones and dialog.
#include <map>
#include <string>

#include "catalogue/catalogue.hpp"
#include "catalogue/catalogue_check.hpp"

namespace catalogue {

void readRankStarts(check::Report& report, const check::Json& root,
                    const std::map<std::string, Rank::TYPE>& ranks, Catalogue& c);
void readBuffLists(check::Report& report, const check::Json& root,
                   const std::map<std::string, Buff::TYPE>& buffs, Catalogue& c);
void readMilestones(check::Report& report, const check::Json& root,
                    const std::map<std::string, Candy::TYPE>& candies, Catalogue& c);
void readDialog(check::Report& report, const check::Json& root, Catalogue& c);

}  // namespace catalogue
