/*
 * Sets the placement to identity, because btTransform's default constructor leaves it
 * uninitialised.
 */
#include "Platform/Physics/ColliderRecord.h"

#include "Platform/Physics/Collider.h"

#include <btBulletCollisionCommon.h>

namespace Platform
{
ColliderRecord::ColliderRecord()
{
    local.setIdentity();
}
ColliderRecord::~ColliderRecord() = default;
} // namespace Platform
