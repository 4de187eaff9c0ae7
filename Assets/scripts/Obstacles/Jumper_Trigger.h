#pragma once
// A jumper's waiting zone: racers in it stand still, idle, while the spring is out and run
// again once its plates are back down.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class Jumper;

class Jumper_Trigger : public Platform::Component
{
public:
    void Start() override;
    void OnTriggerStay(Platform::Collider& other) override;

private:
    Platform::Handle<Jumper> m_jumper;
};
