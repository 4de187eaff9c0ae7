#pragma once
// A conveyor belt's zone: tells the belt of every racer that steps on or off it.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class Tapis_Roulant;

class Tapis_Roulant_Trigger : public Platform::Component
{
public:
    Platform::Handle<Tapis_Roulant> tapisScript; // scene data

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
};
