#pragma once
// The crown the race manager keeps over the leading racer: a gold band with points and red gems,
// large enough to read from the race camera.
namespace CrownTemplate
{
inline constexpr const char* Crown = "Crown";

/// Registers the crown template (Templates); `racer --sandbox Crown` shows it.
void Register();
} // namespace CrownTemplate
