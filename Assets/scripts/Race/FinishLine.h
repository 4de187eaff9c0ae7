#pragma once
// The trigger at the end of each track: while the race runs, a racer entering it is announced on
// the finish line crossed channel (true for the player, false for the bot).
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GameState.h"
#include "Platform/Core/Component.h"

#include <memory>

class FinishLine : public Platform::Component
{
public:
    /// Scene data of the template.
    std::shared_ptr<BoolEvent> m_EventOnCrossLine;
    bool m_invokeEvent = false;

    void Start() override;
    void OnTriggerEnter(Platform::Collider& other) override;
    void OnDestroy() override;
    void OnStateChanged(GameState _NewState, GameState _PreviousState);

private:
    bool m_subscribed = false;
};
