#pragma once
// What the window shows while the preload scene waits for the publisher SDK (up to 5 s): the
// game's name on its background colour, so the first frames are not black.
namespace LoadingFrame
{
/// Adds the camera and the name to the scene being built; both go with it when "main" loads.
void Build();
} // namespace LoadingFrame
