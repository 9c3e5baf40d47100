#pragma once
// The test island of the physics and navigation benchmarks: a 400 x 400 floor with 300 boxes of
// random sizes and turns standing on it, the same for the same engine seed.
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"

namespace benchsupport {

inline void BuildPropField(eng::Scene& s) {
    eng::Random& random = s.engine().random();
    eng::GameObject& ground = s.CreateObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<eng::BoxCollider>().size = {400, 1, 400};
    for (int i = 0; i < 300; ++i) {
        eng::GameObject& prop = s.CreateObject("prop");
        eng::Vector3 size{random.Range(1.0f, 6.0f), random.Range(1.0f, 5.0f), random.Range(1.0f, 6.0f)};
        prop.transform().SetPosition({random.Range(-190.0f, 190.0f), size.y * 0.5f, random.Range(-190.0f, 190.0f)});
        prop.transform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        prop.AddComponent<eng::BoxCollider>().size = size;
    }
}

}  // namespace benchsupport
