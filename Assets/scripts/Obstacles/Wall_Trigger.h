#pragma once
// The zone in the wall's opening: the player passing it has crossed a broken wall or crashed
// into an intact one. Other racers are ignored.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class Wall;

class Wall_Trigger : public Platform::Component
{
public:
    Platform::Handle<Wall> wallScript; // scene data

    void OnTriggerEnter(Platform::Collider& other) override;
};
