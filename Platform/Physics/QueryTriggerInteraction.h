#pragma once
// Whether a physics query sees trigger colliders.
namespace Platform
{
enum class QueryTriggerInteraction
{
    Collide, // triggers are hit like solid colliders
    Ignore,  // triggers are passed through
};
} // namespace Platform
