/*
 * Enabling a light enters it in RenderWorld's lights; disabling it takes it out.
 */
#include "platform/render/Light.h"

#include "platform/render/RenderWorld.h"

namespace eng {

void Light::OnEnable() { RenderWorld::Track(&RenderWorld::lights, this, true); }
void Light::OnDisable() { RenderWorld::Track(&RenderWorld::lights, this, false); }

}  // namespace eng
