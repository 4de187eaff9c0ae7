#pragma once
// Billboard particles: bursts and a continuous rate, each particle moving from the emitter
// outwards in a cone around the object's +Y, its colour and size blended from start to end over
// its life. Optionally each one is tinted from a list, slowed by air, spun and tumbled (paper
// confetti), and carried along by the emitter instead of left in world space.
#include "Platform/Core/Seeds.h"
#include "Platform/Render/Renderer.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Platform
{
class ParticleSystem final : public Renderer
{
public:
    struct Settings
    {
        float duration = 1.f; // seconds of emission per cycle
        bool loop = true;
        bool playOnAwake = true;
        float lifetime = 1.f;
        float startSpeed = 3.f;
        float startSize = 0.3f;
        float endSize = 0.1f;
        Color startColor{1.f, 1.f, 1.f, 1.f};
        Color endColor{1.f, 1.f, 1.f, 0.f};
        float ratePerSecond = 20.f;
        int burstCount = 0;     // emitted at the start of each cycle
        float coneAngle = 25.f; // degrees around +Y; 180 is every direction
        float gravity = 0.f;    // multiples of 9.81 downwards
        int maxParticles = 500;
        float speedSpread = 0.f;  // each speed is startSpeed x (1 - speedSpread x u), u in [0, 1]
        float drag = 0.f;         // per second: the velocity shrinks by exp(-drag x seconds)
        float spin = 0.f;         // degrees per second at most, either way: turn in view and tumble
        float heightRatio = 1.f;  // height over width of each quad
        std::vector<Color> tints; // one drawn per particle, multiplying its colour; none: white
        bool localSpace = false;  // particles follow the emitter's later moves
    };

    Settings settings;

    void Play();
    /// Stops emitting; live particles finish their life.
    void Stop();
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_playing; }
    size_t ParticleCount() const { return m_particles.size(); }
    /// Fixed seed for the random directions (tests and screenshots stay the same).
    void SetSeed(uint32_t seed) { m_random.seed(seed); }

    void Awake() override;
    void Update() override;
    /// Advances the simulation by `dt` seconds (Update does this with the frame time).
    void Simulate(float dt);
    void CollectDraws(std::vector<DrawItem>& out, const Camera& camera) override;

private:
    struct Particle
    {
        Vector3 position; // world, or the emitter's local space with localSpace
        Vector3 velocity;
        float age;
        float life;
        Color tint{1.f, 1.f, 1.f, 1.f};
        float angle = 0.f;  // degrees about the view axis
        float turn = 0.f;   // its rate
        float tumble = 0.f; // degrees about the quad's own up axis: its width shrinks as it turns
        float roll = 0.f;   // its rate
    };
    std::vector<Particle> m_particles;
    // Each system its own stream of the run's seed: particles never shift the game's draws.
    std::minstd_rand m_random{Seeds::Next("particles")};
    std::shared_ptr<Mesh> m_mesh = std::make_shared<Mesh>();
    float m_cycleTime = 0.f;
    float m_emitDebt = 0.f;
    bool m_playing = false;
    bool m_burstDone = false;
};
} // namespace Platform
