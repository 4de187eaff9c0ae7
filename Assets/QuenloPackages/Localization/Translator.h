#pragma once
// The maker's text localisation: placed on a UI text object, it writes the translation of its
// key into that object's text when the object starts (AtStart) and each time it is enabled
// (AtEnable). Clearing the switches, or disabling the component, leaves the text to others.
#include "Platform/Core/Component.h"

#include <string>
#include <string_view>

namespace QuenloPackages::Localization
{
class Translator : public Platform::Component
{
public:
    std::string Key;
    bool AtStart = true;
    bool AtEnable = true;

    void OnEnable() override;
    void Start() override;

    /// Writes the translation of Key into the Platform::Text on this object (none: nothing).
    void Translate();

    /// The word for `key` in the device language (the game ships English only); the key itself
    /// (logged once per key) when the table has no entry, so a missing word shows rather than an
    /// empty label.
    static std::string Translation(std::string_view key);
};
} // namespace QuenloPackages::Localization
