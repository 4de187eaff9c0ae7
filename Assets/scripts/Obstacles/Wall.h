#pragma once
// A breakable wall of the finish-mode bonus stretch. A target hit shatters it into pieces that fly
// off and fade; the player running through the opening is a wall crossed, running into the intact
// wall a crash. When the player crosses the finish line every wall shows a glow.
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Race/BoolEvent.h"
#include "Assets/scripts/Race/GlobalFloat.h"
#include "Platform/Core/Routine.h"
#include "Platform/Render/MaterialPropertyBlock.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Platform
{
class Collider;
class GameObject;
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class Transform;
} // namespace Platform

class Wall : public Obstacle
{
public:
    /// Opacity of the intact wall per wallIndex (1 to 5).
    static constexpr std::array<float, 5> AlphaBase{0.65f, 0.54f, 0.65f, 0.65f, 0.56f};
    /// Seconds before the target that broke the wall is put away.
    static constexpr float TargetDelay = 0.2f;

    // --- Fields (scene data where noted) ---
    bool isDestroyed = false;
    Platform::Handle<Platform::Collider> wallCollider;      // scene data; not read
    Platform::Handle<Platform::SpriteRenderer> sR;          // scene data
    std::shared_ptr<Platform::Material> cibleMatActif;      // scene data
    Platform::Handle<Platform::GameObject> colliderVersion; // scene data
    /// The same wall split into pieces, each direct child with a physics body; scene data.
    Platform::Handle<Platform::GameObject> breakableVersion;
    std::shared_ptr<Platform::Material> wallSharedMat;     // scene data; not read
    Platform::Handle<Platform::MeshRenderer> wallRenderer; // scene data
    Platform::Handle<Platform::Transform> targetTrans;     // scene data; not read
    int32_t wallIndex = 1;                                 // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrossWall;         // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrossLine;         // scene data
    std::shared_ptr<BoolEvent> m_eventOnCrashOnWall;       // scene data
    std::shared_ptr<GlobalFloat> m_transitionTime;         // scene data

    /// Opacity of the intact wall for `_wallIndex`; an index outside 1..5 is clamped into it.
    static float IntactAlpha(int32_t _wallIndex);

    void Awake() override;
    /// Replaces the base's first-frame work: a wall never shows the tutorial highlight.
    void Start() override;
    void OnDestroy() override;
    void OnTargetHit(const HitInfo& _HitInfo) override;
    bool HasPerfectHit() const override { return false; }

    /// Breaks the wall; later calls do nothing.
    void Action();
    /// Shows the glow sprite and fades it in over `duree` seconds.
    void BrillanceAppear(float duree);
    void PlayerCrash();
    void PlayerCross();
    void OnRacerCrossLine(bool isPlayer);

    float MaxAlpha() const { return maxAlpha; }
    float MaterialAlpha();

private:
    void SetMaterialAlpha(float value);
    Platform::Routine Shatter();
    Platform::Routine Glow(float duree);

    std::shared_ptr<Platform::Material> wallMat;
    float maxAlpha = 0.f;
    float brillanceMaxAlpha = 0.f;
    std::vector<Platform::Handle<Platform::Renderer>> m_destroyBlockRenderer;
    Platform::MaterialPropertyBlock m_alphaPropertyBlock;
    bool m_crossLineSubscribed = false;
};
