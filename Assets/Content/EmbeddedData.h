#pragma once
// The authored data files (Assets/Data) built into the program; the build generates the body.
namespace GameContent
{
/// Registers every built-in data file with Platform::DataFiles under its path below Assets.
void RegisterEmbeddedData();
} // namespace GameContent
