/*
 * Builds a fresh world and root canvas for each test, since GoogleTest constructs a new fixture
 * object per test and then calls SetUp. Tests place rectangles with Child, under the canvas or
 * nested by passing an earlier result as the parent.
 */
#pragma once
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Render/Screen.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

// A 540 x 960 screen with one canvas of the portrait reference resolution.
struct UiFixture : ::testing::Test
{
    Platform::World world;
    Platform::GameObject* canvas = nullptr;

    void SetUp() override
    {
        Platform::Screen::SetSize(540, 960);
        canvas = &Platform::GameObject::Create("Canvas");
        canvas->AddComponent<Platform::RectTransform>();
        canvas->AddComponent<Platform::Canvas>();
    }
    // Sets all five layout values explicitly, so the resulting rectangle does not depend on what a
    // new RectTransform starts with.
    Platform::GameObject& Child(const char* name, Platform::GameObject& parent, Platform::Vector2 anchorMin,
                                Platform::Vector2 anchorMax, Platform::Vector2 pivot,
                                Platform::Vector2 position, Platform::Vector2 size)
    {
        Platform::GameObject& o = Platform::GameObject::Create(name, &parent.GetTransform());
        auto& r = o.AddComponent<Platform::RectTransform>();
        r.SetAnchors(anchorMin, anchorMax);
        r.SetPivot(pivot);
        r.SetAnchoredPosition(position);
        r.SetSizeDelta(size);
        return o;
    }
};
