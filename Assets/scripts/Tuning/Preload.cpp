/*
 * Waits for the configuration loader to finish, then switches to the main scene. Awake subscribes
 * LoadMain to the loader's event, and OnDestroy withdraws it so that the loader keeps no delegate
 * to a destroyed component.
 */
#include "Assets/scripts/Tuning/Preload.h"

#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

void Preload::Awake()
{
    RemoteConfigLoader* loader = RemoteConfigLoader::Instance();
    if (!loader)
    {
        Platform::Log::Error("Preload: no RemoteConfigLoader in the scene");
        // Without a loader nothing is subscribed, so LoadMain is not called and the preload scene
        // stays.
        return;
    }
    loader->SubscribeOnInitFinishedEvent(Platform::Delegate<>::Bind(this, &Preload::LoadMain));
    m_subscribed = true;
}

void Preload::OnDestroy()
{
    // The loader survives the scene load that destroys this component.
    if (m_subscribed)
        if (RemoteConfigLoader* loader = RemoteConfigLoader::Instance())
            loader->UnsubscribeOnInitFinishedEvent(Platform::Delegate<>::Bind(this, &Preload::LoadMain));
    m_subscribed = false;
}

void Preload::LoadMain() { GetGameObject().GetWorld().LoadScene(kMainScene); }
