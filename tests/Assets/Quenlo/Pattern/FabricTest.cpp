// The registry: the order patches register in, waiting for view models, focus, disposal, and
// views that bind once the data layer is ready.
#include "Assets/Quenlo/Pattern/Fabric.h"
#include "Assets/BuiltInContent.h"
#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Assets/Quenlo/Pattern/FabricTailor.h"
#include "Assets/Quenlo/Pattern/View.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
using namespace Quenlo::Pattern;
using Log = std::vector<std::string>;

// A view model that is ready at once, or only when told (`lateReady`).
template <int N> class Model final : public ViewModel
{
public:
    Model(Log& log, bool lateReady = false) : m_log(log), m_lateReady(lateReady) {}
    void MakeReady() { OnInitializationComplete(); }

protected:
    // Logs first and completes afterwards, so a service made ready by the completion appears in
    // the log after this entry. With lateReady set, the model stays incomplete until MakeReady is
    // called.
    void InitializeViewModel() override
    {
        m_log.push_back("M" + std::to_string(N) + ".init");
        if (!m_lateReady)
            OnInitializationComplete();
    }
    void DisposeManaged() override { m_log.push_back("M" + std::to_string(N) + ".dispose"); }
    void DisposeUnmanaged() override {}

private:
    // Not owned. Disposal still writes to it, so the tests declare the log before the fabric and
    // it is destroyed later.
    Log& m_log;
    bool m_lateReady;
};

// A service waiting for Model<N>.
template <int N> class Waiting final : public Service
{
public:
    explicit Waiting(Log& log) : m_log(log) {}
    // Null until the wait below finds the model.
    Model<N>* model = nullptr;
    int updates = 0;
    // One entry per call with its argument, so a repeated pause would show up as a second true.
    std::vector<bool> pauses;
    void Update() override { ++updates; }

protected:
    void OnInitialize(FabricRetailer& retailer) override
    {
        m_log.push_back("S" + std::to_string(N) + ".init");
        // Only registers the wait. OnInitializationComplete follows once the model is registered
        // and ready, which may be during the same attach, in a later patch, or never.
        WaitViewModel(retailer, model);
    }
    void OnInitializationComplete() override { m_log.push_back("S" + std::to_string(N) + ".ready"); }
    void Paused(bool isPause) override { pauses.push_back(isPause); }
    void DisposeManaged() override { m_log.push_back("S" + std::to_string(N) + ".dispose"); }
    void DisposeUnmanaged() override {}

private:
    Log& m_log;
};

// Hands over objects the test has already made. Since they are shared pointers, the test can keep
// one and watch it while the fabric uses the same instance.
class TestPatch : public FabricPatch
{
public:
    TestPatch(std::vector<std::shared_ptr<ViewModel>> models, std::vector<std::shared_ptr<Service>> list)
        : m_models(std::move(models)), m_services(std::move(list))
    {
    }

protected:
    // Copies the pointers, not the objects, into the collections inherited from the patch.
    void FillCollections() override
    {
        viewModels = m_models;
        services = m_services;
    }

private:
    std::vector<std::shared_ptr<ViewModel>> m_models;
    std::vector<std::shared_ptr<Service>> m_services;
};

std::unique_ptr<TestPatch> PatchOf(std::vector<std::shared_ptr<ViewModel>> models,
                                   std::vector<std::shared_ptr<Service>> list = {})
{
    return FabricPatch::Create<TestPatch>(std::move(models), std::move(list));
}

// The first patch brings Model<1> and a service that needs Model<2>, so one awaited model remains.
// Attaching the second patch registers Model<2>, and the service completes within that call, right
// after M2.init.
TEST(Fabric, ViewModelsBeforeServicesAndAServiceWaitsForALaterPatch)
{
    Log log;
    Fabric fabric;
    auto service = std::make_shared<Waiting<2>>(log);
    fabric.AttachPatch(PatchOf({std::make_shared<Model<1>>(log)}, {service}));
    EXPECT_EQ(service->AwaitedViewModelCount(), 1);
    fabric.AttachPatch(PatchOf({std::make_shared<Model<2>>(log)}));
    EXPECT_EQ(log, (Log{"M1.init", "S2.init", "M2.init", "S2.ready"}));
    EXPECT_EQ(service->model, fabric.retailer.GetViewModel<Model<2>>());

    // A second model of the same exact type is not registered, nor initialised.
    fabric.AttachPatch(PatchOf({std::make_shared<Model<1>>(log)}));
    // Two and not three. The log still having four entries shows that the rejected model never ran
    // its initialisation.
    EXPECT_EQ(fabric.retailer.viewModels.size(), 2u);
    EXPECT_EQ(log.size(), 4u);
}

TEST(Fabric, AServiceCompletesWhenItsModelBecomesReadyOnce)
{
    Log log;
    Fabric fabric;
    auto model = std::make_shared<Model<1>>(log, true);
    auto service = std::make_shared<Waiting<1>>(log);
    fabric.AttachPatch(PatchOf({model}, {service}));
    EXPECT_EQ(log, (Log{"M1.init", "S1.init"}));
    // The first call completes the waiting service. The second must have no effect: the service no
    // longer waits, and a second S1.ready would fail the comparison.
    model->MakeReady();
    model->MakeReady();
    EXPECT_EQ(log, (Log{"M1.init", "S1.init", "S1.ready"}));
    EXPECT_EQ(service->AwaitedViewModelCount(), 0);
}

// Only the first loss of focus pauses, so each service records true, then false. Of the three
// updates the middle one falls in the pause and is skipped, which leaves 2.
TEST(Fabric, LosingFocusPausesEveryServiceOnceAndOnlyRunningOnesUpdate)
{
    Log log;
    Fabric fabric;
    auto first = std::make_shared<Waiting<1>>(log);
    auto second = std::make_shared<Waiting<2>>(log);
    fabric.AttachPatch(
        PatchOf({std::make_shared<Model<1>>(log), std::make_shared<Model<2>>(log)}, {first, second}));
    fabric.Update();
    fabric.OnApplicationFocus(false);
    fabric.OnApplicationFocus(false);
    fabric.Update();
    fabric.OnApplicationFocus(true);
    fabric.Update();
    // The two services are instances of different templates, so they are cast to their common base
    // to share one list.
    for (const auto* s : {static_cast<Service*>(first.get()), static_cast<Service*>(second.get())})
        EXPECT_TRUE(s->IsRunning());
    EXPECT_EQ(first->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(second->pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(first->updates, 2);
}

TEST(Fabric, DisposeDetachesTheLastPatchFirstServicesBeforeModels)
{
    Log log;
    Fabric fabric;
    fabric.AttachPatch(PatchOf({std::make_shared<Model<1>>(log)}, {std::make_shared<Waiting<1>>(log)}));
    fabric.AttachPatch(PatchOf({std::make_shared<Model<2>>(log)}, {std::make_shared<Waiting<2>>(log)}));
    EXPECT_TRUE(fabric.HasPatchAttached<TestPatch>());
    // Drops the entries from attaching, so that only the order of disposal is compared.
    log.clear();
    fabric.Dispose();
    EXPECT_EQ(log, (Log{"S2.dispose", "M2.dispose", "S1.dispose", "M1.dispose"}));
    EXPECT_TRUE(fabric.retailer.viewModels.empty());
    EXPECT_TRUE(fabric.patches.empty());
}

// A view waiting for Model<N>, counting its readiness calls.
template <int N> class WaitingView final : public View
{
public:
    Model<N>* model = nullptr;
    // A count and not a flag, so that being told twice would be noticed.
    int ready = 0;

protected:
    void OnInitialization(FabricRetailer& retailer) override { WaitViewModel(retailer, model); }
    void OnViewModelsReady() override { ++ready; }
};

// Gives each test a world and an application directory of its own. The registry behind
// FabricFacade is shared by the whole process, so it has to be torn down after each test or the
// next would start with it in place.
class Views : public ::testing::Test
{
protected:
    Views() { Platform::AppFiles::SetDirectory(dir.Path()); }
    ~Views() override
    {
        // The world goes first, so the views and the tailor end while the registry still exists.
        // The directory is reset last, and only then do the members, the temporary folder among
        // them, go away.
        world.reset();
        FabricFacade::Dispose();
        Platform::AppFiles::SetDirectory("");
    }

    TempDir dir;
    Log log;
    // Held by pointer so that the destructor can end it ahead of the other members.
    std::unique_ptr<Platform::World> world = std::make_unique<Platform::World>();
};

TEST_F(Views, BindOnceTheRegistryIsReadyAndHearOnlyOfModelsThatCome)
{
    // Both views are made before there is a tailor, so they have to wait over a frame and bind
    // later by themselves.
    auto& present = Platform::GameObject::Create("present").AddComponent<WaitingView<1>>();
    auto& absent = Platform::GameObject::Create("absent").AddComponent<WaitingView<2>>();
    world->Tick();
    EXPECT_TRUE(FabricFacade::GetViews<View>().empty()) << "no registry yet: the views wait";

    int made = 0;
    // The factory receives the data layer but does not need it here; it counts its calls to show
    // whether the patches were built again.
    std::vector<FabricTailor::PatchFactory> patches = {[&](Quenlo::Data::DataLayer&)
                                                       {
                                                           ++made;
                                                           return PatchOf({std::make_shared<Model<1>>(log)});
                                                       }};
    FabricTailor& tailor =
        Platform::GameObject::Create("tailor").AddComponent<FabricTailor>(std::move(patches));
    // True without a tick in between: adding the component was enough to initialise it.
    EXPECT_TRUE(tailor.IsInit());
    tailor.Initialize();
    EXPECT_EQ(made, 1) << "a second Initialize does nothing";
    // The views look for the registry as the world ticks, so they bind in this frame.
    world->Tick();

    EXPECT_EQ(FabricFacade::GetViews<View>().size(), 2u);
    EXPECT_EQ(present.ready, 1);
    EXPECT_NE(present.model, nullptr);
    EXPECT_EQ(absent.ready, 0) << "a model that is never registered";
    // Still waiting and not failed: the view has bound to the registry, but no patch brings
    // Model<2>.
    EXPECT_EQ(absent.AwaitedViewModelCount(), 1);
}

TEST_F(Views, VisibilityFadesInRealTime)
{
    // No patches are passed, so Model<1> never comes. Visibility has to work without the view's
    // models being ready.
    Platform::GameObject::Create("tailor").AddComponent<FabricTailor>();
    auto& view = Platform::GameObject::Create("view").AddComponent<WaitingView<1>>();
    view.fadingDuration = 0.5f;
    std::vector<Visibility> states;
    view.visibilityChanged.Add(Platform::Delegate<View*, Visibility>::Entry(&states, [&](View*, Visibility v)
                                                                            { states.push_back(v); }));
    world->Tick();

    view.SetVisibility(true);
    EXPECT_TRUE(states.empty()) << "already visible and active: nothing to do";

    view.SetVisibility(false);
    EXPECT_EQ(states, (std::vector<Visibility>{Visibility::FadingOut}));
    // The figures fit ticks of about 1/60 s: 15 of them are 0.25 s, half of the 0.5 s fade, so
    // alpha is near 0.5. The tolerance of 0.05 leaves room for about one tick.
    for (int i = 0; i < 15; ++i)
        world->Tick();
    EXPECT_NEAR(view.Alpha(), 0.5f, 0.05f);
    view.SetVisibility(false);
    EXPECT_EQ(states.size(), 1u) << "already fading out";
    // Together with the first 15 this makes 35 ticks, about 0.58 s and so past the 0.5 s fade. Had
    // the repeated call above restarted the fade, 20 ticks would not have been enough to end it.
    for (int i = 0; i < 20; ++i)
        world->Tick();
    EXPECT_EQ(states, (std::vector<Visibility>{Visibility::FadingOut, Visibility::Hidden}));
    EXPECT_FALSE(view.GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(view.Alpha(), 0.f);

    // A duration of 0 finishes within the call, with no tick needed, and also makes the
    // deactivated object active again.
    view.FadeTo(true, nullptr, 0.f);
    EXPECT_EQ(view.Visibility(), Visibility::Visible);
    EXPECT_TRUE(view.GetGameObject().ActiveSelf());
}
} // namespace

namespace
{
// Changes the meta records twice in each frame's reactions and looks for the file after them.
class TwoChanges final : public Platform::Component
{
public:
    FabricTailor* tailor = nullptr;
    std::string path;
    // Taken in LateUpdate, after the changes made in Update, so it tells a write at the time of
    // the change from one at the end of the frame.
    bool fileAfterReactions = false;
    void Update() override
    {
        tailor->Data().Changed();
        tailor->Data().Changed();
    }
    void LateUpdate() override { fileAfterReactions = std::filesystem::exists(path); }
};
} // namespace

// The file is removed before each tick, so its presence afterwards means that this frame wrote it.
// The first frame makes two changes and must write only at its end; the second makes none and must
// write nothing.
TEST(Fabric, TheTailorWritesAFramesChangesOnceAtItsEndAndNothingForAFrameWithout)
{
    const TempDir dir;
    Platform::AppFiles::SetDirectory(dir.Path());
    {
        // The inner scope ends the world, and the tailor with it, while the directory is still set
        // and the folder still exists.
        Platform::World world;
        FabricTailor& tailor = Platform::GameObject::Create("Tailor").AddComponent<FabricTailor>();
        const std::string path = dir.File("meta.bytes");
        // Also confirms that this is the path the tailor writes to; otherwise the absence checks
        // below would pass for the wrong reason.
        ASSERT_TRUE(std::filesystem::exists(path)) << "a first start writes the file";
        std::filesystem::remove(path);
        TwoChanges& changes = Platform::GameObject::Create("Changes").AddComponent<TwoChanges>();
        changes.tailor = &tailor;
        changes.path = path;
        world.Tick();
        EXPECT_FALSE(changes.fileAfterReactions) << "not written at each change";
        EXPECT_TRUE(std::filesystem::exists(path)) << "written before the frame ended";

        std::filesystem::remove(path);
        // Disabled, the component gets no Update, so nothing marks the records as changed in this
        // frame.
        changes.SetEnabled(false);
        world.Tick();
        EXPECT_FALSE(std::filesystem::exists(path)) << "a frame without changes writes nothing";
    }
    // The directory is set for the whole process, so it is cleared before the temporary folder
    // goes away.
    Platform::AppFiles::SetDirectory("");
}
