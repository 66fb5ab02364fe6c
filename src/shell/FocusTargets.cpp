/*
 * Appends click rectangles to a screen's focus table in call order and finds them again by id.
 */
#include "shell/FocusTargets.h"

#include "screens/Panel.h"

namespace orl {

void FocusTargets::Add(std::int64_t id, const ButtonRecord& rect, bool lit) {
  Add(id, rect.Left, rect.Top, rect.Right, rect.Bottom, lit);
}

void FocusTargets::Add(std::int64_t id, std::int64_t left, std::int64_t top, std::int64_t right,
                       std::int64_t bottom, bool lit) {
  FocusTarget target;
  target.id = id;
  target.Left = left;
  target.Top = top;
  target.Right = right;
  target.Bottom = bottom;
  target.lit = lit;
  targets.push_back(target);
}

// The pointer leads into the vector, so a later Add or clear can make it stale; of duplicate ids
// the earliest added wins.
const FocusTarget* FocusTargets::Find(std::int64_t id) const {
  for (const FocusTarget& target : targets)
    if (target.id == id) return &target;
  return nullptr;
}

}  // namespace orl
