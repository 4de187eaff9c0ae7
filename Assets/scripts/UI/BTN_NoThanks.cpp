/*
 * Handles the click without passing it on to the base handler.
 */
#include "Assets/scripts/UI/BTN_NoThanks.h"

#include "Platform/Core/Log.h"

void BTN_NoThanks::OnPointerClick(const Platform::PointerEventData&)
{
    Platform::Log::Info("Click on NoThanks");
}
