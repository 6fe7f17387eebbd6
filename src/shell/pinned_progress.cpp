/*
 * Keeps one optional copy of progress fields for the whole process; pinning again replaces it, and
 * unpinning invalidates pointers from pinned().
 */
#include "shell/pinned_progress.hpp"

#include <optional>

namespace pinnedProgress {
namespace {
std::optional<ProgressFields>& slot() {
    static std::optional<ProgressFields> p;
    return p;
}
}  // namespace

void pin(const ProgressFields& fields) { slot() = fields; }
void unpin() { slot().reset(); }
const ProgressFields* pinned() { return slot() ? &*slot() : nullptr; }

}  // namespace pinnedProgress
