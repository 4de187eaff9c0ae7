/*
 * Removes itself through the Input's own setter, which clears the pointers on both sides.
 */
#include "Platform/Input/PointerOverUiProvider.h"

#include "Platform/Input/Input.h"

namespace Platform
{
PointerOverUiProvider::~PointerOverUiProvider()
{
    if (m_input)
        m_input->SetPointerOverUiProvider(nullptr);
}
} // namespace Platform
