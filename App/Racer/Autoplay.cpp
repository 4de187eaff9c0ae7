#include "App/Racer/Autoplay.h"

#include "App/Racer/ProcessMemory.h"
#include "App/Racer/VideoOverlay.h"
#include "Assets/Quenlo/Shop/UI/ShopButton.h"
#include "Assets/Quenlo/Visual/UI/Button/ButtonRV.h"
#include "Assets/scripts/Ball/Cible.h"
#include "Assets/scripts/Obstacles/BumperTrack.h"
#include "Assets/scripts/Obstacles/CanonBlast.h"
#include "Assets/scripts/Obstacles/Crane.h"
#include "Assets/scripts/Obstacles/Door.h"
#include "Assets/scripts/Obstacles/GlassReservoir.h"
#include "Assets/scripts/Obstacles/Hammer.h"
#include "Assets/scripts/Obstacles/Jumper.h"
#include "Assets/scripts/Obstacles/LifeBuoy.h"
#include "Assets/scripts/Obstacles/Obstacle.h"
#include "Assets/scripts/Obstacles/SlidingDualDoor.h"
#include "Assets/scripts/Obstacles/Tapis_Roulant.h"
#include "Assets/scripts/Race/Master.h"
#include "Assets/scripts/Racers/PlayerController.h"
#include "Assets/scripts/Racers/PlayerManager.h"
#include "Assets/scripts/Racers/Racer.h"
#include "Assets/scripts/Tuning/RemoteConfigLoader.h"
#include "Assets/scripts/UI/RewardCredits.h"
#include "Assets/scripts/UI/Screen/BallProgressScreen.h"
#include "Assets/scripts/UI/Screen/LoseScreen.h"
#include "Assets/scripts/UI/Screen/MenuScreen.h"
#include "Assets/scripts/UI/Screen/RewardScreen.h"
#include "Assets/scripts/UI/Screen/RunScreen.h"
#include "Platform/Core/GameObject.h"
#include "Platform/Core/Transform.h"
#include "Platform/Core/World.h"
#include "Platform/Input/Input.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

using Platform::Vector2;
using Platform::Vector3;

namespace
{
constexpr int Finger = 0;
// Targets nearer than this are passed before a ball gets there; farther ones are out of range.
// A runner held up in front of an obstacle passes nothing, so then only its own reach counts.
constexpr float NearestAhead = 3.f;
constexpr float NearestAheadHeld = 0.5f;
constexpr float FarthestAhead = 35.f;
// Steering: the share of the on-screen error the finger takes in a frame, and its largest step.
constexpr float SteerGain = 0.35f;
constexpr float MaxStepPixels = 40.f;
// Pixels of the screen's width a press starts at, below the runner.
constexpr float PressX = 0.5f, PressY = 0.3f;
// About where the runner's throwing hand is above its feet, world units.
constexpr float HandHeight = 1.8f;
// How far a sliding target may be from where the ball arrives and still be hit, world units.
constexpr float SlidingMiss = 0.25f;

// Hazards that a hit switches on or spills, on the track of the runner that threw.
bool OwnHazard(const Obstacle* obstacle)
{
    return obstacle && obstacle->playerTrack &&
           (dynamic_cast<const Hammer*>(obstacle) || dynamic_cast<const Crane*>(obstacle) ||
            dynamic_cast<const CanonBlast*>(obstacle) || dynamic_cast<const Jumper*>(obstacle) ||
            dynamic_cast<const GlassReservoir*>(obstacle) || dynamic_cast<const BumperTrack*>(obstacle));
}

// Obstacles another hit would set back: a door or bridge already open shuts again, a belt already
// reversed slows the runner again; a buoy ignores hits altogether.
bool LeaveAlone(const Obstacle* obstacle, const AutoplaySkill& skill)
{
    if (!obstacle)
        return false;
    if (!skill.throwsAtOwnHazards && OwnHazard(obstacle))
        return true;
    if (dynamic_cast<const Door*>(obstacle) || dynamic_cast<const Tapis_Roulant*>(obstacle))
        return !obstacle->ObstacleActivated;
    return dynamic_cast<const LifeBuoy*>(obstacle) != nullptr;
}

Vector2 Screen(const Platform::Camera& camera, const Vector3& world)
{
    // The depth in z is dropped, since steering compares positions in pixels only.
    const Vector3 p = camera.WorldToScreenPoint(world);
    return Vector2(p.x, p.y);
}
} // namespace

Autoplay::Autoplay(long levels, unsigned seed, Videos videos, const AutoplaySkill& skill)
    : m_levels(levels), m_videos(videos), m_skill(skill), m_random(seed)
{
    RewardCredits::OnAnyRewardCredited.Add(this, &Autoplay::OnRewardCredited);
}

Autoplay::~Autoplay()
{
    RewardCredits::OnAnyRewardCredited.Remove(this, &Autoplay::OnRewardCredited);
}

void Autoplay::OnRewardCredited(int32_t)
{
    // Only the number of credits matters: AfterFrame compares it with the count noted at the end
    // of a race to see whether a win has been paid out.
    ++m_rewardsCredited;
}

void Autoplay::AfterFrame(Platform::World& world)
{
    Master* master = Master::Instance();
    Platform::Input* input = world.GetSystem<Platform::Input>();
    if (!master || !input)
        return;
    const GameState state = master->GameState();
    const int now = static_cast<int>(state);
    if (now != m_lastState)
    {
        const bool raced = m_lastState == static_cast<int>(GameState::GameMode) ||
                           m_lastState == static_cast<int>(GameState::FinishMode);
        if (state == GameState::OffGame && raced)
        {
            ++m_finished;
            m_lastWon = master->m_playerIsWinner;
            m_rewardsAtEnd = m_rewardsCredited;
            std::printf("autoplay: level %ld %s objects=%zu rss_kb=%ld heap_kb=%ld\n",
                        static_cast<long>(Master::SavedLevel()), master->m_playerIsWinner ? "won" : "lost",
                        world.ObjectCount(), ProcessMemory::ResidentKiB(), ProcessMemory::HeapInUseKiB());
            std::fflush(stdout);
        }
        m_lastState = now;
        m_offerTaken = false;
        m_tappingOffer = false;
        Lift(*input);
    }
    // A level is over once its screens are: a win's coins all on the counter, or the replay
    // asked for after a loss. Meanwhile the finger leaves the next menu alone.
    if (m_levels >= 0 && m_finished >= m_levels && state == GameState::GameInit)
    {
        if (!m_lastWon || m_rewardsCredited > m_rewardsAtEnd)
            world.ApplicationQuit();
        return;
    }
    if (DuringVideo(*input))
        return;
    const float dt = world.GetTime().unscaledDeltaTime;
    m_watchLeft -= dt;
    PlayerManager* players = PlayerManager::Instance();
    Racer* racer = players ? players->Racer() : nullptr;
    PlayerController* player = racer ? racer->GetGameObject().GetComponent<PlayerController>() : nullptr;
    const Platform::Camera* camera = Platform::Camera::Main();
    switch (state)
    {
    case GameState::GameInit:
        if (const MenuScreen* menu = MenuScreen::Instance();
            menu && !TakeOffer(*input, &menu->GetGameObject()))
            TapButtonOf(*input, &menu->GetGameObject());
        break;
    case GameState::GameMode:
    case GameState::FinishMode:
        if (!player || !camera)
            break;
        if (const RunScreen* run = RunScreen::Instance(); run && TakeOffer(*input, &run->GetGameObject()))
            break;
        if (RemoteConfigLoader::ABTestingConfig.tapControl)
            Tap(*input, *player, *camera, state == GameState::FinishMode, dt);
        else
            Drag(*input, *player, *camera, state == GameState::FinishMode, dt);
        break;
    case GameState::OffGame:
        if (CloseSkinPopUp(*input))
            break;
        if (const LoseScreen* lose = LoseScreen::Instance(); lose && lose->Visible())
        {
            if (!TakeOffer(*input, &lose->GetGameObject()))
                TapButtonOf(*input, &lose->GetGameObject());
        }
        else if (const RewardScreen* reward = RewardScreen::Instance(); reward && reward->Visible())
        {
            if (!TakeOffer(*input, &reward->GetGameObject()))
                TapButtonOf(*input, &reward->GetGameObject());
        }
        break;
    default:
        break;
    }
}

namespace
{
bool IsOffer(const Platform::Button& button)
{
    return button.GetGameObject().GetComponent<Quenlo::Visual::UI::Button::ButtonRV>() != nullptr;
}

// The finger plays levels: it never goes shopping, whatever order a screen's buttons come in.
bool OpensShop(const Platform::Button& button)
{
    return button.GetGameObject().GetComponent<Quenlo::Meta::Shop::UI::ShopButton>() != nullptr;
}
} // namespace

void Autoplay::TapButtonOf(Platform::Input& input, const Platform::GameObject* screen)
{
    // The second half of a tap: the press came in an earlier call, so this one only releases it.
    if (m_down)
    {
        Lift(input);
        return;
    }
    if (!screen)
        return;
    for (const Platform::Button* button : screen->GetComponentsInChildren<Platform::Button>())
        if (!IsOffer(*button) && !OpensShop(*button))
        {
            // The search ends at the first match even if TapButton refuses it, so a button that is
            // not interactable yet is waited for rather than passed over for the next one.
            TapButton(input, *button);
            return;
        }
}

bool Autoplay::CloseSkinPopUp(Platform::Input& input)
{
    const BallProgressScreen* popUp = BallProgressScreen::Instance();
    if (!popUp || !popUp->Visible())
        return false;
    TapButtonOf(input, &popUp->GetGameObject());
    return true;
}

bool Autoplay::TakeOffer(Platform::Input& input, const Platform::GameObject* screen)
{
    if (m_videos == Videos::Ignore || m_offerTaken || !screen)
        return false;
    // The press on the offer was made in an earlier call. Releasing it completes the tap, and
    // m_offerTaken then blocks further offers until the game state changes.
    if (m_tappingOffer)
    {
        Lift(input);
        m_tappingOffer = false;
        m_offerTaken = true;
        return true;
    }
    // The finger is busy with another press, such as a drag, which must not be broken off for an
    // offer.
    if (m_down)
        return false;
    for (const Platform::Button* button : screen->GetComponentsInChildren<Platform::Button>())
        if (IsOffer(*button) && button->IsInteractable())
        {
            TapButton(input, *button);
            // TapButton does nothing for a button without a RectTransform, so m_down tells whether
            // a press was really made.
            m_tappingOffer = m_down;
            return m_down;
        }
    return false;
}

void Autoplay::TapButton(Platform::Input& input, const Platform::Button& button)
{
    const Platform::RectTransform* rect = button.GetGameObject().GetComponent<Platform::RectTransform>();
    if (!rect || !button.IsInteractable())
        return;
    // Kept in m_finger because Lift releases at that point, which puts press and release on the
    // same spot.
    m_finger = rect->ScreenRect().Center();
    input.InjectDown(Finger, m_finger);
    m_down = true;
}

void Autoplay::UseOverlay(const VideoOverlay& overlay)
{
    m_overlay = Platform::Handle<const VideoOverlay>(&overlay);
}

bool Autoplay::DuringVideo(Platform::Input& input)
{
    const VideoOverlay* overlay = m_overlay.Get();
    const Platform::GameObject* card = overlay ? overlay->Card() : nullptr;
    if (!card || !card->ActiveSelf())
        return false;
    // Lifts a finger that was down when the video came up, and also completes the tap on the close
    // button one frame after its press.
    if (m_down)
        Lift(input);
    else if (const Platform::Button* close = overlay->CloseButton();
             m_videos == Videos::Close && close && close->GetGameObject().ActiveInHierarchy())
        TapButton(input, *close);
    return true;
}

void Autoplay::Drag(Platform::Input& input, PlayerController& player, const Platform::Camera& camera,
                    bool finish, float dt)
{
    if (!m_down)
    {
        if (!finish && !Reacted(player.IsReady(), dt))
            return;
        DrawAimError(m_skill.spreadPixels);
        m_readySeconds = 0.f;
        std::uniform_real_distribution<float> chance(0.f, 1.f);
        m_waitsForLock = chance(m_random) < m_skill.lockShare;
        m_finger = Vector2(PressX * static_cast<float>(Platform::Input::ScreenWidth()),
                           PressY * static_cast<float>(Platform::Input::ScreenHeight()));
        input.InjectDown(Finger, m_finger);
        m_down = true;
        m_dragTime = 0.f;
        return;
    }
    m_dragTime += dt;
    Cible* target = NextTarget(player);
    Vector3 end;
    if (target && ArcEnd(player, end))
    {
        const Vector2 aimAt = Screen(camera, target->PerfectPoint()) + m_jitter;
        const Platform::Transform* ghost = player.m_ghostBall.Get();
        const bool locked = ghost && ghost->GetGameObject().ActiveSelf() &&
                            glm::distance(Screen(camera, ghost->Position()), aimAt) < OnTargetPixels;
        if (!finish && (m_waitsForLock ? locked : m_dragTime > m_skill.hastySeconds))
        {
            Watch(target);
            Lift(input);
            return;
        }
        Vector2 step = SteerGain * (aimAt - Screen(camera, end));
        const float length = glm::length(step);
        if (length > MaxStepPixels)
            step *= MaxStepPixels / length;
        m_finger += step;
        input.InjectMove(Finger, m_finger);
    }
    if (!finish && m_dragTime > MaxDragSeconds)
        Lift(input);
}

void Autoplay::Tap(Platform::Input& input, PlayerController& player, const Platform::Camera& camera,
                   bool finish, float dt)
{
    m_sinceTap += dt;
    Cible* target = NextTarget(player);
    if (finish)
    {
        // The finger stays down and follows the target; the autoshoot throws.
        if (!target)
            return;
        m_finger = Screen(camera, target->PerfectPoint());
        if (!m_down)
            input.InjectDown(Finger, m_finger);
        else
            input.InjectMove(Finger, m_finger);
        m_down = true;
        return;
    }
    if (m_down)
    {
        Lift(input);
        return;
    }
    const bool reacted = Reacted(target && player.IsReady(), dt);
    if (!target || !MomentToTap(player, *target, dt) || !reacted || m_sinceTap < TapInterval)
        return;
    DrawAimError(m_skill.tapSpreadPixels);
    m_readySeconds = 0.f;
    m_finger = Screen(camera, target->PerfectPoint()) + m_jitter;
    input.InjectDown(Finger, m_finger);
    m_down = true;
    m_sinceTap = 0.f;
    Watch(target);
}

bool Autoplay::MomentToTap(const PlayerController& player, const Cible& target, float dt)
{
    const Vector3 at = target.PerfectPoint();
    // Movement is known only if the previous call followed this same target and time has passed
    // since.
    const bool known = m_followed.Get() == &target && dt > 0.f;
    const Vector3 moved = known ? at - m_followedAt : Vector3(0.f);
    m_followed = Platform::Handle<const Cible>(&target);
    m_followedAt = at;
    const auto* sliding = dynamic_cast<const SlidingDualDoor*>(target.Obstacle());
    const Platform::Transform* left = sliding ? sliding->m_borderLeft.Get() : nullptr;
    const Platform::Transform* right = sliding ? sliding->m_borderRight.Get() : nullptr;
    if (!left || !right)
        return true;
    if (!known)
        return false;
    // A sliding target goes to and fro along its rail, and a tap aims where the pointer meets the
    // scene (past an empty spot, far away), so the finger taps the target where it is, at a moment
    // it will be back there when the ball gets there.
    const Vector3 from = left->Position(), rail = right->Position() - from;
    const float length2 = glm::dot(rail, rail);
    // Both borders in one place leave no rail to slide on, and dividing by its squared length
    // would fail.
    if (length2 <= 0.f)
        return true;
    const float f = std::clamp(glm::dot(at - from, rail) / length2, 0.f, 1.f);
    const float sweep = SlidingDualDoor::SweepSeconds;
    // A full cycle is out and back, two sweeps long. At a quarter of the rail the phase is 0.25
    // sweeps when moving towards the right border and 1.75 when coming back.
    const float phase = glm::dot(moved, rail) >= 0.f ? f * sweep : 2.f * sweep - f * sweep;
    const Vector3 hand = player.GetTransform().Position() + Vector3(0.f, HandHeight, 0.f);
    const Vector3 launch = player.ComputeThrowVelocity(at - hand);
    const float across = glm::length(Vector2(at.x - hand.x, at.z - hand.z));
    const float speed = glm::length(Vector2(launch.x, launch.z));
    // Gravity does not change horizontal speed, so level distance over level speed gives the
    // flight time.
    const float flight = speed > 0.f ? across / speed : 0.f;
    const float then = SlidingDualDoor::SlideFraction(phase + flight);
    // The gap in rail fractions becomes world units: on a rail 4 long, 0.05 is 0.2 and passes,
    // while 0.1 is 0.4 and does not.
    return std::fabs(then - f) * std::sqrt(length2) < SlidingMiss;
}

bool Autoplay::Reacted(bool ready, float dt)
{
    m_readySeconds = ready ? m_readySeconds + dt : 0.f;
    return ready && m_readySeconds >= m_skill.reactionSeconds;
}

void Autoplay::DrawAimError(float pixels)
{
    std::uniform_real_distribution<float> spread(-pixels, pixels);
    m_jitter = Vector2(spread(m_random), spread(m_random));
}

void Autoplay::Watch(Cible* target)
{
    m_watched = Platform::Handle<Cible>(target);
    m_watchLeft = WatchSeconds;
}

void Autoplay::Lift(Platform::Input& input)
{
    // Callers may lift at any time, and the input never gets an up without a down.
    if (!m_down)
        return;
    input.InjectUp(Finger, m_finger);
    m_down = false;
}

Cible* Autoplay::NextTarget(const PlayerController& player) const
{
    const Cible* watched = m_watchLeft > 0.f ? m_watched.Get() : nullptr;
    const Vector3 runner = player.GetTransform().Position();
    const ::Racer* racer = player.GetGameObject().GetComponent<::Racer>();
    const float nearest =
        racer && racer->Run() && racer->CurrentSpeed() > 0.f ? NearestAhead : NearestAheadHeld;
    Cible* best = nullptr;
    float bestAhead = FarthestAhead;
    for (Cible* target : Platform::World::Current().FindObjectsOfType<Cible>())
    {
        const ::Obstacle* obstacle = target->Obstacle();
        if (target == watched || target->isInactive ||
            (obstacle && !obstacle->playerTrack && obstacle->ObstacleType != ObstacleType::Shared) ||
            LeaveAlone(obstacle, m_skill))
            continue;
        const Vector3 p = target->PerfectPoint();
        const float ahead = p.z - runner.z;
        if (ahead < nearest || ahead > bestAhead)
            continue;
        best = target;
        bestAhead = ahead;
    }
    return best;
}

bool Autoplay::ArcEnd(const PlayerController& player, Vector3& end)
{
    if (const Platform::Transform* ghost = player.m_ghostBall.Get();
        ghost && ghost->GetGameObject().ActiveSelf())
    {
        end = ghost->Position();
        return true;
    }
    // Searched from the back, so the first active dot found is the last one shown. Without any,
    // end stays as the caller left it.
    for (auto it = player.m_dotsVisual.rbegin(); it != player.m_dotsVisual.rend(); ++it)
        if (const Platform::GameObject* dot = it->Get(); dot && dot->ActiveInHierarchy())
        {
            end = dot->GetTransform().Position();
            return true;
        }
    return false;
}
