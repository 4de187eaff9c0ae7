#pragma once
// Text for 32-bit floats in saved and printed data.
#include <string>

namespace Platform::FloatText
{
/// The shortest decimal text ("0.6", "1", "1e+10") that reads back as exactly `value`
/// ("nan", "inf" and "-inf" for the non-finite values).
std::string Shortest(float value);
} // namespace Platform::FloatText
