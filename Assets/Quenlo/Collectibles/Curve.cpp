/*
 * Turns normalised time into a factor through the key curve or, failing that, the preset ease.
 */
#include "Assets/Quenlo/Collectibles/Curve.h"

#include <algorithm>
#include <cmath>

namespace Quenlo::Meta::Collectibles
{
float Curve::Evaluate(float t) const
{
    t = std::isnan(t) ? 0.f : std::clamp(t, 0.f, 1.f);
    // Flips the time, not the result: 0.25 reads the curve at 0.75.
    if (reversed)
        t = 1.f - t;
    if (useCurve && !curve.Empty())
        return curve.Evaluate(t);
    return Platform::Evaluate(static_cast<Platform::Ease>(curveTypeIndex), t);
}

void Curve::Check(const std::string& path, std::vector<std::string>& errors)
{
    if (!useCurve || !curve.Empty())
        return;
    errors.push_back(path + ": useCurve without keys; the preset ease is used");
    useCurve = false;
}
} // namespace Quenlo::Meta::Collectibles
