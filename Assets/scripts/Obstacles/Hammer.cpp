/*
 * Turns a target hit into a flip of ObstacleActivated, which one tween per animator then writes to
 * its hammer. The tweens move nothing: they are cancellable timers, and Action kills the pending
 * ones before starting new ones.
 */
#include "Assets/scripts/Obstacles/Hammer.h"

#include "Platform/Animation/Animator.h"
#include "Platform/Tween/Tween.h"

void Hammer::Start()
{
    Obstacle::Start();
    tweens.assign(Animators.size(), Platform::TweenHandle());
    ObstacleActivated = false;
    SetColors();
    SetAnimators(false, 0.f);
}

void Hammer::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    Action();
}

float Hammer::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.Hammer;
}

float Hammer::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.Hammer;
}

void Hammer::Action()
{
    ObstacleActivated = !ObstacleActivated;
    // Otherwise a switch-on still waiting from the previous hit could fire after the switch-off
    // and leave that hammer swinging.
    for (const Platform::TweenHandle& tween : tweens)
        tween.Kill();
    if (ObstacleActivated)
        SetAnimators(true, delay);
    else
        SetAnimators(false, 0.f);
    SetColors();
}

void Hammer::SetAnimators(bool _enabled, float _delay)
{
    tweens.resize(Animators.size());
    for (size_t i = 0; i < Animators.size(); ++i)
    {
        const Platform::Handle<Platform::Animator> animator = Animators[i];
        Platform::Sequence sequence = Platform::Tween::NewSequence();
        // With a delay of 0.3, hammer 0 waits 0 s and hammer 2 waits 0.6 s. The callback resolves
        // the handle when it fires, so an animator destroyed meanwhile is skipped.
        sequence.SetDelay(float(i) * _delay)
            .OnComplete(
                [animator, _enabled]
                {
                    if (Platform::Animator* a = animator.Get())
                        a->SetBool(ActiveParameter, _enabled);
                })
            .SetLink(*this);
        tweens[i] = sequence;
    }
}
