#pragma once
// The showcase: one scene ("showcase") with a piece of everything the renderer and the UI draw,
// and a sandbox scene ("sandbox") that shows one registered template alone.
#include "Platform/Core/Math.h"

#include <string>

namespace Platform
{
class GameObject;
}

namespace Showcase
{
/// Colours the screenshot test looks for.
struct Palette
{
    static constexpr float Sky[3] = {0.53f, 0.76f, 0.94f};
    static constexpr float Panel[3] = {0.96f, 0.55f, 0.18f};
    static constexpr float Button[3] = {0.22f, 0.72f, 0.34f};
    static constexpr float Floor[3] = {0.72f, 0.75f, 0.82f};
    static constexpr float Ball[3] = {0.93f, 0.18f, 0.62f};
};

inline constexpr float BallRadius = 0.25f;
inline constexpr float BallBounciness = 0.8f;
/// Where and how the showcase throws its ball: from beside the player's racer, up and ahead.
inline const Platform::Vector3 BallLaunchPosition{0.25f, 1.2f, 0.45f};
inline const Platform::Vector3 BallLaunchVelocity{0.f, 3.f, 3.f};
inline constexpr float BallPeriod = 3.f;

/// A ball (sphere mesh, sphere collider, dynamic body with continuous detection) that is
/// thrown from `launchPosition` with `launchVelocity` at its first physics step and again
/// every `period` seconds. Needs a PhysicsWorld in the World to move.
Platform::GameObject& Ball(const Platform::Vector3& launchPosition = BallLaunchPosition,
                           const Platform::Vector3& launchVelocity = BallLaunchVelocity,
                           float period = BallPeriod);

/// Registers the showcase's templates (named "Showcase...") and its two scenes.
void Register();

/// The template the "sandbox" scene shows.
void SetSandboxTemplate(std::string name);
/// A child of this name in a sandboxed template is where the sandbox's camera stands and looks
/// (a stage laid out to be seen as the game shows it); without one the camera looks at the origin.
inline constexpr const char* SandboxCameraPoint = "SandboxCamera";
const std::string& SandboxTemplate();
} // namespace Showcase
