#pragma once
// A door's waiting zone: tells the door of every racer that enters or leaves it.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

class Door;

class Door_Trigger : public Platform::Component
{
public:
    Platform::Handle<Door> doorScript; // scene data

    void OnTriggerEnter(Platform::Collider& other) override;
    void OnTriggerExit(Platform::Collider& other) override;
};
