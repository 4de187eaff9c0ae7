/*
 * Builds tweens from plain values or Transform accessors and registers them with the current
 * World's TweenSystem. The Transform calls choose a pair of member functions and pass it to a
 * helper that wraps it in a getter and a setter; these go on to Start, which creates the
 * ValueTween, sets its ease and link, and adds it. Sequences skip Start and are added empty, to be
 * filled by the caller. Nothing is cached between calls: the system is looked up afresh each time,
 * so a tween goes to whichever World is current at that moment.
 */
#include "Platform/Tween/Tween.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Tween/SequenceTween.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/Tween/ValueTween.h"

#include <cmath>

namespace Platform
{
namespace
{
// Used by the calls that create something, where a lost tween deserves an error. The kill calls
// use System() instead and stay quiet, since without a system there is nothing to kill.
TweenSystem* RequireSystem()
{
    World* world = World::CurrentOrNull();
    TweenSystem* system = world ? world->GetSystem<TweenSystem>() : nullptr;
    if (!system)
        Log::Error("Tween: the current World has no TweenSystem; nothing is tweened");
    return system;
}

template <class T>
TweenHandle Start(std::function<T()> getter, std::function<void(const T&)> setter, const T& to,
                  float duration, Transform* bound = nullptr)
{
    TweenSystem* system = RequireSystem();
    if (!system)
        return {};
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
    tween->ease = Tween::DefaultEase;
    // Both fields are needed. LinkAlive ignores `link` while `linked` is false, which is how a
    // tween that was never bound differs from one whose object is gone.
    if (bound)
    {
        tween->link = Handle<Object>(&bound->GetGameObject());
        tween->linked = true;
    }
    return system->Add(std::move(tween));
}

// Accessors of a transform that do nothing once it is gone (the binding kills the tween at the
// next step anyway; this covers calls in between).
using Read = Vector3 (Transform::*)() const;
using Write = void (Transform::*)(const Vector3&);

// The lambdas outlive this call, so they capture a Handle and look the Transform up at each use
// instead of keeping the reference. Passing the accessors as member pointers lets one helper serve
// positions, scales and Euler angles alike.
TweenHandle VectorOf(Transform& transform, Read read, Write write, const Vector3& to, float duration)
{
    Handle<Transform> h(&transform);
    return Start<Vector3>(
        [h, read]
        {
            Transform* t = h.Get();
            return t ? (t->*read)() : Vector3(0.f);
        },
        [h, write](const Vector3& v)
        {
            if (Transform* t = h.Get())
                (t->*write)(v);
        },
        to, duration, &transform);
}

// Reads the whole vector at each write and replaces one component, so tweens on different axes of
// one Transform can run together. If x is being moved and other code has set y to 3, writing x = 2
// over (1, 3, 0) gives (2, 3, 0).
TweenHandle AxisOf(Transform& transform, Read read, Write write, int axis, float to, float duration)
{
    Handle<Transform> h(&transform);
    return Start<float>(
        [h, read, axis]
        {
            Transform* t = h.Get();
            return t ? (t->*read)()[axis] : 0.f;
        },
        [h, read, write, axis](const float& v)
        {
            if (Transform* t = h.Get())
            {
                Vector3 value = (t->*read)();
                value[axis] = v;
                (t->*write)(value);
            }
        },
        to, duration, &transform);
}

using ReadRotation = Quaternion (Transform::*)() const;
using WriteRotation = void (Transform::*)(const Quaternion&);

// Works like VectorOf, but on quaternions. The fallback for a missing Transform has length 1,
// because an all-zero quaternion is not a rotation.
TweenHandle RotationOf(Transform& transform, ReadRotation read, WriteRotation write, const Quaternion& to,
                       float duration)
{
    Handle<Transform> h(&transform);
    return Start<Quaternion>(
        [h, read]
        {
            Transform* t = h.Get();
            return t ? (t->*read)() : Quaternion(1.f, 0.f, 0.f, 0.f);
        },
        [h, write](const Quaternion& q)
        {
            if (Transform* t = h.Get())
                (t->*write)(q);
        },
        to, duration, &transform);
}
} // namespace

TweenSystem* Tween::System()
{
    World* world = World::CurrentOrNull();
    return world ? world->GetSystem<TweenSystem>() : nullptr;
}

// The lambda adapts a setter that takes its float by value to the const reference form Start
// expects. Both functions must be set, as calling an empty std::function throws.
TweenHandle Tween::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                         float duration)
{
    return Start<float>(
        std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, to, duration);
}

// No Transform is passed on, here or in the other To overloads, so the tween starts unlinked and
// LinkAlive stays true until SetLink is called.
TweenHandle Tween::To(Getter<Vector2> getter, Setter<Vector2> setter, const Vector2& to, float duration)
{
    return Start<Vector2>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tween::To(Getter<Vector3> getter, Setter<Vector3> setter, const Vector3& to, float duration)
{
    return Start<Vector3>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tween::To(Getter<Color> getter, Setter<Color> setter, const Color& to, float duration)
{
    return Start<Color>(std::move(getter), std::move(setter), to, duration);
}

TweenHandle Tween::To(Getter<Quaternion> getter, Setter<Quaternion> setter, const Quaternion& to,
                      float duration)
{
    return Start<Quaternion>(std::move(getter), std::move(setter), to, duration);
}

// Both lambdas hold their own copy of the getter: one supplies the starting alpha, the other
// fetches the colour to patch at each write. The getter therefore has to remain callable for as
// long as the tween runs, not just at its start.
TweenHandle Tween::Fade(Getter<Color> getter, Setter<Color> setter, float alpha, float duration)
{
    return Start<float>([getter] { return getter().a; },
                        [getter, setter](const float& a)
                        {
                            Color c = getter();
                            c.a = a;
                            setter(c);
                        },
                        alpha, duration);
}

// The two accessors must belong together, since the start value is read through one and the
// results are written through the other. Mixing world and local here would make the object jump at
// the first step.
TweenHandle Tween::Move(Transform& t, const Vector3& to, float duration)
{
    return VectorOf(t, &Transform::Position, &Transform::SetPosition, to, duration);
}

// The index picks the component: 0 is x, 1 is y and 2 is z. MoveX and MoveY on one Transform
// combine, while two MoveX calls would overwrite each other at each step.
TweenHandle Tween::MoveX(Transform& t, float to, float duration)
{
    return AxisOf(t, &Transform::Position, &Transform::SetPosition, 0, to, duration);
}

TweenHandle Tween::MoveY(Transform& t, float to, float duration)
{
    return AxisOf(t, &Transform::Position, &Transform::SetPosition, 1, to, duration);
}

TweenHandle Tween::MoveZ(Transform& t, float to, float duration)
{
    return AxisOf(t, &Transform::Position, &Transform::SetPosition, 2, to, duration);
}

// The target is in local space, so `to` must not be a world position unless the two spaces
// coincide.
TweenHandle Tween::LocalMove(Transform& t, const Vector3& to, float duration)
{
    return VectorOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

TweenHandle Tween::LocalMoveX(Transform& t, float to, float duration)
{
    return AxisOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 0, to, duration);
}

TweenHandle Tween::LocalMoveY(Transform& t, float to, float duration)
{
    return AxisOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 1, to, duration);
}

TweenHandle Tween::LocalMoveZ(Transform& t, float to, float duration)
{
    return AxisOf(t, &Transform::LocalPosition, &Transform::SetLocalPosition, 2, to, duration);
}

// Beyond360 tweens the three angles as a plain vector, so whole turns survive. Shortest goes
// through a quaternion, which cannot tell 720 degrees from 0: from 0 to 270 about one axis it
// turns 90 the other way, where Beyond360 turns the full 270.
TweenHandle Tween::Rotate(Transform& t, const Vector3& eulerDegrees, float duration, RotateMode mode)
{
    if (mode == RotateMode::Beyond360)
        return VectorOf(t, &Transform::EulerAngles, &Transform::SetEulerAngles, eulerDegrees, duration);
    return RotationOf(t, &Transform::Rotation, &Transform::SetRotation, Math::Euler(eulerDegrees), duration);
}

// Makes the same choice as Rotate, with local accessors in both branches.
TweenHandle Tween::LocalRotate(Transform& t, const Vector3& eulerDegrees, float duration, RotateMode mode)
{
    if (mode == RotateMode::Beyond360)
        return VectorOf(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, eulerDegrees,
                        duration);
    return RotationOf(t, &Transform::LocalRotation, &Transform::SetLocalRotation, Math::Euler(eulerDegrees),
                      duration);
}

// There is no RotateMode here because a quaternion target holds an orientation and no count of
// turns.
TweenHandle Tween::RotateQuaternion(Transform& t, const Quaternion& to, float duration)
{
    return RotationOf(t, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

TweenHandle Tween::LocalRotateQuaternion(Transform& t, const Quaternion& to, float duration)
{
    return RotationOf(t, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

TweenHandle Tween::Scale(Transform& t, const Vector3& to, float duration)
{
    return VectorOf(t, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

// The number is a target, not a factor: a scale of (1, 2, 4) with uniform 2 ends at (2, 2, 2).
TweenHandle Tween::Scale(Transform& t, float uniform, float duration)
{
    return Scale(t, Vector3(uniform), duration);
}

// An empty sequence as long as the delay serves as the timer, and its completion runs the
// callback. Killing the returned handle earlier cancels the call, while Kill(true) runs it at
// once.
TweenHandle Tween::DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale)
{
    Sequence sequence = NewSequence();
    // A negative delay becomes 0, and so does an infinite one, which would never complete. A
    // zero-length sequence still completes, on its first step.
    sequence.AppendInterval(std::isfinite(delay) ? std::max(0.f, delay) : 0.f);
    return sequence.OnComplete(std::move(callback)).SetUpdate(ignoreTimeScale);
}

// DefaultEase is not applied, so the Linear set by the SequenceTween constructor stands and
// children keep their own timing. The returned Sequence holds a weak_ptr and does not keep the
// tween alive.
Sequence Tween::NewSequence()
{
    TweenSystem* system = RequireSystem();
    if (!system)
        return {};
    auto sequence = std::make_shared<SequenceTween>();
    system->Add(sequence);
    return Sequence(std::weak_ptr<TweenCore>(sequence));
}

// Returns 0 without logging when there is no World or no system.
int Tween::KillLinked(Object& target, bool complete)
{
    TweenSystem* system = System();
    return system ? system->KillLinked(target, complete) : 0;
}

int Tween::KillAll(bool complete)
{
    TweenSystem* system = System();
    return system ? system->KillAll(complete) : 0;
}
} // namespace Platform
