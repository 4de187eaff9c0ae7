#pragma once
// A low-poly humanoid built from boxes and capsules, one child transform per bone, facing +Z:
// Hips > Spine > Chest > (Head, LeftUpperArm > LeftLowerArm, RightUpperArm > RightLowerArm),
// Hips > LeftUpperLeg > LeftLowerLeg, Hips > RightUpperLeg > RightLowerLeg. Limbs hang from
// their bone's origin, so rotating a bone swings the limb about its joint.
#include "Platform/Core/Math.h"

#include <memory>
#include <string>

namespace Platform
{
class GameObject;
class Transform;
class Material;

struct HumanoidLook
{
    Color body{0.2f, 0.45f, 0.95f, 1.f};
    Color skin{0.96f, 0.78f, 0.62f, 1.f};
    Color legs{0.15f, 0.15f, 0.22f, 1.f};
};

namespace HumanoidRig
{
/// The root object (feet at its origin) with the bone hierarchy below it.
GameObject& Build(const std::string& name, const HumanoidLook& look = HumanoidLook{}, Transform* parent = nullptr);
} // namespace HumanoidRig
} // namespace Platform
