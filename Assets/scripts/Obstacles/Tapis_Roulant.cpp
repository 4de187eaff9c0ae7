/*
 * Keeps a list of the racers on the belt and writes each one's SpeedFromTapis on entry, on every
 * toggle and on exit. The value depends on both the racer's own data and ObstacleActivated, so the
 * flag must flip before the speeds are rewritten.
 */
#include "Assets/scripts/Obstacles/Tapis_Roulant.h"

#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/Player.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Transform.h"
#include "Platform/Physics/Collider.h"

#include <algorithm>

void Tapis_Roulant::Start()
{
    Obstacle::Start();
    // Unlike the hammers, the belt begins active, so racers get SpeedDown until the first hit. The
    // flag is set before SetColors, which reads it.
    ObstacleActivated = true;
    SetColors();
}

void Tapis_Roulant::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    Action();
}

float Tapis_Roulant::GetDizzyTime(const Game::Data::MovementData& _data) const
{
    return _data.StunDuration.ConveyorBelt;
}

float Tapis_Roulant::GetInvulnerabilityTime(const Game::Data::MovementData& _data) const
{
    return _data.InvulnerabilityDuration.ConveyorBelt;
}

float Tapis_Roulant::SpeedFor(const Racer& _racer, bool _activated)
{
    // A racer without data gets the speeds of a default Speeder.
    const Game::Data::Speeder speeder = _racer.Data() ? _racer.Data()->Speeder : Game::Data::Speeder{};
    return _activated ? speeder.SpeedDown : speeder.SpeedUp;
}

void Tapis_Roulant::Action()
{
    ObstacleActivated = !ObstacleActivated;
    if (Platform::Transform* belt = tapisTrans.Get())
    {
        const Platform::Vector3 s = belt->LocalScale();
        // Negating Y mirrors the belt and leaves its size alone; a second toggle restores the
        // original scale.
        belt->SetLocalScale(Platform::Vector3(s.x, -s.y, s.z));
    }
    SetColors();
    // Being listed is not enough: the racer must also pass the standing test against the zone,
    // otherwise its speed is left as it was.
    for (Racer* racer : RacersIn())
        if (Door::StandsIn(*racer, zoneTrigger.Get()))
            racer->SpeedFromTapis = SpeedFor(*racer, ObstacleActivated);
}

void Tapis_Roulant::OnRacerEnter(Racer* _racer)
{
    if (!_racer)
        return;
    // A repeated entry without an exit in between must not list the racer twice; its speed is
    // refreshed either way.
    const auto in = std::find(m_racersIn.begin(), m_racersIn.end(), Platform::Handle<Racer>(_racer));
    if (in == m_racersIn.end())
        m_racersIn.push_back(Platform::Handle<Racer>(_racer));
    _racer->SpeedFromTapis = SpeedFor(*_racer, ObstacleActivated);
}

void Tapis_Roulant::OnRacerExit(Racer* _racer)
{
    if (!_racer)
        return;
    if (dynamic_cast<Player*>(_racer) || dynamic_cast<Opponent*>(_racer))
        _racer->SpeedFromTapis = 0.f;
    // Removes just the leaving racer and keeps the others in order; one that was not listed
    // changes nothing.
    m_racersIn.erase(std::remove(m_racersIn.begin(), m_racersIn.end(), Platform::Handle<Racer>(_racer)),
                     m_racersIn.end());
}

std::vector<Racer*> Tapis_Roulant::RacersIn() const
{
    std::vector<Racer*> racers;
    // Destroyed racers are left out of the result, though their handles stay in the list.
    for (const Platform::Handle<Racer>& handle : m_racersIn)
        if (Racer* racer = handle.Get())
            racers.push_back(racer);
    return racers;
}
