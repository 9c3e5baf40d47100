/*
 * Keeps an enabled rain drop in RenderWorld's rainDrops list and removes it when disabled.
 */
#include "platform/render/RainDrop.h"

#include "platform/render/RenderWorld.h"

namespace eng {

void RainDrop::OnEnable() { RenderWorld::Track(&RenderWorld::rainDrops, this, true); }
void RainDrop::OnDisable() { RenderWorld::Track(&RenderWorld::rainDrops, this, false); }

}  // namespace eng
