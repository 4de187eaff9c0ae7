#include "UiFixture.h"

using namespace Platform;

TEST_F(UiFixture, CanvasScalesTheReferenceResolutionOntoTheScreen)
{
    Canvas& c = *canvas->GetComponent<Canvas>();
    struct Case
    {
        int w, h;
        float match, scale;
    };
    const Case cases[] = {{540, 960, 0.5f, 0.5f},
                          {1080, 1920, 0.f, 1.f},
                          {1080, 2400, 0.f, 1.f},
                          {1080, 2400, 1.f, 1.25f},
                          {540, 1920, 0.5f, 0.70710678f}};
    for (const Case& k : cases)
    {
        Screen::SetSize(k.w, k.h);
        c.SetMatchWidthOrHeight(k.match);
        EXPECT_NEAR(c.ScaleFactor(), k.scale, 1e-5f) << k.w << "x" << k.h << " match " << k.match;
        EXPECT_NEAR(c.Size().x * c.ScaleFactor(), static_cast<float>(k.w), 1e-2f);
    }
}

TEST_F(UiFixture, AnchorsPivotSizeAndPositionPlaceTheRectangle)
{
    struct Case
    {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        UiRect expected; // screen pixels at scale 0.5
    };
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {200.f, 100.f},
         {{220, 455}, {320, 505}}},
        {"bottom bar",
         {0.f, 0.f},
         {1.f, 0.f},
         {0.5f, 0.f},
         {0.f, 40.f},
         {-80.f, 360.f},
         {{20, 20}, {520, 200}}},
        {"top-right corner",
         {1.f, 1.f},
         {1.f, 1.f},
         {1.f, 1.f},
         {-40.f, -40.f},
         {160.f, 160.f},
         {{440, 860}, {520, 940}}},
        {"stretched", {0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {0.f, 0.f}, {{0, 0}, {540, 960}}},
    };
    for (const Case& k : cases)
    {
        GameObject& o = Child(k.what, *canvas, k.anchorMin, k.anchorMax, k.pivot, k.position, k.size);
        const UiRect r = o.GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(r.min.x, k.expected.min.x, 1e-3f) << k.what;
        EXPECT_NEAR(r.min.y, k.expected.min.y, 1e-3f) << k.what;
        EXPECT_NEAR(r.max.x, k.expected.max.x, 1e-3f) << k.what;
        EXPECT_NEAR(r.max.y, k.expected.max.y, 1e-3f) << k.what;
    }
}

TEST_F(UiFixture, ChildrenLayOutInsideTheirScaledParent)
{
    GameObject& panel =
        Child("panel", *canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});
    GameObject& left = Child("left", panel, {0.f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    UiRect r = left.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.min.x, 170.f, 1e-3f);
    EXPECT_NEAR(r.max.x, 270.f, 1e-3f);
    EXPECT_NEAR(r.min.y, 430.f, 1e-3f);
    EXPECT_NEAR(r.max.y, 530.f, 1e-3f);
    // Doubling the panel's scale doubles it about its pivot (the screen centre), children too.
    panel.GetTransform().SetLocalScale(Vector3(2.f, 2.f, 1.f));
    r = left.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.min.x, 70.f, 1e-3f);
    EXPECT_NEAR(r.max.x, 270.f, 1e-3f);
    EXPECT_NEAR(r.min.y, 380.f, 1e-3f);
    EXPECT_NEAR(r.max.y, 580.f, 1e-3f);
}
