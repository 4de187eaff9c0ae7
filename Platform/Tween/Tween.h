#pragma once
// Game code's entry points to tweening, on the current World's TweenSystem. Without a World or
// without that system each call logs an error and returns a handle that is not active.
//
// A tween reads its start value when it starts (after its delay, or when its sequence reaches
// it), then moves to the end value over `duration` seconds of game time with the default ease
// (OutQuad) unless told otherwise (see TweenHandle). Transform tweens are bound to the
// transform's GameObject and stop without completing when it is destroyed; bind the others with
// SetLink when their getter or setter reaches an object that can be destroyed.
#include "Platform/Core/Math.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TweenHandle.h"

#include <functional>

namespace Platform
{
class Object;
class Transform;
class TweenSystem;

enum class RotateMode
{
    Shortest,  // slerp from the start rotation to the target, the shortest way round
    Beyond360, // interpolates the Euler angles themselves: 0 to 720 turns twice, 180 to 0 turns back
};

class Tween
{
public:
    static constexpr Ease DefaultEase = Ease::OutQuad;

    template <class T> using Getter = std::function<T()>;
    template <class T> using Setter = std::function<void(const T&)>;

    static TweenHandle Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                             float duration);
    static TweenHandle To(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& to, float duration);
    static TweenHandle To(Getter<Vector3> getter, Setter<Vector3> setter, const Vector3& to, float duration);
    static TweenHandle To(Getter<Color> getter, Setter<Color> setter, const Color& to, float duration);
    static TweenHandle To(Getter<Quaternion> getter, Setter<Quaternion> setter, const Quaternion& to,
                          float duration);
    /// The alpha of a colour; red, green and blue are read afresh at every step and kept.
    static TweenHandle Fade(Getter<Color> getter, Setter<Color> setter, float alpha, float duration);

    /// World position.
    static TweenHandle Move(Transform& transform, const Vector3& to, float duration);
    /// One world axis; the other two are left as they are at each step.
    static TweenHandle MoveX(Transform& transform, float to, float duration);
    static TweenHandle MoveY(Transform& transform, float to, float duration);
    static TweenHandle MoveZ(Transform& transform, float to, float duration);
    static TweenHandle LocalMove(Transform& transform, const Vector3& to, float duration);
    static TweenHandle LocalMoveX(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveY(Transform& transform, float to, float duration);
    static TweenHandle LocalMoveZ(Transform& transform, float to, float duration);
    /// World rotation to Euler angles in degrees.
    static TweenHandle Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                              RotateMode mode = RotateMode::Shortest);
    static TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                                   RotateMode mode = RotateMode::Shortest);
    static TweenHandle RotateQuaternion(Transform& transform, const Quaternion& to, float duration);
    static TweenHandle LocalRotateQuaternion(Transform& transform, const Quaternion& to, float duration);
    /// Local scale.
    static TweenHandle Scale(Transform& transform, const Vector3& to, float duration);
    static TweenHandle Scale(Transform& transform, float uniform, float duration);

    /// Calls `callback` once after `delay` seconds, of real time unless told otherwise.
    static TweenHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
    /// An empty sequence; fill it before it starts on the next frame.
    static Sequence NewSequence();

    /// Kills every tween bound to `target`; returns how many.
    static int KillLinked(Object& target, bool complete = false);
    static int KillAll(bool complete = false);

    /// The current World's tween system, or nullptr.
    static TweenSystem* System();
};
} // namespace Platform
