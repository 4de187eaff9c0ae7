// Toasts: a fade in and out of about 0.1 s around the stay, all in real time, several at once on
// one canvas, and nothing but the error when the look asset is missing.
#include "Assets/QuenloPackages/Tech/UI/ToastManager.h"
#include "Assets/Content/ToastContent.h"
#include "Platform/Core/AssetRegistry.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Time.h"
#include "Platform/Core/World.h"
#include "Platform/UI/RectTransform.h"

#include <gtest/gtest.h>

using QuenloPackages::Tech::UI::Toast;
using QuenloPackages::Tech::UI::ToastManager;

namespace
{
class ToastTest : public ::testing::Test
{
protected:
    // The virtual clock steps a sixtieth of a second per tick, so the times below are reached in a
    // fixed number of frames, independent of the machine's speed.
    ToastTest() : world(std::make_unique<Platform::VirtualClock>(1.0 / 60.0))
    {
        Platform::AssetRegistry::Clear();
        GameContent::ToastContent::RegisterAssets();
        // A paused game: toasts must go on regardless.
        Platform::Time::SetTimeScale(0.f);
        // Ticked after the time scale is zero, so that this first frame adds no game time either;
        // the first test expects it to be exactly 0.0 at its end.
        world.Tick();
    }
    // Runs before the world member is destroyed, so the shared registry is emptied while the world
    // still exists.
    ~ToastTest() override { Platform::AssetRegistry::Clear(); }

    /// Runs frames until `seconds` of real time have passed since the toast was asked for.
    void RunUntil(double seconds)
    {
        // The target counts from start and not from the previous call, so a test sets start first
        // and passes rising times. The small tolerance absorbs rounding in the summed frame times:
        // 0.05 s is three frames, and without it a sum just below the target could cost a fourth.
        while (world.GetTime().realtimeSinceStartup < start + seconds - 1e-9)
            world.Tick();
    }
    float Alpha(const Platform::Handle<Toast>& toast) const
    {
        // A toast that is gone gives -1, outside the range of an alpha, so the comparisons fail
        // cleanly instead of reading through a null pointer.
        return toast.Get() ? toast.Get()->m_CanvasGroup.Get()->Alpha() : -1.f;
    }

    Platform::World world;
    double start = 0.0;
};
} // namespace

TEST_F(ToastTest, FadesInStaysAndFadesOutInRealTimeThenRemovesItself)
{
    start = world.GetTime().realtimeSinceStartup;
    Toast* made = ToastManager::NewToast("Not ready yet");
    ASSERT_NE(made, nullptr);
    // The toast destroys itself later in the test. The handle then gives null, whereas the raw
    // pointer would dangle, so made is used just while the toast is known to live.
    const Platform::Handle<Toast> toast(made);
    int hidden = 0;
    made->OnToastHide.Add(Platform::Delegate<>::Entry(&hidden, [&] { ++hidden; }));
    EXPECT_EQ(made->GetGameObject().Name(), "Toast | Not ready yet");
    EXPECT_EQ(made->Message(), "Not ready yet");
    const Platform::GameObject& canvas = made->GetTransform().Parent()->GetGameObject();
    EXPECT_EQ(canvas.Name(), "ToastCanvas");
    EXPECT_EQ(canvas.Layer(), 5);
    EXPECT_EQ(canvas.GetComponent<Platform::Canvas>()->SortingOrder(), 20);
    const Platform::RectTransform* box = made->GetGameObject().GetComponent<Platform::RectTransform>();
    // With a size delta of zero the box is exactly the area between its anchors: 60 % of the
    // canvas width and 10 % of its height, at any resolution.
    EXPECT_EQ(box->AnchorMin(), Platform::Vector2(0.2f, 0.75f));
    EXPECT_EQ(box->AnchorMax(), Platform::Vector2(0.8f, 0.85f));
    EXPECT_EQ(box->SizeDelta(), Platform::Vector2(0.f));

    // Three frames in, about halfway through the fade. The bounds are loose, so the exact curve
    // and its first frame are left open.
    RunUntil(0.05);
    EXPECT_GT(Alpha(toast), 0.2f);
    EXPECT_LT(Alpha(toast), 1.f);
    RunUntil(0.12);
    EXPECT_EQ(Alpha(toast), 1.f);
    RunUntil(0.58); // the 0.5 s stay after the fade in
    EXPECT_EQ(Alpha(toast), 1.f);
    // Stops after 40 frames, at about 0.667 s. The fade in and the stay take about 0.6 s together,
    // so this falls inside the fade out, and the hide callback must not have run yet.
    RunUntil(0.66);
    EXPECT_GT(Alpha(toast), 0.f);
    EXPECT_LT(Alpha(toast), 1.f);
    EXPECT_EQ(hidden, 0);
    // Leaves about 0.1 s beyond the expected end near 0.7 s. By then the toast is destroyed, off
    // the manager's list, and has announced its hiding exactly once.
    RunUntil(0.8);
    EXPECT_EQ(toast.Get(), nullptr);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(ToastManager::Toasts().empty());
    EXPECT_EQ(world.GetTime().time, 0.0); // game time stood still all along
}

TEST_F(ToastTest, SeveralToastsStackOnOneCanvasAndLeaveInTurn)
{
    start = world.GetTime().realtimeSinceStartup;
    const Platform::Handle<Toast> first(ToastManager::NewToast("first"));
    RunUntil(0.3);
    // An empty message is accepted and still makes a toast; its object name is then just the
    // prefix.
    const Platform::Handle<Toast> second(ToastManager::NewToast(""));
    ASSERT_TRUE(first.Get() && second.Get());
    EXPECT_EQ(second.Get()->GetGameObject().Name(), "Toast | ");
    // Compares addresses, so two canvases that merely share a name would not pass.
    EXPECT_EQ(&first.Get()->GetTransform().Parent()->GetGameObject(),
              &second.Get()->GetTransform().Parent()->GetGameObject());
    EXPECT_EQ(ToastManager::Toasts().size(), 2u);
    EXPECT_EQ(Alpha(first), 1.f);

    // The first toast ends near 0.7 s. The second, asked for at 0.3 s, runs until about 1.0 s, so
    // at 0.8 s it is alone, and by 1.1 s none is left.
    RunUntil(0.8);
    EXPECT_EQ(first.Get(), nullptr);
    ASSERT_EQ(ToastManager::Toasts().size(), 1u);
    EXPECT_EQ(ToastManager::Toasts().front(), second);
    RunUntil(1.1);
    EXPECT_TRUE(ToastManager::Toasts().empty());
}

TEST_F(ToastTest, WithoutTheLookAssetEachRequestLogsAndShowsNothing)
{
    // Takes away the look asset that the fixture has just registered.
    Platform::AssetRegistry::Clear();
    Platform::Log::Capture log;
    EXPECT_EQ(ToastManager::NewToast("first"), nullptr);
    // One request may log the error more than once, so the first count serves as the unit: the
    // second request must add the same number again, which shows that the error is not muted after
    // its first appearance.
    const size_t once = log.Count(ToastManager::MissingDataError);
    EXPECT_GE(once, 1u);
    EXPECT_EQ(ToastManager::NewToast("second"), nullptr);
    EXPECT_EQ(log.Count(ToastManager::MissingDataError), 2 * once);
    // The request fails before it leaves anything behind, not even an empty canvas.
    EXPECT_EQ(world.Find("ToastCanvas"), nullptr);
    EXPECT_TRUE(ToastManager::Toasts().empty());
    // Made a std::string so that the characters are compared and not two pointers.
    EXPECT_EQ(std::string(ToastManager::MissingDataError),
              "ToastData is missing, generate a new one here : QuenloPackages/ToastManager/CreateToastData");
}
