/*
 * Raises a tab by giving it tabCount as sibling index.
 */
#include "frontend/TabController.h"

namespace game {

void TabController::SetTabFront(GameObject& tabObject) { tabObject.transform().SetSiblingIndex(tabCount); }

}  // namespace game
