/*
 * Ties the registry's life to one component: Awake claims the instance, starts the data layer and
 * then attaches the patches, whose factories receive that layer. The m_isInit flag gates the
 * frame, focus and pause callbacks, so they do nothing before Initialize or after DisposeAll. Quit
 * and destruction both end in DisposeAll.
 */
#include "Assets/Quenlo/Pattern/FabricTailor.h"

#include "Assets/Quenlo/Pattern/FabricFacade.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Routine.h"
#include "Platform/Core/World.h"
#include "Platform/Storage/AppFiles.h"

namespace Quenlo::Pattern
{
void FabricTailor::Awake()
{
    if (instance)
    {
        // A duplicate leaves here with m_isInit still false, so its own OnDestroy does not dispose
        // the registry the live one is using.
        GetGameObject().GetWorld().Destroy(&GetGameObject());
        return;
    }
    instance = Platform::Handle<FabricTailor>(this);
    GetGameObject().GetWorld().KeepAcrossSceneLoads(GetGameObject());
    // The data layer loads at once; its completion is the registry's initialisation.
    m_data.Start(Platform::AppFiles::Directory());
    m_data.CoalesceWrites();
    // Its object is kept for the whole run and never deactivated, so the routine lasts as long.
    StartRoutine(FlushEachFrame());
    Initialize();
}

Platform::Routine FabricTailor::FlushEachFrame()
{
    for (;;)
    {
        co_await Platform::EndOfFrame();
        m_data.Flush();
    }
}

void FabricTailor::Initialize()
{
    if (m_isInit)
        return;
    for (const auto& create : m_patchFactories)
        FabricFacade::AttachPatch(create(m_data));
    disposed = false;
    m_isInit = true;
    // Comes last so that views binding from now on find the patches' models already registered.
    FabricFacade::Instance().SetInit(true);
}

void FabricTailor::LateUpdate()
{
    if (m_isInit)
        FabricFacade::Update();
}

void FabricTailor::OnApplicationFocus(bool focus)
{
    if (m_isInit)
        FabricFacade::OnApplicationFocus(focus);
}

void FabricTailor::OnApplicationPause(bool paused)
{
    if (paused && m_isInit)
        m_data.Write();
}

void FabricTailor::OnApplicationQuit()
{
    DisposeAll();
}

void FabricTailor::OnDestroy()
{
    // A duplicate being destroyed must not clear the live one's handle.
    if (instance.Get() == this)
        instance = Platform::Handle<FabricTailor>();
    DisposeAll();
}

void FabricTailor::DisposeAll()
{
    if (disposed || !m_isInit)
        return;
    m_data.Dispose();
    FabricFacade::Dispose();
    disposed = true;
    m_isInit = false;
}
} // namespace Quenlo::Pattern
