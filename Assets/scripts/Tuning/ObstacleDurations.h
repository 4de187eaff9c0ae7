#pragma once
// Seconds per obstacle kind, the shape shared by the stun and invulnerability records.
namespace Game::Data
{
class ObstacleDurations
{
public:
    /// Obstacle kinds without an entry of their own, and hits that carry no obstacle (balls, bricks).
    float Default;
    /// Read by nothing: ball hits use Default.
    float Ball = 1.f;
    float Bridge = 1.f;
    float Door = 1.f;
    float ConveyorBelt = 1.f;
    float Hammer = 1.f;
    float Crane = 1.f;
    float GlassWall = 1.f;
    float GlassBall = 1.f;
    float Bouee = 1.f;
    float Jumper = 1.f;
    float CanonBlast = 1.f;

    template <class V> void Fields(V& v)
    {
        v.Field("Default", Default, 0.f);
        v.Field("Ball", Ball, 0.f);
        v.Field("Bridge", Bridge, 0.f);
        v.Field("Door", Door, 0.f);
        v.Field("ConveyorBelt", ConveyorBelt, 0.f);
        v.Field("Hammer", Hammer, 0.f);
        v.Field("Crane", Crane, 0.f);
        v.Field("GlassWall", GlassWall, 0.f);
        v.Field("GlassBall", GlassBall, 0.f);
        v.Field("Bouee", Bouee, 0.f);
        v.Field("Jumper", Jumper, 0.f);
        v.Field("CanonBlast", CanonBlast, 0.f);
    }

protected:
    explicit ObstacleDurations(float defaultSeconds) : Default(defaultSeconds) {}
};
} // namespace Game::Data
