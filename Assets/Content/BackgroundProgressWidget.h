#pragma once
// The reward screen's background progress: on a shaded band under the reward card, the current
// scenery's icon, the step bar of the levels shown with it, and the next scenery's icon.
namespace Platform
{
class GameObject;
}

namespace BackgroundProgressWidget
{
/// Builds the widget under `screen`; the background manager must exist already.
void Build(Platform::GameObject& screen);
} // namespace BackgroundProgressWidget
