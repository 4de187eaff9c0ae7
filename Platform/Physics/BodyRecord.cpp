/*
 * Defines these members where the Bullet types held by unique_ptr are complete and can be deleted.
 */
#include "Platform/Physics/BodyRecord.h"

#include "Platform/Physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

namespace Platform
{
BodyRecord::BodyRecord() = default;
BodyRecord::~BodyRecord() = default;
} // namespace Platform
