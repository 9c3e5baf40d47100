#pragma once
// The solvers behind the animator's IK pass, on world transforms, plus the triangle maths that
// procedural controllers reuse in their own space.
#include "platform/core/MathTypes.h"

namespace eng {

class Transform;

// For a limb of segment lengths upper and lower whose root is `reach` from its goal: the angle
// (radians) between the root-to-goal line and the upper segment, and the bend (radians, 0 =
// straight) at the middle joint. A goal out of reach gives a straight limb (both 0); a goal
// closer than the segments allow folds the limb as far as the triangle closes.
struct LimbAngles {
    float upper = 0.0f;
    float bend = 0.0f;
};
LimbAngles SolveLimbAngles(float upper, float lower, float reach);

// Turns `upper` and `middle` so that `end` reaches `target`, or points straight at it when it
// is out of reach. The limb bends in its current plane; a limb that is straight bends toward
// `pole` (a world direction, e.g. forward for a knee). `weight` (0..1) blends from the current
// end position to the target. Lengths come from the current pose, so nothing is stored.
void SolveTwoBoneIK(Transform& upper, Transform& middle, Transform& end, Vector3 target, float weight, Vector3 pole);

// Turns `head` so that its `localForward` axis points at `target`, by `weight` (0..1) of the
// way and by at most `maxDegrees` from where the pose left it.
void SolveLookAt(Transform& head, Vector3 localForward, Vector3 target, float weight, float maxDegrees);

// The shortest rotation taking direction `from` onto direction `to` (both non-zero).
Quaternion FromToRotation(Vector3 from, Vector3 to);

}  // namespace eng
