#pragma once
// The skins' looks, described once: the templates, the sandbox entries and the icons are all
// made from these. A ball look paints the ball's surface; a body look is the tint of the runner's
// body and the pieces worn on its bones.
#include "Platform/Core/Math.h"

#include <string>
#include <vector>

namespace SkinLooks
{
/// What covers a ball besides its base colour.
enum class Pattern
{
    Plain,
    Bands,  // rings round the ball
    Spots,  // round blotches
    Cracks, // a net of glowing seams
    Stars,  // small sparks over a swirl
};

struct BallLook
{
    std::string name; // "Classic", ...
    Platform::Color base;
    Platform::Color accent;
    Pattern pattern = Pattern::Plain;
    /// A see-through shell round the ball; alpha 0 when there is none.
    Platform::Color glow{0.f, 0.f, 0.f, 0.f};

    /// The surface colour in the direction `d` (a unit vector from the ball's centre).
    Platform::Color ColorAt(const Platform::Vector3& d) const;
};

enum class Shape
{
    Box,
    Sphere,
    Capsule,  // size: (radius, height)
    Cylinder, // size: (radius, height)
};

/// A piece of a body skin, placed in its bone's space.
struct Piece
{
    std::string bone; // a name of RacerModel::SkinBones()
    Shape shape;
    Platform::Vector3 size;
    Platform::Color color;
    Platform::Vector3 offset{0.f};
    Platform::Vector3 euler{0.f};
};

struct BodyLook
{
    std::string name; // "Runner", ...
    /// Multiplies the runner's whole body, face included: kept light.
    Platform::Color tint{1.f, 1.f, 1.f, 1.f};
    std::vector<Piece> pieces;
};

/// "Skins/Ball<name>" and "Icons/Ball<name>"; "Skins/Body<name>" and "Icons/Skin<name>".
std::string BallTemplate(const BallLook& look);
std::string BallIcon(const BallLook& look);
std::string BodyTemplate(const BodyLook& look);
std::string BodyIcon(const BodyLook& look);

/// Classic (the player's ball before any skin), Lava, Ice, Toxic, Galaxy, Gold.
const std::vector<BallLook>& Balls();
/// Runner (the runner as built), Ninja, Robot, Pirate, Astronaut, Dino.
const std::vector<BodyLook>& Bodies();
const BallLook& ClassicBall();
} // namespace SkinLooks
