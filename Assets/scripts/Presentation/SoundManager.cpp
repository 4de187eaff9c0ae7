/*
 * The effect methods pick a clip and a volume scale and hand them to Play, which checks the saved
 * switch and the source before sounding anything. Awake claims the control handle and subscribes
 * to the crossing channel; OnDestroy takes that subscription back.
 */
#include "Assets/scripts/Presentation/SoundManager.h"

#include "Assets/scripts/Race/PlayDataSP.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/World.h"

void SoundManager::Awake()
{
    // A copy brought by a later scene goes at once, before it subscribes, so the crossing sound
    // never plays twice during the frame it still lives.
    if (control && control.Get() != this)
    {
        GetGameObject().GetWorld().Destroy(&GetGameObject());
        // Leaving here keeps m_subscribed false, so the copy's OnDestroy has no subscription to
        // remove and control keeps naming the first instance.
        return;
    }
    if (m_eventOnCrossLine)
    {
        m_eventOnCrossLine->EventGeneral.Add(this, &SoundManager::FinishLineCrossed);
        m_subscribed = true;
    }
    GetGameObject().GetWorld().KeepAcrossSceneLoads(GetGameObject());
    control = Platform::Handle<SoundManager>(this);
}

void SoundManager::OnDestroy()
{
    // The channel is a shared asset that can outlive this object, so the callback has to be taken
    // out before the object goes.
    if (m_subscribed && m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Remove(this, &SoundManager::FinishLineCrossed);
    m_subscribed = false;
}

void SoundManager::ShootPlayer()
{
    Play(shoot, 1.f);
}
void SoundManager::ShootOpponent()
{
    Play(shoot, 1.f);
}
void SoundManager::TargetPlayerTouched()
{
    Play(target, 1.f);
}
void SoundManager::TargetOpponentTouched()
{
    Play(target, 1.f);
}
void SoundManager::TargetSharedTouched()
{
    Play(target, 1.f);
}
void SoundManager::Perfect()
{
    Play(perfect, PerfectVolume);
}

void SoundManager::FinishLineCrossed(bool isPlayer)
{
    // The channel also reports the bot's crossing, with false, and that one stays silent.
    if (isPlayer)
        Play(finishLine, 1.f);
}

void SoundManager::GlassBreaking()
{
    Play(glass, GlassVolume);
}
void SoundManager::OpponentTouched()
{
    Play(opponentAh, 1.f);
}
void SoundManager::ChestOpen()
{
    Play(chestOpen, ChestOpenVolume);
}

void SoundManager::Play(const Clip& clip, float volumeScale)
{
    // Without saved data there is no switch to say yes: silent.
    const PlayDataSP* data = PlayDataSP::control.Get();
    if (!data || !data->soundOn)
        return;
    Platform::AudioSource* player = source.Get();
    if (!player)
    {
        Platform::Log::Warning("SoundManager: no audio source to play on");
        return;
    }
    // The scale belongs to this one shot, so a quiet effect such as the chest at 0.2 needs no
    // change to the source's own volume.
    player->PlayOneShot(clip, volumeScale);
}
