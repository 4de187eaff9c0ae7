/*
 * Checks that a vector comes out at length one, or as zero when it is too short to have a usable
 * direction.
 */
#include "Platform/Core/Math.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(MathNormalize, GivesAUnitVectorOrZeroForATinyOne)
{
    struct Case
    {
        Vector3 in, out;
    };
    // The cut-off lies between lengths 9e-6 and 2e-5.
    const Case cases[] = {{{3.f, 0.f, 4.f}, {0.6f, 0.f, 0.8f}},
                          {{0.f, 2e-5f, 0.f}, {0.f, 1.f, 0.f}},
                          {{0.f, 9e-6f, 0.f}, {0.f, 0.f, 0.f}},
                          {{0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}}};
    for (const Case& c : cases)
        EXPECT_LT(glm::length(Math::Normalize(c.in) - c.out), 1e-6f) << c.in.y;
}
