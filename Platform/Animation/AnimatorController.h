#pragma once
// The definition of a layered animation state machine: its layers with their states and
// transitions, and its parameters (bools and triggers). Built by the templates and shared by
// every Animator that plays it: do not change it once animators use it.
#include "Platform/Animation/AnimatorLayer.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform
{
class AnimatorController
{
public:
    enum class ParameterType
    {
        Bool,
        Trigger,
    };
    struct Parameter
    {
        std::string name;
        ParameterType type = ParameterType::Bool;
        bool defaultValue = false;
    };

    /// The reference is valid until the next AddLayer.
    AnimatorLayer& AddLayer(std::string name, float weight = 1.f);
    /// Parameter names are unique; a second one of the same name is refused (logged).
    void AddBool(std::string name, bool defaultValue = false);
    void AddTrigger(std::string name);

    int LayerCount() const { return static_cast<int>(m_layers.size()); }
    /// Asserted in range.
    AnimatorLayer& Layer(int index);
    const AnimatorLayer& Layer(int index) const;
    const std::vector<AnimatorLayer>& Layers() const { return m_layers; }

    /// Index of a parameter, -1 when absent.
    int FindParameter(std::string_view name) const;
    const std::vector<Parameter>& Parameters() const { return m_parameters; }

private:
    void AddParameter(std::string name, ParameterType type, bool defaultValue);

    std::vector<AnimatorLayer> m_layers;
    std::vector<Parameter> m_parameters;
};
} // namespace Platform
