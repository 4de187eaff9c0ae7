#pragma once
// The runner behind a solid contact: the one whose body the other collider belongs to.
#include "Platform/Physics/Collision.h"

class Racer;

namespace RacerContact
{
/// The Racer on the other side's body object (or, for a collider without body, its own object);
/// nullptr when that object carries none.
Racer* RacerOf(const Platform::Collision& collision);
} // namespace RacerContact
