#pragma once
// What the player sees while aiming: a row of dots along the predicted arc and a ghost ball at
// the point the arc would hit. Neither has a collider, so the arc's own sweeps never meet them.
#include <cstddef>

class PlayerController;

namespace Platform
{
class Transform;
}

namespace AimPreview
{
inline constexpr size_t DotCount = 20;
/// The dots' local x scale, which is also the radius of the arc's sweeps.
inline constexpr float DotScale = 0.2f;
inline constexpr float GhostBallRadius = 0.2f;

/// A "Dots" child of `parent` with DotCount dots, hidden until an aim shows them.
Platform::Transform& Dots(Platform::Transform& parent);
/// A "GhostBall" child of `parent`; the aim detaches it on its first frame.
Platform::Transform& GhostBall(Platform::Transform& parent);
/// Gives the player's controller on a racer its preview (under the racer), its aiming constants
/// and the finish-mode wall events.
void Equip(PlayerController& controller);
} // namespace AimPreview
