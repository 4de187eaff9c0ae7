#pragma once
// One marker of a step progress bar: plays the animation state of its look ("Todo",
// "Active_Lerp", "Done") on the animator found among its children.
#include "Assets/scripts/UI/ProgressUnitState.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Object.h"

#include <map>
#include <string>

class ProgressUnit : public Platform::Component
{
public:
    Platform::Handle<Platform::Animator> m_Animator;
    std::map<ProgressUnitState, std::string> m_ProgressAnimState;

    void Awake() override;
    void SetStateTo(ProgressUnitState _State);

private:
    // A marker told its look while its hierarchy is still being built has not had its creation
    // step yet: it prepares itself then.
    void Prepare();
};
