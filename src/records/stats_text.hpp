#pragma once
// The player's records as text: what `brewmire --stats` prints.
#include <string>
#include <vector>

#include "records/achievements.hpp"
#include "records/records.hpp"

namespace records {

std::string statsText(const Records& r, const std::vector<Achievement>& all);

}  // namespace records
