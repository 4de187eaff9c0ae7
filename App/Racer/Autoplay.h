#pragma once
// A scripted finger that plays as a person would: it looks at the screen (the game's state, the
// targets, the preview's dots and ghost ball, the screens' buttons) and acts only through injected
// touches. It taps the menu to launch, the lose screen's replay and the reward's collect, each once
// its screen has faded in, and the close of the skin-progress pop-up that follows a collect or a
// skip; in the drag schemes it presses, steers the arc's end onto the nearest target
// ahead and lets go once the ghost ball sits on it (or gives up and throws after a while); in the
// tap schemes it taps the target; in finish mode it holds the finger and steers onto the walls'
// targets while the autoshoot throws. How well it aims and how soon it throws is its skill
// (AutoplaySkill): a decent player by default, so it sometimes misses. Prints a line for each race
// ("autoplay: level 1 won objects=812 rss_kb=90112": the objects alive and the resident memory as the race
// ends), counts the levels it finished, won or lost (a lost one is replayed), and quits the World once the
// screens of the last one asked are over. Told to, it also takes every rewarded-video offer it sees (once per
// showing) and then watches the video to its end or closes it as soon as the close button shows.
#include "App/Racer/AutoplaySkill.h"
#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"

#include <cstdint>
#include <random>

class Cible;
class VideoOverlay;
class PlayerController;

namespace Platform
{
class Button;
class Camera;
class GameObject;
class Input;
class World;
} // namespace Platform

class Autoplay
{
public:
    /// How long a drag may steer before the finger lets go anyway, seconds.
    static constexpr float MaxDragSeconds = 2.5f;
    /// The ghost ball this close to the aimed point on the screen counts as on it, pixels.
    static constexpr float OnTargetPixels = 20.f;
    /// Seconds between two taps of the tap schemes.
    static constexpr float TapInterval = 0.4f;
    /// A player watches a ball reach its target before throwing at that target again: a second
    /// ball on its way would toggle a door straight back.
    static constexpr float WatchSeconds = 1.5f;

    /// What the finger does with rewarded-video offers.
    enum class Videos
    {
        Ignore,
        Watch,
        Close,
    };

    /// Stops the World after `levels` finished levels; none when negative.
    explicit Autoplay(long levels = -1, unsigned seed = 7, Videos videos = Videos::Ignore,
                      const AutoplaySkill& skill = AutoplaySkill::Decent);
    ~Autoplay();
    Autoplay(const Autoplay&) = delete;
    Autoplay& operator=(const Autoplay&) = delete;

    /// Looks and acts once; call after each frame.
    void AfterFrame(Platform::World& world);

    long FinishedLevels() const { return m_finished; }
    /// The SDK's video overlay the finger watches; without one it never waits for a video.
    void UseOverlay(const VideoOverlay& overlay);

private:
    void OnRewardCredited(int32_t coins);
    /// Taps the first button under `screen` that is neither an offer nor a way into the shop, once
    /// it takes taps.
    void TapButtonOf(Platform::Input& input, const Platform::GameObject* screen);
    /// Taps the skin-progress pop-up's first button (its close) while the pop-up shows; false when
    /// it does not show.
    bool CloseSkinPopUp(Platform::Input& input);
    /// Taps an offer shown under `screen`, once per showing; false when there is none to take.
    bool TakeOffer(Platform::Input& input, const Platform::GameObject* screen);
    /// Down on one frame, up on the next.
    void TapButton(Platform::Input& input, const Platform::Button& button);
    /// While a video plays the finger waits, or closes it; true while one plays.
    bool DuringVideo(Platform::Input& input);
    void Drag(Platform::Input& input, PlayerController& player, const Platform::Camera& camera, bool finish,
              float dt);
    void Tap(Platform::Input& input, PlayerController& player, const Platform::Camera& camera, bool finish,
             float dt);
    void Lift(Platform::Input& input);
    /// The nearest active target ahead of the player within throwing range, or none.
    /// The target just thrown at is left alone while its ball is on the way.
    Cible* NextTarget(const PlayerController& player) const;
    /// Whether a tap on `target` where it is now meets it: a sliding one only when it will be back
    /// in its place as the ball arrives (and not on the first frame it is followed, while its way
    /// is not known yet).
    bool MomentToTap(const PlayerController& player, const Cible& target, float dt);
    /// Whether the skill's reaction time has passed since the runner could throw; counts it until
    /// the next throw.
    bool Reacted(bool ready, float dt);
    /// Draws this throw's aim error, up to `pixels` on each axis.
    void DrawAimError(float pixels);
    /// Remembers the target a throw or tap went to.
    void Watch(Cible* target);
    /// Where the preview now ends: the ghost ball when shown, else the last shown dot.
    static bool ArcEnd(const PlayerController& player, Platform::Vector3& end);

    long m_levels;
    Videos m_videos;
    AutoplaySkill m_skill;
    float m_readySeconds = 0.f;
    // This drag lets go once the ghost ball is on the aimed point, else after the skill's haste.
    bool m_waitsForLock = true;
    bool m_offerTaken = false;
    bool m_tappingOffer = false;
    long m_finished = 0;
    bool m_lastWon = false;
    long m_rewardsCredited = 0;
    long m_rewardsAtEnd = 0;
    int m_lastState = -1;
    bool m_down = false;
    float m_dragTime = 0.f;
    float m_sinceTap = 0.f;
    Platform::Vector2 m_finger{0.f};
    // This throw's aim error, screen pixels.
    Platform::Vector2 m_jitter{0.f};
    std::mt19937 m_random;
    Platform::Handle<Cible> m_watched;
    // The target the tap follows and where it was last frame.
    Platform::Handle<const Cible> m_followed;
    Platform::Vector3 m_followedAt{0.f};
    Platform::Handle<const VideoOverlay> m_overlay;
    float m_watchLeft = 0.f;
};
