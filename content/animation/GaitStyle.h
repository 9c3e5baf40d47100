#pragma once
// How a body walks and runs: the numbers that make a character stride and a zombie shamble on
// the same controller. "Units" are the animator's X/V parameters: the per-frame displacement
// times 20 that combatants write, so a body moving 5 units per second at 30 frames per second
// reads about 3.3.
namespace content {

struct GaitStyle {
    // Parameter magnitude at which the walk is fully in, and at which the run is fully in.
    float walkAt = 1.0f;
    float runAt = 3.0f;
    // Ground speed, units per second, per unit of parameter (sets the stride so feet do not slide).
    float speedPerUnit = 1.5f;
    // Gait cycles per second (two steps each) walking and running.
    float cadenceWalk = 1.6f;
    float cadenceRun = 2.4f;
    float maxStride = 0.7f;
    // Foot lift at mid-swing, units, walking and running.
    float liftWalk = 0.08f;
    float liftRun = 0.16f;
    // Forward lean of the upper body toward the motion, degrees, walking and running.
    float leanWalk = 5.0f;
    float leanRun = 12.0f;
    // Arm swing each way, degrees, and the elbow bend.
    float armSwingWalk = 22.0f;
    float armSwingRun = 40.0f;
    float elbowWalk = 15.0f;
    float elbowRun = 70.0f;
    // Arms held forward (degrees from hanging), head tilt, side lurch and the drag of the right
    // leg (its lift is multiplied by 1 - limp): the zombie's shamble.
    float armRaise = 0.0f;
    float headTilt = 0.0f;
    float lurch = 0.0f;
    float limp = 0.0f;
    // Hip twist each way, degrees.
    float hipTwist = 6.0f;
};

inline GaitStyle HumanGait() { return {}; }

inline GaitStyle ZombieGait() {
    GaitStyle g;
    g.walkAt = 0.6f;
    g.runAt = 2.0f;
    g.cadenceWalk = 0.9f;
    g.cadenceRun = 1.3f;
    g.maxStride = 0.5f;
    g.liftWalk = 0.05f;
    g.liftRun = 0.08f;
    g.leanWalk = 10.0f;
    g.leanRun = 16.0f;
    g.armSwingWalk = 6.0f;
    g.armSwingRun = 10.0f;
    g.elbowWalk = 10.0f;
    g.elbowRun = 15.0f;
    g.armRaise = 80.0f;
    g.headTilt = 18.0f;
    g.lurch = 8.0f;
    g.limp = 0.6f;
    g.hipTwist = 10.0f;
    return g;
}

}  // namespace content
