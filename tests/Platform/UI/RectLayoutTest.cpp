/*
 * Checks how a canvas maps its 1080 x 1920 reference units to screen pixels and how rectangles are
 * placed inside it. Each test sets a screen size or keeps the 540 x 960 one its numbers assume,
 * builds objects through the fixture's Child, then compares ScreenRect (pixels) or Rect (canvas
 * units) with hand-worked values. The y axis points up, with the origin at the lower left. No test
 * here ticks the world, so a rectangle must be current as soon as it is asked for.
 */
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
    // Match 0 follows the width alone and match 1 the height alone: at 1080 x 2400 that is
    // 1080/1080 = 1 against 2400/1920 = 1.25. In between, the two ratios blend geometrically: 540
    // x 1920 gives 0.5 and 1, and sqrt(0.5 * 1) = 0.7071, where a plain average would give 0.75.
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
        // The canvas's own size is the screen divided by the scale, so multiplying back must
        // return the screen width whichever side decided the scale.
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
    // The size is added to the span between the anchors, and the position moves the pivot. For the
    // bottom bar the anchors span 1080 units, so -80 leaves a width of 1000 centred at 540: x
    // 40..1040, or 20..520 pixels. Its pivot is on the lower edge at y 40, so y runs 40..400, or
    // 20..200 pixels.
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
    // The anchors cover the left half of the panel and the size adds nothing. The panel is 200 x
    // 100 pixels around (270, 480), so this child gets x 170..270 and the full height, 430..530.
    GameObject& left = Child("left", panel, {0.f, 0.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    UiRect r = left.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.min.x, 170.f, 1e-3f);
    EXPECT_NEAR(r.max.x, 270.f, 1e-3f);
    EXPECT_NEAR(r.min.y, 430.f, 1e-3f);
    EXPECT_NEAR(r.max.y, 530.f, 1e-3f);
    // Doubling the panel's scale doubles it about its pivot (the screen centre), children too.
    panel.GetTransform().SetLocalScale(Vector3(2.f, 2.f, 1.f));
    // The panel now spans 400 pixels, x 70..470, and its left half is 70..270. The child's right
    // edge stays put because it lies on the panel's pivot line.
    r = left.GetComponent<RectTransform>()->ScreenRect();
    EXPECT_NEAR(r.min.x, 70.f, 1e-3f);
    EXPECT_NEAR(r.max.x, 270.f, 1e-3f);
    EXPECT_NEAR(r.min.y, 380.f, 1e-3f);
    EXPECT_NEAR(r.max.y, 580.f, 1e-3f);
}

TEST_F(UiFixture, OffsetsAndInsetsMoveOneCornerAtATime)
{
    GameObject& o =
        Child("framed", *canvas, {0.2f, 0.75f}, {0.8f, 0.85f}, {0.3f, 0.6f}, {12.f, -7.f}, {50.f, 20.f});
    RectTransform& r = *o.GetComponent<RectTransform>();
    const UiRect before = r.Rect();
    // An offset is the distance from an anchor to the matching corner. Moving the lower-left one
    // has to change size and position together, or the opposite corner would shift too; the uneven
    // pivot (0.3, 0.6) would expose such a slip.
    r.SetOffsetMin(r.OffsetMin() + Vector2(10.f, 5.f));
    UiRect after = r.Rect();
    EXPECT_NEAR(after.min.x, before.min.x + 10.f, 1e-3f);
    EXPECT_NEAR(after.min.y, before.min.y + 5.f, 1e-3f);
    EXPECT_NEAR(after.max.x, before.max.x, 1e-3f);
    EXPECT_NEAR(after.max.y, before.max.y, 1e-3f);
    r.SetOffsetMax(Vector2(-30.f, 4.f));
    after = r.Rect();
    // The canvas is 1080 x 1920 units: the upper-right anchor is at (864, 1632).
    EXPECT_NEAR(after.max.x, 864.f - 30.f, 1e-3f);
    EXPECT_NEAR(after.max.y, 1632.f + 4.f, 1e-3f);
    EXPECT_NEAR(after.min.x, before.min.x + 10.f, 1e-3f);

    // The insets are given in the order left, right, top, bottom. Stretching also replaces the old
    // anchors with the parent's corners, so OffsetMax comes out negative: (-40, -60) is measured
    // inwards from the upper right.
    r.Stretch(UiInsets{20.f, 40.f, 60.f, 80.f});
    after = r.Rect();
    EXPECT_NEAR(after.min.x, 20.f, 1e-3f);
    EXPECT_NEAR(after.max.x, 1080.f - 40.f, 1e-3f);
    EXPECT_NEAR(after.max.y, 1920.f - 60.f, 1e-3f);
    EXPECT_NEAR(after.min.y, 80.f, 1e-3f);
    EXPECT_EQ(r.OffsetMin(), Vector2(20.f, 80.f));
    EXPECT_EQ(r.OffsetMax(), Vector2(-40.f, -60.f));
}

TEST_F(UiFixture, AnExpandingCanvasKeepsAnchoredElementsOnScreenFrom9By16To9By21)
{
    Canvas& c = *canvas->GetComponent<Canvas>();
    c.SetScaleMode(Canvas::ScaleMode::Expand);
    struct Element
    {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, position, size;
    };
    // Laid out for 1080 x 1920.
    const Element elements[] = {
        {"top bar", {0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, 0.f}, {0.f, 220.f}},
        {"corner badge", {1.f, 1.f}, {1.f, 1.f}, {1.f, 1.f}, {-30.f, -30.f}, {150.f, 150.f}},
        {"bottom button", {0.5f, 0.f}, {0.5f, 0.f}, {0.5f, 0.f}, {0.f, 120.f}, {900.f, 220.f}},
        {"centre panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 1700.f}},
        {"left column", {0.f, 0.f}, {0.f, 1.f}, {0.f, 0.5f}, {40.f, 0.f}, {120.f, -400.f}},
    };
    std::vector<GameObject*> objects;
    // The objects are made once and kept for all displays, so only the screen size changes between
    // the checks. The order matters, because the loops below pair objects[i] with elements[i] and
    // take objects[2] as the bottom button.
    for (const Element& e : elements)
        objects.push_back(&Child(e.what, *canvas, e.anchorMin, e.anchorMax, e.pivot, e.position, e.size));
    struct Display
    {
        int w, h;
    };
    const Display displays[] = {{1080, 1920}, {720, 1280}, {1080, 2340}, {1080, 2520}, {1440, 3360}};
    for (const Display& s : displays)
    {
        Screen::SetSize(s.w, s.h);
        // 9:16 or taller: the width decides, so sizes keep their share of the width.
        EXPECT_NEAR(c.ScaleFactor(), static_cast<float>(s.w) / 1080.f, 1e-5f) << s.w << "x" << s.h;
        for (size_t i = 0; i < objects.size(); ++i)
        {
            const UiRect r = objects[i]->GetComponent<RectTransform>()->ScreenRect();
            const char* what = elements[i].what;
            // The small tolerance lets elements lying flush with an edge, such as the top bar,
            // pass despite float rounding.
            EXPECT_GE(r.min.x, -1e-3f) << what << " at " << s.w << "x" << s.h;
            EXPECT_GE(r.min.y, -1e-3f) << what << " at " << s.w << "x" << s.h;
            EXPECT_LE(r.max.x, static_cast<float>(s.w) + 1e-3f) << what << " at " << s.w << "x" << s.h;
            EXPECT_LE(r.max.y, static_cast<float>(s.h) + 1e-3f) << what << " at " << s.w << "x" << s.h;
        }
        const UiRect button = objects[2]->GetComponent<RectTransform>()->ScreenRect();
        EXPECT_NEAR(button.Size().x / static_cast<float>(s.w), 900.f / 1080.f, 1e-4f);
    }
    // Wider than the reference (a tablet), the height decides and the reference still fits.
    Screen::SetSize(1536, 2048);
    EXPECT_NEAR(c.ScaleFactor(), 2048.f / 1920.f, 1e-5f);
    EXPECT_GE(c.Size().x, 1080.f);
}
