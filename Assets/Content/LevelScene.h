#pragma once
// The main scene's level part: the race camera with its light, and the game master's level
// templates and scene values.
class Master;

namespace LevelScene
{
/// The race camera (tagged "MainCamera") and the sun. Built before the game master so the camera
/// knows its runner when the first GameInit places it.
void BuildCamera();

/// The master's banks, floor and platform variants, finish line, bonus stretch pieces and values.
void Configure(Master& master);

/// Registers the level's templates (obstacles, middle walls, level pieces); safe to call again.
void RegisterTemplates();
} // namespace LevelScene
