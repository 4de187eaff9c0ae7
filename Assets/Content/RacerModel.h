#pragma once
// The runners' content: the racer model (one body renderer over a bone hierarchy, its animator
// with the body and arm layers), the player's and the opponent's racer templates, their ragdolls
// and the sandbox stages that show a racer in each body state.
#include "Assets/Content/SkinLooks.h"
#include "Platform/Core/Math.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform
{
class AnimatorController;
class GameObject;
class Transform;
} // namespace Platform

namespace RacerModel
{
inline constexpr const char* PlayerTemplate = "Racers/Player";
inline constexpr const char* OpponentTemplate = "Racers/Opponent";
inline constexpr const char* PlayerRagdollTemplate = "Racers/PlayerRagdoll";
inline constexpr const char* OpponentRagdollTemplate = "Racers/OpponentRagdoll";
/// Layers of the player's and the opponent's bodies, of the ragdolls (which meet neither) and of
/// each runner's balls (which never meet their own runner).
inline constexpr const char* RacerLayer = "Racer";
inline constexpr const char* OpponentRacerLayer = "OpponentRacer";
inline constexpr const char* RagdollLayer = "Ragdoll";
inline constexpr const char* PlayerBallLayer = "PlayerBall";
inline constexpr const char* OpponentBallLayer = "OpponentBall";
/// The layer of that name, with the runners' layers named and their collisions set up (again if
/// the project's layers were reset since).
int LayerOf(const char* name);

// Bones, as paths from the model object (the child "Model" of a racer's root).
inline constexpr const char* ModelObject = "Model";
inline constexpr const char* HipsBone = "Hips";
inline constexpr const char* SpineBone = "Hips/Spine";
inline constexpr const char* ChestBone = "Hips/Spine/Chest";
inline constexpr const char* HeadBone = "Hips/Spine/Chest/Head";
inline constexpr const char* RightHandBone = "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand";
/// The held ball's anchor in the right hand.
inline constexpr const char* BallPosition =
    "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand/BallPosition";
/// Where hats and back items of a skin hang.
inline constexpr const char* HeadSocket = "Hips/Spine/Chest/Head/HeadSocket";
inline constexpr const char* BackSocket = "Hips/Spine/Chest/BackSocket";

/// The bones a skin follows, in the order of every SkinAssemble's constraints: the runner's, the
/// ragdoll's and each skin template's constraint i ties bone SkinBones()[i].
const std::vector<std::string>& SkinBones();
/// Where a bone stands in the model's space in the standing pose.
Platform::Matrix4 RestPose(const std::string& bone);

/// Colours of one runner's body, carried by the meshes' vertices (the material stays white, so
/// a skin material or the blink recolours the whole body at once).
struct Look
{
    Platform::Color shirt{0.2f, 0.45f, 0.95f, 1.f};
    Platform::Color skin{0.96f, 0.78f, 0.62f, 1.f};
    Platform::Color legs{0.15f, 0.15f, 0.22f, 1.f};
    Platform::Color shoes{0.95f, 0.95f, 0.95f, 1.f};
};
Look PlayerLook();
Look OpponentLook();
/// The runner's body as skin pieces on its bones, in that look's colours (for painting it).
std::vector<SkinLooks::Piece> BodyPieces(const Look& look);

/// The layered state machine of a runner: layer 0 "Body" ("Empty", "Legs_Run", "Impact",
/// "Dance", "Lose"), layer 1 "Arms" ("Empty", "Arms_Up", "Arms_Down", "Arms_Throw",
/// "Arms_Up_Fixe"), each a keyframed pose or loop. Shared by every runner.
std::shared_ptr<const Platform::AnimatorController> Controller();

/// The model object (bones, body renderer, animator) under `parent`, feet at its origin, facing +Z.
Platform::GameObject& BuildModel(const Look& look, Platform::Transform& parent);

/// Registers the racer templates, their ragdolls and the sandbox stages ("RacerStates/Run",
/// "RacerStates/Dizzy", ...). Building a racer or a ragdoll names the two physics layers.
void Register();
} // namespace RacerModel
