#pragma once
// The track modifiers' templates, for both tracks: the conveyor belt, the spring jumper and the
// bumper track, each with a sandbox stage ("<name>_Player_Hit") hit after a second.
namespace ModifierTemplates
{
/// Registers the templates (Templates) the banks name and their sandbox stages.
void Register();
} // namespace ModifierTemplates
