#include "Assets/QuenloPackages/Localization/Translator.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Text.h"

#include <gtest/gtest.h>

#include <string>

using Platform::GameObject;
using QuenloPackages::Localization::Translator;

namespace
{
// A label built inactive with its translator, so the switches are set before it first shows.
struct Label
{
    Label(bool atStart, bool atEnable, bool enabled = true)
    {
        // The object member already exists here, because its initialiser runs before this body.
        // While it is inactive, adding the components triggers neither an enable nor a start, so
        // key and switches are in place for the first one.
        object.SetActive(false);
        text = &object.AddComponent<Platform::Text>();
        text->SetText("authored");
        translator = &object.AddComponent<Translator>();
        translator->Key = "Generic.Level";
        translator->AtStart = atStart;
        translator->AtEnable = atEnable;
        translator->SetEnabled(enabled);
    }
    GameObject& object = GameObject::Create("Label");
    Platform::Text* text = nullptr;
    Translator* translator = nullptr;
};
} // namespace

TEST(Translator, WritesItsKeysWordAtStartAndOnEveryEnableAsItsSwitchesSay)
{
    struct Case
    {
        bool atStart;
        bool atEnable;
        bool enabled;
        const char* onEnable;      // after the object is activated
        const char* afterStart;    // after its first frame
        const char* afterReenable; // text overwritten, then the component disabled and enabled again
    };
    // Traced for the third row: activation writes "Level", the test puts "authored" back, the
    // first frame leaves it alone as AtStart is off, and the re-enable turns "changed" into
    // "Level".
    const Case cases[] = {
        {true, true, true, "Level", "Level", "Level"},
        {true, false, true, "authored", "Level", "changed"},
        {false, true, true, "Level", "authored", "Level"},
        {false, false, true, "authored", "authored", "changed"},
        {true, true, false, "authored", "authored", "Level"}, // disabled: nothing until enabled
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.atStart) + std::to_string(c.atEnable) + std::to_string(c.enabled));
        Platform::World world;
        Label label(c.atStart, c.atEnable, c.enabled);
        label.object.SetActive(true);
        EXPECT_EQ(label.text->GetText(), c.onEnable);
        // Puts the old text back, so that a "Level" seen after the tick must come from the start
        // and not from the enable.
        label.text->SetText("authored");
        world.Tick();
        EXPECT_EQ(label.text->GetText(), c.afterStart);
        label.text->SetText("changed");
        // For the row that begins disabled this changes nothing, and the next line is the
        // component's very first enable.
        label.translator->SetEnabled(false);
        label.translator->SetEnabled(true);
        EXPECT_EQ(label.text->GetText(), c.afterReenable);
    }
}

TEST(Translator, AnUnknownKeyShowsTheKeyAndIsReportedOnce)
{
    EXPECT_EQ(Translator::Translation("Generic.Level"), "Level");
    // A key of its own on each run: the report is once per process, and a repeated run is the
    // same process.
    static int run = 0;
    const std::string key = "Test.NoSuchWord" + std::to_string(++run);
    Platform::Log::Capture log;
    EXPECT_EQ(Translator::Translation(key), key);
    EXPECT_EQ(Translator::Translation(key), key);
    EXPECT_EQ(log.Count(key), 1u);
}

TEST(Translator, WithoutATextOnItsObjectItWritesNothing)
{
    Platform::World world;
    GameObject& parent = GameObject::Create("Parent");
    // The parent's text is a decoy: the translator must not search upwards when its own object has
    // none. The tick lets the start pass as well.
    Platform::Text& elsewhere = parent.AddComponent<Platform::Text>();
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    child.AddComponent<Translator>().Key = "Generic.Level";
    world.Tick();
    EXPECT_EQ(elsewhere.GetText(), "");
}
