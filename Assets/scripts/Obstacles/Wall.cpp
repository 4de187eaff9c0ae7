/*
 * Runs a wall's life from intact to shattered. Awake records the full opacities of wall and glow
 * and gathers the pieces, and Start subscribes to the line-crossing event. A target hit or a
 * direct call leads to Action, which swaps the intact version for the pieces once and starts the
 * Shatter routine to push and fade them. Separately, the player crossing the line starts the Glow
 * routine on the sprite. The isDestroyed flag links these to the outside, since it tells whether a
 * passing player crosses or crashes.
 */
#include "Assets/scripts/Obstacles/Wall.h"

#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Ball/HitInfo.h"
#include "Assets/scripts/Presentation/SoundManager.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Platform/Core/Check.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/Time.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"

#include <algorithm>
#include <string>

namespace
{
constexpr const char* AlphaProperty = "_Alpha";

// Eases from one value to another with no jump in speed at either end. With from 0, to 0.65 and u
// 0.25, the weight is 0.1875 - 0.03125 = 0.15625, giving about 0.10.
float SmoothStep(float from, float to, float u)
{
    const float t = Platform::Math::Clamp01(u);
    return from + (to - from) * (3.f * t * t - 2.f * t * t * t);
}
} // namespace

float Wall::IntactAlpha(int32_t _wallIndex)
{
    const int32_t clamped = std::clamp<int32_t>(_wallIndex, 1, int32_t(AlphaBase.size()));
    PLATFORM_CHECK_DATA(clamped == _wallIndex,
                        "Wall: wallIndex " + std::to_string(_wallIndex) + " is outside 1..5",
                        AlphaBase[size_t(clamped - 1)]);
    return AlphaBase[size_t(_wallIndex - 1)];
}

void Wall::Awake()
{
    Obstacle::Awake();
    if (Platform::MeshRenderer* first = mR.empty() ? nullptr : mR.front().Get())
        if (const auto& own = first->Materials(); !own.empty())
            wallMat = own.front();
    // Kept as the starting opacity of the fade in Shatter, so it has to be set before the wall can
    // break.
    maxAlpha = IntactAlpha(wallIndex);
    SetMaterialAlpha(maxAlpha);
    if (Platform::SpriteRenderer* sprite = sR.Get())
    {
        // The sprite's scene alpha is the glow's peak. It must be read here, before Glow starts
        // overwriting the colour.
        brillanceMaxAlpha = sprite->GetColor().a;
        sprite->SetEnabled(false);
    }
    if (Platform::GameObject* pieces = breakableVersion.Get())
    {
        // Each wall shatters in a pattern of its own.
        if (Platform::Transform* parent = pieces->GetTransform().Parent())
            parent->SetEulerAngles(Platform::Vector3(0.f, 0.f, Platform::Random::Range(0.f, 360.f)));
        // The broken version itself waits inactive; its pieces that are switched on count.
        for (Platform::Renderer* renderer : pieces->GetComponentsInChildren<Platform::Renderer>(true))
            if (renderer->GetGameObject().ActiveSelf())
                m_destroyBlockRenderer.push_back(Platform::Handle<Platform::Renderer>(renderer));
    }
}

void Wall::Start()
{
    isDestroyed = false;
    // The flag keeps a repeated Start from adding the handler twice and tells OnDestroy whether
    // there is one to remove.
    if (m_eventOnCrossLine && !m_crossLineSubscribed)
    {
        m_eventOnCrossLine->EventGeneral.Add(this, &Wall::OnRacerCrossLine);
        m_crossLineSubscribed = true;
    }
}

void Wall::OnDestroy()
{
    // The event is a shared object that can outlive this wall, so the handler must come off or a
    // later crossing would call into a destroyed wall.
    if (m_crossLineSubscribed && m_eventOnCrossLine)
        m_eventOnCrossLine->EventGeneral.Remove(this, &Wall::OnRacerCrossLine);
    m_crossLineSubscribed = false;
    Obstacle::OnDestroy();
}

void Wall::OnTargetHit(const HitInfo& _HitInfo)
{
    Obstacle::OnTargetHit(_HitInfo);
    if (Cible* target = _HitInfo.m_Target)
    {
        // Marked inactive at once, because the target itself stays around until the delay has run
        // out.
        target->isInactive = true;
        target->Destroy(TargetDelay);
    }
    Action();
}

void Wall::Action()
{
    // Both OnTargetHit and outside callers come here, so a second hit must not replay the sound or
    // start another Shatter.
    if (isDestroyed)
        return;
    isDestroyed = true;
    // Up to two target rings take the hit material; a shorter list or an empty handle is fine.
    for (size_t i = 0; i < 2 && i < cibleMR.size(); ++i)
        if (Platform::MeshRenderer* ring = cibleMR[i].Get())
            ring->SetSharedMaterial(cibleMatActif);
    if (Platform::GameObject* intact = colliderVersion.Get())
        intact->SetActive(false);
    // The pieces are switched on before Shatter starts, so their bodies are active when they are
    // pushed.
    if (Platform::GameObject* pieces = breakableVersion.Get())
        pieces->SetActive(true);
    if (Platform::SpriteRenderer* sprite = sR.Get())
        sprite->GetGameObject().SetActive(false);
    if (SoundManager* sound = SoundManager::control.Get())
        sound->GlassBreaking();
    StartRoutine(Shatter());
}

Platform::Routine Wall::Shatter()
{
    // Each direct child with a body gets 2 units of upward speed and a random speed along world z
    // from -5 to 15, so the pieces scatter unevenly.
    if (Platform::GameObject* pieces = breakableVersion.Get())
        for (Platform::Transform* child : pieces->GetTransform().Children())
            if (auto* body = child->GetGameObject().GetComponent<Platform::Rigidbody>())
                body->AddForce(Platform::Vector3(0.f, 0.f, 1.f) * Platform::Random::Range(-5.f, 15.f) +
                                   Platform::Vector3(0.f, 2.f, 0.f),
                               Platform::ForceMode::VelocityChange);
    // Read once, so the length of the fade and the way it is applied cannot change midway.
    const bool improveVisual = RemoteConfigLoader::ABTestingConfig.improveVisual;
    const float d = improveVisual ? 1.25f : 0.75f;
    for (float t = d; t > 0.f;)
    {
        // The opacity is taken before t is reduced, so the first frame shows full maxAlpha. With d
        // 0.75 and t 0.375, u is 0.5 and the result is half of maxAlpha.
        const float a = SmoothStep(0.f, maxAlpha, t / d);
        t -= Platform::Time::DeltaTime();
        if (improveVisual)
        {
            for (const Platform::Handle<Platform::Renderer>& handle : m_destroyBlockRenderer)
                if (Platform::Renderer* renderer = handle.Get())
                {
                    // One block serves all the pieces in turn. Loading a renderer's current block
                    // first preserves its other overrides when the alpha is written back.
                    renderer->GetPropertyBlock(m_alphaPropertyBlock);
                    m_alphaPropertyBlock.SetFloat(AlphaProperty, a);
                    renderer->SetPropertyBlock(m_alphaPropertyBlock);
                }
        }
        else
            SetMaterialAlpha(a);
        co_await Platform::NextFrame();
    }
    // The last frame of the loop can still have a little opacity left; switching the pieces off
    // finishes the fade.
    if (Platform::GameObject* pieces = breakableVersion.Get())
        pieces->SetActive(false);
}

void Wall::OnRacerCrossLine(bool isPlayer)
{
    // Other racers' crossings are ignored. Without a transition time the duration is 0 and the
    // glow appears at full strength.
    if (isPlayer)
        BrillanceAppear(m_transitionTime ? m_transitionTime->Value : 0.f);
}

void Wall::BrillanceAppear(float duree)
{
    if (Platform::SpriteRenderer* sprite = sR.Get())
        sprite->SetEnabled(true);
    StartRoutine(Glow(duree));
}

Platform::Routine Wall::Glow(float duree)
{
    // A duration of zero or less skips the loop, so t / duree never divides by zero.
    for (float t = 0.f; t < duree; t += Platform::Time::DeltaTime())
    {
        if (Platform::SpriteRenderer* sprite = sR.Get())
            sprite->SetColor(Platform::Color{1.f, 1.f, 1.f, SmoothStep(0.f, brillanceMaxAlpha, t / duree)});
        co_await Platform::NextFrame();
    }
    // The loop stops short of the end, so the exact peak alpha is set here.
    if (Platform::SpriteRenderer* sprite = sR.Get())
        sprite->SetColor(Platform::Color{1.f, 1.f, 1.f, brillanceMaxAlpha});
}

void Wall::PlayerCrash()
{
    if (m_eventOnCrashOnWall)
        m_eventOnCrashOnWall->EventGeneral.Invoke(true);
}

void Wall::PlayerCross()
{
    if (m_eventOnCrossWall)
        m_eventOnCrossWall->EventGeneral.Invoke(false);
}

float Wall::MaterialAlpha()
{
    Platform::MeshRenderer* renderer = wallRenderer.Get();
    return renderer ? renderer->GetMaterial().GetFloat(AlphaProperty) : 0.f;
}

void Wall::SetMaterialAlpha(float value)
{
    if (Platform::MeshRenderer* renderer = wallRenderer.Get())
        renderer->GetMaterial().SetFloat(AlphaProperty, value);
}
