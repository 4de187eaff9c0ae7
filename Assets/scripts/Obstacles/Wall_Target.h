#pragma once
// On a wall's target: the first contact of any body breaks the wall and bumps the target.
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

namespace Platform
{
class Animator;
class GameObject;
} // namespace Platform

class Wall;

class Wall_Target : public Platform::Component
{
public:
    Platform::Handle<Wall> wallScript;                  // scene data
    Platform::Handle<Platform::Animator> anim;          // scene data
    Platform::Handle<Platform::GameObject> bonusTextGO; // scene data; not read

    bool AlreadyTouched() const { return alreadyTouched; }
    void OnCollisionEnter(const Platform::Collision& collision) override;

private:
    bool alreadyTouched = false;
};
