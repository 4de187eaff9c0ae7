#include "Assets/Content/CoinsContent.h"

#include "Assets/Content/UiKit.h"
#include "Assets/scripts/UI/CoinCollect_Pool.h"
#include "Assets/scripts/UI/CoinFace.h"
#include "Assets/scripts/UI/Confettis.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Templates.h"
#include "Platform/Core/Transform.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"

#include <memory>
#include <string>

namespace
{
using Platform::Color;
using Platform::GameObject;
using Platform::RectTransform;
using Platform::Vector2;
using Platform::Vector3;

constexpr float CoinSize = 96.f;
// Spread of the coins around the reward shown, in canvas units.
constexpr float SpawnRadius = 120.f;

const Color Rim{0.86f, 0.52f, 0.05f, 1.f};
const Color Face{1.f, 0.80f, 0.16f, 1.f};
const Color Emboss{0.95f, 0.67f, 0.10f, 1.f};
const Color Shine{1.f, 1.f, 0.92f, 0.6f};

std::shared_ptr<Platform::Sprite> DiscSprite()
{
    constexpr int Size = 128;
    return UiKit::Cached(
        "CoinDisc", []
        { return Platform::Sprite::Create(Platform::Texture::RoundedSquare(Size, Size / 2), "CoinDisc"); });
}

// A disc of `color` centred in `parent`, `size` of its rectangle, moved by `offset` of it.
void Disc(GameObject& parent, const std::string& name, const Color& color, Vector2 size, Vector2 offset = {})
{
    GameObject& disc = GameObject::Create(name, &parent.GetTransform());
    auto& rect = disc.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2(0.5f) + offset - size * 0.5f, Vector2(0.5f) + offset + size * 0.5f);
    rect.SetSizeDelta(Vector2(0.f));
    auto& image = disc.AddComponent<Platform::Image>();
    image.SetSprite(DiscSprite());
    image.SetColor(color);
    image.SetRaycastTarget(false);
}

// A gold coin, placed by its centre from the lower-left corner of the pool.
GameObject& Coin()
{
    GameObject& coin = GameObject::Create(CoinsContent::CoinTemplate);
    auto& rect = coin.AddComponent<RectTransform>();
    rect.SetAnchors(Vector2(0.f), Vector2(0.f));
    rect.SetSizeDelta(Vector2(CoinSize));
    GameObject& face = GameObject::Create("Face", &coin.GetTransform());
    face.AddComponent<RectTransform>().Stretch();
    face.AddComponent<CoinFace>();
    Disc(face, "Rim", Rim, Vector2(1.f));
    Disc(face, "Face", Face, Vector2(0.84f));
    Disc(face, "Emboss", Emboss, Vector2(0.5f));
    Disc(face, "Shine", Shine, Vector2(0.22f, 0.16f), Vector2(-0.17f, 0.2f));
    return coin;
}

// One cannon at the view's lower corner on `side` (-1 left, +1 right), aimed up and inwards.
void Cannon(GameObject& parent, float side)
{
    GameObject& cannon =
        GameObject::Create(side < 0.f ? "ConfettiLeft" : "ConfettiRight", &parent.GetTransform());
    cannon.GetTransform().SetLocalPosition(Vector3(1.25f * side, -2.1f, 0.f));
    cannon.GetTransform().SetLocalEulerAngles(Vector3(0.f, 0.f, 22.f * side));
    auto& burst = cannon.AddComponent<Platform::ParticleSystem>();
    Platform::ParticleSystem::Settings& s = burst.settings;
    s.playOnAwake = false;
    s.loop = false;
    s.duration = 0.1f;
    s.ratePerSecond = 0.f;
    // The fastest bits reach the top of the view, the air holds them and they flutter down.
    s.burstCount = 70;
    s.lifetime = 4.f;
    s.startSpeed = 11.f;
    s.speedSpread = 0.6f;
    s.coneAngle = 24.f;
    s.gravity = 0.25f;
    s.drag = 1.6f;
    s.spin = 540.f;
    s.startSize = 0.075f;
    s.endSize = 0.07f;
    s.heightRatio = 1.8f;
    s.startColor = Color{1.f, 1.f, 1.f, 1.f};
    s.endColor = Color{1.f, 1.f, 1.f, 0.f};
    s.tints = {Color{0.95f, 0.25f, 0.30f, 1.f}, Color{1.f, 0.80f, 0.16f, 1.f},
               Color{0.22f, 0.72f, 0.34f, 1.f}, Color{0.25f, 0.55f, 0.95f, 1.f},
               Color{0.93f, 0.38f, 0.78f, 1.f}, Color{0.60f, 0.40f, 0.92f, 1.f},
               Color{0.96f, 0.55f, 0.18f, 1.f}};
    s.localSpace = true;
    // Paper bits are flat, not the soft dots of sparkles.
    auto paper =
        Platform::Material::Create(Platform::ShaderKind::Particle, Color{1.f, 1.f, 1.f, 1.f}, "Confetti");
    paper->SetMainTexture(Platform::Texture::White());
    burst.SetSharedMaterial(paper);
    // Created playing; it waits for the win instead.
    burst.Stop();
}
} // namespace

void CoinsContent::Register()
{
    Platform::Templates::Register(CoinTemplate, []() -> GameObject& { return Coin(); });
}

void CoinsContent::BuildCoinFlight(GameObject& canvas, RewardScreen& reward, Platform::Transform& destination)
{
    GameObject& object = GameObject::Create("CoinCollect_Pool", &canvas.GetTransform());
    object.AddComponent<RectTransform>().Stretch();
    auto& pool = object.AddComponent<CoinCollect_Pool>();
    pool.coinMover = CoinTemplate;
    pool.poolSize = PoolSize;
    pool.m_rangeStart = SpawnRadius;
    // The coins burst out of the reward's row: its coin and its number.
    if (Platform::Text* shown = reward.m_rewardText.Get())
    {
        Platform::Transform* row = shown->GetTransform().Parent();
        row = row && row->Parent() ? row->Parent() : &shown->GetTransform();
        pool.m_startPosition = Platform::Handle<Platform::Transform>(row);
    }
    // One layout of the reward screen only: both destinations are the same.
    pool.m_endPosition = Platform::Handle<Platform::Transform>(&destination);
    pool.m_endPositionAB = pool.m_endPosition;
    reward.m_coinsAnimation = Platform::Handle<CoinCollect_Pool>(&pool);
}

void CoinsContent::BuildConfetti()
{
    Platform::Camera* camera = Platform::Camera::Main();
    GameObject& confetti =
        GameObject::Create("Confettis", camera ? &camera->GetGameObject().GetTransform() : nullptr);
    // Close in front of the lens, so the cannons sit at the view's lower corners.
    confetti.GetTransform().SetLocalPosition(Vector3(0.f, 0.f, 4.f));
    Cannon(confetti, -1.f);
    Cannon(confetti, 1.f);
    confetti.AddComponent<Confettis>();
}
