/*
 * Keeps the registry in a function-local static, constructed by the first caller.
 */
#include "Assets/Quenlo/Pattern/FabricFacade.h"

namespace Quenlo::Pattern
{
Fabric& FabricFacade::Instance()
{
    static Fabric fabric;
    return fabric;
}
} // namespace Quenlo::Pattern
