/*
 * Simulates particles on the CPU and turns the live ones into a single mesh of camera-facing
 * quads. Update passes the frame time to Simulate, which emits through Emit, moves every particle
 * and then drops the expired ones. CollectDraws only reads the particles: it rebuilds the mesh for
 * the given camera and adds one draw item. Play and Stop affect emission alone, so particles
 * already in the air keep moving either way.
 */
#include "Platform/Render/ParticleSystem.h"

#include "Platform/Core/GameObject.h"
#include "Platform/Core/Time.h"
#include "Platform/Render/Camera.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
void ParticleSystem::Awake()
{
    if (settings.playOnAwake)
        Play();
}

// Restarts the cycle without removing live particles. The burst is armed again and comes out in
// the next Simulate, not here.
void ParticleSystem::Play()
{
    m_playing = true;
    m_cycleTime = 0.f;
    m_emitDebt = 0.f;
    m_burstDone = false;
}

void ParticleSystem::Stop()
{
    m_playing = false;
}

// Works whether or not the system is playing. Once maxParticles are alive the rest of `count` is
// dropped, not postponed.
void ParticleSystem::Emit(int count)
{
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    const Transform& t = GetTransform();
    // In local space a particle starts at the emitter's origin and moves along its own axes.
    const Vector3 origin = settings.localSpace ? Vector3(0.f) : t.Position();
    // The quaternion's arguments start with w, so this one is the identity.
    const Quaternion rotation = settings.localSpace ? Quaternion(1.f, 0.f, 0.f, 0.f) : t.Rotation();
    // The cosine bounds the random draw below: 25 degrees gives about 0.906, so cosT lies between
    // 0.906 and 1, while 180 gives -1 and covers the whole sphere.
    const float cosMax = std::cos(glm::radians(std::clamp(settings.coneAngle, 0.f, 180.f)));
    // Maps a draw from 0..1 to -spin..spin, so 0.75 with a spin of 90 gives 45 degrees per second.
    const auto rate = [&] { return settings.spin * (2.f * unit(m_random) - 1.f); };
    for (int i = 0; i < count && static_cast<int>(m_particles.size()) < settings.maxParticles; ++i)
    {
        // Uniform direction in the cone around +Y.
        const float cosT = 1.f - unit(m_random) * (1.f - cosMax);
        // Rounding could push the difference slightly below zero, and the square root would then
        // be NaN.
        const float sinT = std::sqrt(std::max(0.f, 1.f - cosT * cosT));
        const float phi = unit(m_random) * 6.2831853f;
        const Vector3 dir(sinT * std::cos(phi), cosT, sinT * std::sin(phi));
        const float speed = settings.startSpeed * (1.f - settings.speedSpread * unit(m_random));
        // The lower limit on life keeps the division age / life in CollectDraws defined when
        // lifetime is 0.
        Particle p{origin, rotation * dir * speed, 0.f, std::max(settings.lifetime, 1e-3f)};
        if (!settings.tints.empty())
            p.tint =
                settings.tints[std::uniform_int_distribution<size_t>(0, settings.tints.size() - 1)(m_random)];
        // These draws advance the shared generator, so switching spin on changes the directions
        // that follow for the same seed.
        if (settings.spin != 0.f)
        {
            p.angle = unit(m_random) * 360.f;
            p.turn = rate();
            p.tumble = unit(m_random) * 360.f;
            p.roll = rate();
        }
        m_particles.push_back(p);
    }
}

void ParticleSystem::Update()
{
    Simulate(Time::DeltaTime());
}

// Emission comes before the movement loop, so new particles already age and move by the full `dt`
// in this step.
void ParticleSystem::Simulate(float dt)
{
    if (m_playing)
    {
        if (!m_burstDone)
        {
            Emit(settings.burstCount);
            m_burstDone = true;
        }
        // The fraction of a particle is carried over between steps. At 20 per second and 0.016 s
        // each step adds 0.32; the fourth reaches 1.28, emits one and keeps 0.28.
        m_emitDebt += settings.ratePerSecond * dt;
        const int n = static_cast<int>(m_emitDebt);
        m_emitDebt -= static_cast<float>(n);
        Emit(n);
        m_cycleTime += dt;
        if (m_cycleTime >= settings.duration)
        {
            if (settings.loop)
            {
                // Keeps the overshoot so cycles don't drift: 1.25 s into a 1 s cycle continues at
                // 0.25. The minimum divisor avoids fmod by zero. However many cycles `dt` spans,
                // only one burst is armed, for the next call.
                m_cycleTime = std::fmod(m_cycleTime, std::max(settings.duration, 1e-3f));
                m_burstDone = false;
            }
            else
                m_playing = false;
        }
    }
    Vector3 g(0.f, -9.81f * settings.gravity, 0.f);
    // Gravity still pulls down the world when the particles live in the emitter's axes.
    if (settings.localSpace)
        g = glm::inverse(GetTransform().Rotation()) * g;
    // Exponential decay shrinks speed by the same factor however the time is split into steps; a
    // negative drag counts as none.
    const float slow = std::exp(-std::max(settings.drag, 0.f) * dt);
    for (Particle& p : m_particles)
    {
        p.age += dt;
        // Velocity is updated first and the position then uses the new value, so swapping these
        // lines would change the paths.
        p.velocity = (p.velocity + g * dt) * slow;
        p.position += p.velocity * dt;
        p.angle += p.turn * dt;
        p.tumble += p.roll * dt;
    }
    m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                     [](const Particle& p) { return p.age >= p.life; }),
                      m_particles.end());
}

// Vertices are written in world space, which is why the item's model matrix is the identity. Local
// particles get the emitter's position and rotation here, but not its scale. The item points at
// m_mesh, which the next call overwrites.
void ParticleSystem::CollectDraws(std::vector<DrawItem>& out, const Camera& camera)
{
    if (m_particles.empty())
        return;
    const Transform& cam = camera.GetTransform();
    const Vector3 right = cam.Right(), up = cam.Up(), facing = -cam.Forward();
    const Transform& self = GetTransform();
    const Vector3 origin = self.Position();
    const Quaternion rotation = self.Rotation();
    m_mesh->vertices.clear();
    m_mesh->indices.clear();
    const Color& a = settings.startColor;
    const Color& b = settings.endColor;
    for (const Particle& p : m_particles)
    {
        const float t = std::clamp(p.age / p.life, 0.f, 1.f);
        // Half the edge length, as corners are offset both ways from the centre: sizes 0.3 to 0.1
        // at mid-life give 0.2, so 0.1 here.
        const float half = 0.5f * Math::Lerp(settings.startSize, settings.endSize, t);
        const Vector4 c(Math::Lerp(a.r, b.r, t) * p.tint.r, Math::Lerp(a.g, b.g, t) * p.tint.g,
                        Math::Lerp(a.b, b.b, t) * p.tint.b, Math::Lerp(a.a, b.a, t) * p.tint.a);
        const Vector3 at = settings.localSpace ? origin + rotation * p.position : p.position;
        // The quad turns in the view plane; tumbling narrows it like a paper bit seen edge-on.
        const float turn = glm::radians(p.angle);
        // At a tumble of 90 degrees the cosine is 0, and the floor keeps a tenth of the width so
        // the quad doesn't vanish.
        const float width = half * std::max(std::abs(std::cos(glm::radians(p.tumble))), 0.1f);
        const Vector3 across = right * std::cos(turn) + up * std::sin(turn);
        const Vector3 along = up * std::cos(turn) - right * std::sin(turn);
        const Vector3 r = across * width, u = along * (half * settings.heightRatio);
        // Four corners go in order around the quad, and both triangles share the diagonal from
        // base to base + 2.
        const uint32_t base = m_mesh->AddVertex({at - r - u, facing, Vector2(0, 0), c});
        m_mesh->AddVertex({at + r - u, facing, Vector2(1, 0), c});
        m_mesh->AddVertex({at + r + u, facing, Vector2(1, 1), c});
        m_mesh->AddVertex({at - r + u, facing, Vector2(0, 1), c});
        m_mesh->AddTriangle(base, base + 1, base + 2, facing);
        m_mesh->AddTriangle(base, base + 2, base + 3, facing);
    }
    // The vectors were edited directly, so the version must be raised for the backend to upload
    // the new quads.
    m_mesh->MarkChanged();
    DrawItem item;
    item.mesh = m_mesh.get();
    item.model = Matrix4(1.f);
    Resolve(item);
    if (SharedMaterials().empty())
        item.color = Color{};
    // These must follow Resolve, which sets the same fields from the material; particles are
    // blended and two-sided whatever material they use.
    item.shader = ShaderKind::Particle;
    item.blended = true;
    item.twoSided = true;
    if (!item.texture)
        item.texture = Texture::SoftDot().get();
    out.push_back(item);
}
} // namespace Platform
