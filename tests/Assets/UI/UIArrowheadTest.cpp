// The arrowhead's two looks: what it hides until given, the inside arrow sized to the canvas
// pixel height, the counters in both looks, the colour on its coloured parts, the medal of a rank, and
// the level-up flash.
#include "Assets/scripts/UI/UIArrowhead.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/Render/Texture.h"
#include "Platform/Tween/TweenSystem.h"
#include "Platform/UI/Canvas.h"

#include <gtest/gtest.h>

using Platform::GameObject;

namespace
{
// Builds a UIArrowhead by hand, with its inside and outside looks, XP bar, flash and medals, and
// checks how the parts react to its setters. The fixture wires up the references and runs one
// frame, so a test body starts with the startup hiding and sizing already applied. Tests then call
// a setter and read the parts straight back through the same references. Only the level-up test
// advances the clock further, because its effect is a tween. GoogleTest makes a new fixture for
// each test, so counters, colours and ranks don't carry over, but the screen size is global and
// has to be put back.
class UIArrowheadTest : public ::testing::Test
{
protected:
    UIArrowheadTest() : world(std::make_unique<Platform::VirtualClock>(0.05))
    {
        // There are two canvas units to a pixel here, so a size worked out from units comes out at
        // twice the one worked out from pixels, and the arrow size test can tell them apart.
        Platform::Screen::SetSize(540, 1260); // 9:21: the canvas is 1080 x 2520
        world.AddSystem<Platform::TweenSystem>();
        // The arrowhead is added before the parts it refers to exist. Its references are filled in
        // inside this construction bracket, so they are complete before the first Tick.
        world.BeginConstruction();
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<Platform::RectTransform>();
        canvas.AddComponent<Platform::Canvas>().SetScaleMode(Platform::Canvas::ScaleMode::Expand);
        root = &Part("Arrowhead", canvas);
        arrowhead = &root->AddComponent<UIArrowhead>();
        UIArrowhead::EditorReferences& r = arrowhead->references;
        GameObject& inside = Part("Inside", *root);
        GameObject& outside = Part("Outside", *root);
        r.InsideScreenObject = Platform::Handle<GameObject>(&inside);
        r.OutsideScreenObject = Platform::Handle<GameObject>(&outside);
        r.InsideArrowImage = Image("InsideArrow", inside);
        r.InsideCounter = Text("InsideCounter", inside);
        r.InsideCounterBackground = Image("InsideCounterBackground", inside);
        r.InsidePlayerName = Text("InsidePlayerName", inside);
        r.InsideRank = Image("InsideRank", inside);
        r.OutsideCounter = Text("OutsideCounter", outside);
        r.OutsideArrowImage = Image("OutsideArrow", outside);
        r.OutsideCounterBackground = Image("OutsideCounterBackground", outside);
        // The bar and the flash hang from the root, not from either look's object, so switching a
        // look off doesn't take them with it.
        GameObject& bar = Part("XpBarParent", *root);
        r.xpBarParent =
            Platform::Handle<Platform::RectTransform>(bar.GetComponent<Platform::RectTransform>());
        r.xpBar = Image("XpBar", bar);
        r.flash = Image("Flash", *root);
        // Order matters: a rank is a zero-based index into this list, so rank 1 gets Silver.
        for (const char* name : {"Gold", "Silver", "Bronze"})
            r.medals.push_back(Platform::Sprite::Create(Platform::Texture::White(), name));
        world.EndConstruction();
        world.Tick();
    }
    // Screen size is static and outlives the fixture; without this, later tests in the same
    // process would run at 540 x 1260.
    ~UIArrowheadTest() override { Platform::Screen::SetSize(540, 960); }

    static GameObject& Part(const char* name, GameObject& parent)
    {
        GameObject& object = GameObject::Create(name, &parent.GetTransform());
        object.AddComponent<Platform::RectTransform>();
        return object;
    }
    static Platform::Handle<Platform::Image> Image(const char* name, GameObject& parent)
    {
        return Platform::Handle<Platform::Image>(&Part(name, parent).AddComponent<Platform::Image>());
    }
    static Platform::Handle<Platform::Text> Text(const char* name, GameObject& parent)
    {
        return Platform::Handle<Platform::Text>(&Part(name, parent).AddComponent<Platform::Text>());
    }
    // Reads the part's own active flag and ignores its parents, so a part can count as shown while
    // the look that holds it is switched off.
    template <class T> static bool Shown(const Platform::Handle<T>& part)
    {
        return part.Get()->GetGameObject().ActiveSelf();
    }

    Platform::World world;
    GameObject* root = nullptr;
    UIArrowhead* arrowhead = nullptr;
};
} // namespace

TEST_F(UIArrowheadTest, NameRankAndCountersStayHiddenUntilGiven)
{
    const UIArrowhead::EditorReferences& r = arrowhead->references;
    EXPECT_FALSE(Shown(r.InsideCounter));
    EXPECT_FALSE(Shown(r.InsideCounterBackground));
    EXPECT_FALSE(Shown(r.InsidePlayerName));
    EXPECT_FALSE(Shown(r.InsideRank));
    EXPECT_FALSE(Shown(r.OutsideCounter));
    EXPECT_FALSE(Shown(r.OutsideCounterBackground));
    EXPECT_TRUE(Shown(r.InsideArrowImage));
    EXPECT_TRUE(Shown(r.OutsideArrowImage));

    arrowhead->SetPlayerName("Rival");
    EXPECT_TRUE(Shown(r.InsidePlayerName));
    EXPECT_EQ(r.InsidePlayerName.Get()->GetText(), "Rival");
    EXPECT_EQ(arrowhead->GetPlayerName(), "Rival");

    arrowhead->SetRank(1);
    EXPECT_TRUE(Shown(r.InsideRank));
    EXPECT_EQ(r.InsideRank.Get()->GetSprite(), r.medals[1]);
    // A rank without a medal is reported and changes nothing.
    Platform::Log::Capture log;
    // Three medals make 0 to 2 the valid ranks; 3 is just past the end and -1 just below the
    // start. The log capture begins after the accepted rank, so the message comes from these two
    // calls.
    arrowhead->SetRank(3);
    arrowhead->SetRank(-1);
    EXPECT_EQ(r.InsideRank.Get()->GetSprite(), r.medals[1]);
    EXPECT_TRUE(log.Contains("medal"));
}

TEST_F(UIArrowheadTest, TheInsideArrowIsSizedToTheCanvasPixelHeight)
{
    // The screen's 1260 pixels, not the canvas's 2520 units.
    const float expected = 0.5f * 1260.f / UIArrowhead::ReferenceHeight;
    const Platform::Vector3 scale = arrowhead->references.InsideArrowImage.Get()->GetTransform().LocalScale();
    EXPECT_NEAR(scale.x, expected, 1e-4f);
    EXPECT_NEAR(scale.y, expected, 1e-4f);
    EXPECT_NEAR(scale.z, expected, 1e-4f);
}

TEST_F(UIArrowheadTest, CountersShowWholeNumbersOrOneDecimalInBothLooks)
{
    const UIArrowhead::EditorReferences& r = arrowhead->references;
    struct Case
    {
        bool whole;
        int32_t count;
        float value;
        const char* text;
    };
    for (const Case& c : {Case{true, 7, 0.f, "7"}, Case{true, -12, 0.f, "-12"}, Case{false, 0, 0.f, "0.0"},
                          Case{false, 0, 2.46f, "2.5"}, Case{false, 0, 10.f, "10.0"}})
    {
        // The argument's type picks the overload: int32_t prints a whole number, float prints one
        // decimal. Folding this into a conditional expression would convert both to float, and 7
        // would show as "7.0".
        if (c.whole)
            arrowhead->SetCounter(c.count);
        else
            arrowhead->SetCounter(c.value);
        EXPECT_EQ(r.InsideCounter.Get()->GetText(), c.text);
        EXPECT_EQ(r.OutsideCounter.Get()->GetText(), c.text);
        EXPECT_TRUE(Shown(r.InsideCounter));
    }
}

TEST_F(UIArrowheadTest, TheColourGoesOnTheArrowsTheNameTheCounterBackgroundAndTheBar)
{
    const UIArrowhead::EditorReferences& r = arrowhead->references;
    const Platform::Color green{0.2f, 0.8f, 0.3f, 1.f};
    arrowhead->SetColor(green);
    // The casts give images and texts one common pointer type, which the braced list needs.
    for (const Platform::Graphic* part :
         {static_cast<const Platform::Graphic*>(r.InsideArrowImage.Get()),
          static_cast<const Platform::Graphic*>(r.InsidePlayerName.Get()),
          static_cast<const Platform::Graphic*>(r.OutsideArrowImage.Get()),
          static_cast<const Platform::Graphic*>(r.OutsideCounterBackground.Get()),
          static_cast<const Platform::Graphic*>(r.xpBar.Get())})
        EXPECT_EQ(part->GetColor(), green) << part->GetGameObject().Name();
    // The two counter backgrounds differ: the outside one takes the colour, the inside one keeps
    // its own, as do the medal and the flash.
    EXPECT_NE(r.InsideRank.Get()->GetColor(), green);
    EXPECT_NE(r.InsideCounterBackground.Get()->GetColor(), green);
    EXPECT_NE(r.flash.Get()->GetColor(), green);
}

TEST_F(UIArrowheadTest, LevelUpFlashesWhiteAndTheBarShrinksBackInHalfASecond)
{
    const UIArrowhead::EditorReferences& r = arrowhead->references;
    arrowhead->SetXpRatio(0.4f);
    EXPECT_EQ(r.xpBar.Get()->FillAmount(), 0.4f);
    // Starts the flash as transparent red, so green, blue and alpha all have to change for the
    // white check below to pass.
    r.flash.Get()->SetColor(Platform::Color{1.f, 0.f, 0.f, 0.f});
    arrowhead->LevellUp();
    // The peak values are set by the call itself, before any frame runs.
    EXPECT_EQ(r.flash.Get()->GetColor(), (Platform::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_EQ(r.xpBarParent.Get()->GetTransform().LocalScale().x, 1.5f);
    // Five frames of 0.05 s make 0.25 s of the 0.5 s, so alpha is near 0.5 and the scale near
    // 1.25, midway from 1.5 to 1. One frame is worth about 0.1 of alpha and 0.05 of scale, so the
    // tolerances allow for being one frame off.
    for (int i = 0; i < 5; ++i) // about half way
        world.Tick();
    EXPECT_NEAR(r.flash.Get()->GetColor().a, 0.5f, 0.11f);
    EXPECT_NEAR(r.xpBarParent.Get()->GetTransform().LocalScale().x, 1.25f, 0.06f);
    // Thirteen frames in all come to 0.65 s, past the end of the tween, so the final values can be
    // compared exactly.
    for (int i = 0; i < 8; ++i)
        world.Tick();
    EXPECT_EQ(r.flash.Get()->GetColor().a, 0.f);
    EXPECT_EQ(r.xpBarParent.Get()->GetTransform().LocalScale(), Platform::Vector3(1.f));
}
