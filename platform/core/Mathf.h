#pragma once
// Maths helpers with the semantics gameplay code is written against: a Lerp that clamps, a
// MoveTowards that stops on its target, angles in degrees, halves rounded to even.
#include <cstdint>
#include <string>

#include "platform/core/MathTypes.h"

namespace eng {

inline constexpr float kDeg2Rad = 0.017453292519943295f;
inline constexpr float kRad2Deg = 57.29577951308232f;

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);

// a + b held to the range of int: a counter that would pass a limit stays at it instead of
// wrapping round to the other end.
int SaturatingAdd(int a, int b);

// Straight-line step from current toward target by at most maxDelta; lands exactly on the target.
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDelta);

// Linear interpolation with t held to 0..1.
float Lerp(float a, float b, float t);
Vector3 Lerp(Vector3 a, Vector3 b, float t);
Vector4 Lerp(Vector4 a, Vector4 b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float v);
// Spherical interpolation along the shorter arc, t held to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
// Component-wise interpolation along the shorter arc, normalised; t held to 0..1.
Quaternion Lerp(Quaternion a, Quaternion b, float t);

// t wrapped into 0..length.
float Repeat(float t, float length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);

// Rotation whose +Z points along forward and whose +Y is as close to up as it can be.
// A zero forward gives the identity.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
// Degrees, applied Z, then X, then Y.
Quaternion Euler(Vector3 degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
// The inverse of Euler, each angle in 0..360.
Vector3 EulerAngles(Quaternion q);
Quaternion AngleAxis(float degrees, Vector3 axis);
// Angle in degrees between two rotations.
float Angle(Quaternion a, Quaternion b);
float Angle(Vector3 from, Vector3 to);

// Vector equality: squared distance below 1e-10, so positions a rounding error apart are equal.
bool SameVector(Vector3 a, Vector3 b);

// Rounds to the nearest integer; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundToEven(double v);

// The "n0" number format: thousands separators, no decimals. 1234 -> "1,234", -1 -> "-1".
std::string FormatN0(int64_t v);
// Doubles are rounded with RoundToEven first.
std::string FormatN0(double v);

}  // namespace eng
