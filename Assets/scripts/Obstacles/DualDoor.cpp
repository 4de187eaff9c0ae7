/*
 * Shares one closed flag between two racers with opposite meanings: true stops the player and
 * frees the opponent, false does the reverse. Enter and exit sort racers by dynamic type, sending
 * the player through Door's handlers and keeping the opponent in m_secondRacer. Action replaces
 * Door's version without calling it, so it also raises the event.
 */
#include "Assets/scripts/Obstacles/DualDoor.h"

#include "Assets/scripts/Racers/Opponent.h"
#include "Assets/scripts/Racers/Player.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"

void DualDoor::Action()
{
    ObstacleActivated = !ObstacleActivated;
    SetColors();
    Platform::Animator* animator = doorAnim.Get();
    Racer* player = m_racerIn.Get();
    Racer* opponent = m_secondRacer.Get();
    // Both zones are tested before anyone is moved or restarted, so handling one racer cannot
    // change the answer for the other.
    const bool playerIn = player && StandsIn(*player, zoneTrigger.Get());
    const bool opponentIn = opponent && StandsIn(*opponent, extraZoneTrigger.Get());
    if (ObstacleActivated)
    {
        if (animator)
            animator->SetTrigger(CloseTrigger);
        if (playerIn)
            ShutOn(*player);
        if (!RaceOver() && opponentIn)
            opponent->SetRun(true, false);
    }
    else
    {
        if (animator)
            animator->SetTrigger(OpenTrigger);
        if (!RaceOver() && playerIn)
            player->SetRun(true, false);
        // Both zones span the same stretch: the opponent goes back to the player zone's front.
        if (opponentIn)
            ShutOn(*opponent);
    }
    OnAnyDoorAction.Invoke(*this);
}

void DualDoor::OnRacerEnter(Racer* _racer)
{
    // A null racer fails both casts and is ignored.
    if (dynamic_cast<Player*>(_racer))
        Door::OnRacerEnter(_racer);
    else if (dynamic_cast<Opponent*>(_racer))
    {
        m_secondRacer = Platform::Handle<Racer>(_racer);
        // The reverse of Door's test, since a door open for the player is shut for the opponent.
        if (!ObstacleActivated)
            _racer->SetRun(false, true);
    }
}

void DualDoor::OnRacerExit(Racer* _racer)
{
    if (dynamic_cast<Player*>(_racer))
        Door::OnRacerExit(_racer);
    else if (dynamic_cast<Opponent*>(_racer))
        m_secondRacer = Platform::Handle<Racer>();
}
