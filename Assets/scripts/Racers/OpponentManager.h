#pragma once
// Prepares the bot's runner for each level; only its runner lookup is here, the set-up
// comes with the racer set-up managers.
#include "Assets/Quenlo/Pattern/SingletonMB.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Platform/Core/Transform.h"

class OpponentManager : public Quenlo::Pattern::SingletonMB<OpponentManager>
{
public:
    /// The bot's runner object; scene data.
    Platform::Handle<Platform::Transform> m_opponent;

    /// The body found on m_opponent when this component was created.
    ::Racer* Racer() const { return m_racer.Get(); }

    void Awake() override
    {
        if (Platform::Transform* runner = m_opponent.Get())
            m_racer = Platform::Handle<::Racer>(runner->GetGameObject().GetComponent<::Racer>());
    }

private:
    Platform::Handle<::Racer> m_racer;
};
