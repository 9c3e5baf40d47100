/*
 * Enabling a line enters it in RenderWorld's lines, disabling it takes it out again.
 */
#include "platform/render/LineRenderer.h"

#include "platform/render/RenderWorld.h"

namespace eng {

void LineRenderer::OnEnable() { RenderWorld::Track(&RenderWorld::lines, this, true); }
void LineRenderer::OnDisable() { RenderWorld::Track(&RenderWorld::lines, this, false); }

}  // namespace eng
