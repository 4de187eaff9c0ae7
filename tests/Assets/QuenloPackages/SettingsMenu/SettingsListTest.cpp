// The settings list and its rows: the list's height for its rows, hung from its parent's top;
// a row hiding itself when none of its controls is active; a control without a row part.
#include "Assets/QuenloPackages/SettingsMenu/Scripts/SettingsList.h"
#include "Assets/Content/SettingsContent.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ButtonHandler.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListElement.h"
#include "Assets/QuenloPackages/SettingsMenu/Scripts/ListSubElement.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/World.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

using namespace QuenloPackages::Tech::SettingsMenu;
using Platform::GameObject;
using Platform::Vector2;

namespace
{
// A control that only clicks; its activity is set by the test.
class PlainControl : public ButtonHandler
{
public:
    // Refresh() copies this into the activity flag, so a new value has no effect until the next
    // refresh.
    bool startsActive = true;
    void Refresh() override { SetIsActive(startsActive); }
    void OnButtonClicked() override {}
};

// Root object for the trees below. It is created in the world that the calling test has already
// set up, so a Platform::World must exist first.
GameObject& Canvas()
{
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Platform::RectTransform>();
    canvas.AddComponent<Platform::Canvas>();
    return canvas;
}

// A row with one control per entry, each in its own row part.
GameObject& Row(GameObject& parent, std::initializer_list<bool> controlsActive)
{
    // Callers that need controlsActive to count build the row between BeginConstruction and
    // EndConstruction. startsActive is assigned after AddComponent has returned, and outside such
    // a bracket the control has already refreshed by then, with its default of true.
    GameObject& row = GameObject::Create("Row", &parent.GetTransform());
    row.AddComponent<Platform::RectTransform>();
    for (bool active : controlsActive)
    {
        GameObject& part = GameObject::Create("Part", &row.GetTransform());
        part.AddComponent<ListSubElement>();
        GameObject& control = GameObject::Create("Control", &part.GetTransform());
        control.AddComponent<Platform::Button>();
        control.AddComponent<PlainControl>().startsActive = active;
    }
    // Added last, when the parts and their controls already hang below the row. An empty
    // controlsActive gives a row with no parts at all.
    row.AddComponent<ListElement>();
    return row;
}
} // namespace

TEST(SettingsList, IsAsTallAsItsRowsNeedAndHangsFromItsParentsTop)
{
    // Zero rows is the lower edge: the list still gets 110 units. One row gives 10 + 220 = 230,
    // four give 40 + 550 = 590, five give 50 + 660 = 710.
    for (int rows : {0, 1, 4, 5})
    {
        SCOPED_TRACE(rows);
        Platform::World world;
        world.BeginConstruction();
        GameObject& window = GameObject::Create("Window", &Canvas().GetTransform());
        window.AddComponent<Platform::RectTransform>().SetSizeDelta(Vector2(900.f, 1000.f));
        GameObject& list = GameObject::Create("List", &window.GetTransform());
        auto& rect = list.AddComponent<Platform::RectTransform>();
        // The authored height of 40 matches none of the expected heights, so a list that failed to
        // resize itself would show. The width of 800 has to survive unchanged.
        rect.SetSizeDelta(Vector2(800.f, 40.f));
        for (int i = 0; i < rows; ++i)
            Row(list, {true});
        if (rows > 0)
            list.GetTransform().GetChild(0)->GetGameObject().SetActive(false); // inactive rows count too
        // The list part joins after its rows, and its result is read once EndConstruction has run.
        list.AddComponent<SettingsList>();
        world.EndConstruction();

        // Written out with plain numbers rather than the list's own constants, so a changed
        // constant in SettingsList fails here.
        const float height = 10.f * rows + 110.f * (rows + 1);
        EXPECT_EQ(SettingsList::HeightFor(rows), height);
        EXPECT_EQ(rect.SizeDelta(), Vector2(800.f, height));
        // With both vertical anchors at 1 the anchors span no height, so the size delta's y is the
        // list's full height and not an offset from the window's.
        EXPECT_EQ(rect.AnchorMin().y, 1.f);
        EXPECT_EQ(rect.AnchorMax().y, 1.f);
        // The same layout worked out in a window of 900 by 1000 whose y grows upwards: the top
        // edge stays at 1000 whatever the row count, and four rows reach down to 1000 - 590 = 410.
        const Platform::UiRect inWindow = rect.RectIn({Vector2(0.f), Vector2(900.f, 1000.f)});
        EXPECT_FLOAT_EQ(inWindow.max.y, 1000.f);
        EXPECT_FLOAT_EQ(inWindow.Size().y, height);
    }
}

TEST(SettingsList, TheAuthoredPopUpListsItsFourRowsIn590Units)
{
    Platform::World world;
    // The registry is shared by the whole process, so it is emptied before the content registers
    // itself and again at the end, to keep entries from crossing between tests.
    Platform::AssetRegistry::Clear();
    GameContent::SettingsContent::Register();
    GameContent::SettingsContent::RegisterAssets();
    GameObject* canvas = Platform::Templates::Instantiate(GameContent::SettingsContent::CanvasTemplate);
    ASSERT_NE(canvas, nullptr);
    SettingsList* list = canvas->GetComponentInChildren<SettingsList>(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->m_ListElements.size(), 4u);
    // Four rows by the formula of the test above: 10 * 4 + 110 * 5 = 590. A row added to the
    // authored template changes both this number and the count.
    EXPECT_EQ(list->m_RectTransform.Get()->SizeDelta().y, 590.f);
    for (const auto& row : list->m_ListElements)
        EXPECT_EQ(row.Get()->GetGameObject().GetComponent<Platform::RectTransform>()->SizeDelta().y,
                  SettingsList::RowHeight);
    Platform::AssetRegistry::Clear();
}

TEST(ListElement, HidesItselfAtEnableWhenNoneOfItsControlsIsActive)
{
    struct Case
    {
        const char* name;
        // One entry per control. An empty list is a case of its own: a row with nothing to show
        // hides just like one whose controls are all inactive.
        std::initializer_list<bool> controls;
        bool shown;
    };
    const Case cases[] = {
        {"all inactive", {false, false}, false},
        {"one active", {false, true}, true},
        {"no control", {}, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Platform::World world;
        GameObject& list = Canvas();
        // The bracket holds back the controls' first refresh until Row() has set each
        // startsActive.
        world.BeginConstruction();
        GameObject& row = Row(list, c.controls);
        world.EndConstruction();
        // Controls refresh after the row at creation; the row judges them at its next enable.
        row.SetActive(false);
        // The row may switch itself off again while this call enables it, so ActiveSelf can be
        // false straight after SetActive(true).
        row.SetActive(true);
        EXPECT_EQ(row.ActiveSelf(), c.shown);
    }
}

TEST(SettingsHandler, WithoutARowPartKeepsTheFlagAndWarnsAtEachWrite)
{
    Platform::World world;
    // The capture starts before the control is added, because adding it to an active object
    // outside a construction bracket refreshes it at once and gives the first warning.
    Platform::Log::Capture log;
    GameObject& object = GameObject::Create("Lonely");
    object.AddComponent<Platform::Button>();
    auto& control = object.AddComponent<PlainControl>();
    EXPECT_EQ(log.Count(SettingsHandler::NoSubElementWarning), 1u); // the enable's refresh
    // The write still reaches the flag, but with no row part there is nothing to hide, so the
    // object itself stays active. The warning is repeated at this second write, not given just
    // once.
    control.SetIsActive(false);
    EXPECT_FALSE(control.IsActive());
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(log.Count(SettingsHandler::NoSubElementWarning), 2u);
}
