// The collect effect's curves: the key curve, the preset ease when it is not used, played backwards.
#include "Assets/Quenlo/Collectibles/Curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
using Quenlo::Meta::Collectibles::Curve;

// The keys are filled in even when useCurve is false, so those cases show that the preset is
// chosen although keys are there. At 0.25 the keys give 0.8 and in-quad 0.0625, so a mix-up cannot
// pass.
Curve Make(bool useCurve, bool reversed, Platform::Ease preset)
{
    Curve c;
    c.useCurve = useCurve;
    c.reversed = reversed;
    // A key curve unlike every preset: it rises to 0.8 by a quarter of the way, then to 1.
    c.curve = Platform::AnimationCurve{Platform::Keyframe(0.f, 0.f), Platform::Keyframe(0.25f, 0.8f),
                                       Platform::Keyframe(1.f, 1.f)};
    c.curveTypeIndex = static_cast<int32_t>(preset);
    return c;
}

TEST(Curve, TheKeysThePresetAndEitherBackwards)
{
    struct Case
    {
        const char* what;
        bool useCurve, reversed;
        float t, expected;
    };
    // In-quad gives t²; the key curve 0.8 at 0.25.
    const std::vector<Case> cases = {
        {"the keys", true, false, 0.25f, 0.8f},
        {"the keys backwards read at 1 − t", true, true, 0.75f, 0.8f},
        {"the keys backwards start at their end", true, true, 0.f, 1.f},
        {"the preset when the keys are not used", false, false, 0.5f, 0.25f},
        {"the preset backwards", false, true, 0.25f, 0.5625f},
        {"the preset backwards ends at its start", false, true, 1.f, 0.f},
        {"time before the start is the start", false, false, -3.f, 0.f},
        {"time past the end is the end", true, false, 7.f, 1.f},
        {"NaN reads as the start", false, false, std::nanf(""), 0.f},
    };
    // Playing backwards mirrors the time and not the value: the preset at 0.25 is read at 0.75 and
    // gives 0.5625, where turning the value over would give 0.9375. A NaN result would fail too,
    // as it is near nothing.
    for (const Case& c : cases)
        EXPECT_NEAR(Make(c.useCurve, c.reversed, Platform::Ease::InQuad).Evaluate(c.t), c.expected, 1e-5f)
            << c.what;
}

TEST(Curve, EveryPresetIndexRunsFromStartToEnd)
{
    // Only the two ends are checked, because the presets differ in the path they take between
    // them.
    for (int32_t index = 0; index < Platform::EaseCount; ++index)
    {
        const Curve c = Make(false, false, static_cast<Platform::Ease>(index));
        EXPECT_NEAR(c.Evaluate(0.f), 0.f, 1e-5f) << index;
        EXPECT_NEAR(c.Evaluate(1.f), 1.f, 1e-5f) << index;
    }
    // Out-cubic at half way is 1 − 0.5³ = 0.875.
    EXPECT_NEAR(Make(false, false, Platform::Ease::OutCubic).Evaluate(0.5f), 0.875f, 1e-5f)
        << "index 8 is out-cubic";
}

TEST(Curve, AskedForWithoutKeysItFallsBackToItsPresetWithOneLine)
{
    Curve c = Make(true, false, Platform::Ease::InQuad);
    c.curve.Clear();
    std::vector<std::string> lines;
    // Check both reports and repairs: it appends to the lines and turns useCurve off in the curve
    // itself, so Evaluate then takes the in-quad preset, 0.25 at half way.
    c.Check("fx: spread", lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("fx: spread"), std::string::npos) << lines[0];
    EXPECT_FALSE(c.useCurve);
    EXPECT_NEAR(c.Evaluate(0.5f), 0.25f, 1e-5f);

    Curve keyed = Make(true, false, Platform::Ease::InQuad);
    // The same list is passed again, still holding the first line, so a size of 1 means nothing
    // was added.
    keyed.Check("fx: spread", lines);
    EXPECT_EQ(lines.size(), 1u) << "a curve with keys is left alone";
}
} // namespace
