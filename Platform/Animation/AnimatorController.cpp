/*
 * Builds an animation controller's layers and parameters and looks parameters up by name; both
 * lists only grow here, so an index stays good once handed out.
 */
#include "Platform/Animation/AnimatorController.h"

#include "Platform/Core/Check.h"
#include "Platform/Core/Log.h"

namespace Platform
{
AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight)
{
    m_layers.emplace_back(std::move(name), weight);
    return m_layers.back();
}

void AnimatorController::AddParameter(std::string name, ParameterType type, bool defaultValue)
{
    // The first registration wins: a bool added under a trigger's name leaves the trigger's type
    // and default as they were. The check has to run before the name is moved from below.
    if (FindParameter(name) >= 0)
    {
        Log::Warning("Animator controller: parameter " + name + " already exists");
        return;
    }
    m_parameters.push_back({std::move(name), type, defaultValue});
}

void AnimatorController::AddBool(std::string name, bool defaultValue)
{
    AddParameter(std::move(name), ParameterType::Bool, defaultValue);
}

void AnimatorController::AddTrigger(std::string name)
{
    AddParameter(std::move(name), ParameterType::Trigger, false);
}

AnimatorLayer& AnimatorController::Layer(int index)
{
    // Static, so a reference to it stays valid after the call returns.
    static AnimatorLayer none{"none"};
    PLATFORM_ASSERT(index >= 0 && index < LayerCount(), none);
    return m_layers[static_cast<size_t>(index)];
}

const AnimatorLayer& AnimatorController::Layer(int index) const
{
    static const AnimatorLayer none{"none"};
    PLATFORM_ASSERT(index >= 0 && index < LayerCount(), none);
    return m_layers[static_cast<size_t>(index)];
}

int AnimatorController::FindParameter(std::string_view name) const
{
    for (size_t i = 0; i < m_parameters.size(); ++i)
        if (m_parameters[i].name == name)
            return static_cast<int>(i);
    return -1;
}
} // namespace Platform
