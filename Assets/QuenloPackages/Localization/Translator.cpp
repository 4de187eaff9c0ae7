/*
 * Looks words up in a fixed table and writes them to the text on the same object. OnEnable and
 * Start lead to the same Translate, which rereads Key each time, so a changed key shows at the
 * next call.
 */
#include "Assets/QuenloPackages/Localization/Translator.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/UI/Text.h"

#include <set>

namespace QuenloPackages::Localization
{
namespace
{
// The views point at string literals, which live as long as the program, so the table owns no
// memory.
struct Entry
{
    std::string_view key;
    std::string_view word;
};

// English is the only table the game ships.
constexpr Entry English[] = {
    {"Generic.Level", "Level"},
};
} // namespace

void Translator::OnEnable()
{
    if (AtEnable)
        Translate();
}

void Translator::Start()
{
    if (AtStart)
        Translate();
}

void Translator::Translate()
{
    if (Platform::Text* text = GetGameObject().GetComponent<Platform::Text>())
        text->SetText(Translation(Key));
}

std::string Translator::Translation(std::string_view key)
{
    for (const Entry& entry : English)
        if (entry.key == key)
            return std::string(entry.word);
    // Shared by all translators and kept for the whole run. insert returns true in `second` just
    // the first time, so a key missing on ten labels is logged once.
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(std::string(key)).second)
        Platform::Log::Warning("Translator: no word for the key \"" + std::string(key) + "\"");
    return std::string(key);
}
} // namespace QuenloPackages::Localization
