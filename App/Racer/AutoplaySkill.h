#pragma once
// How well the autoplay finger plays: the errors a person of that skill makes. Each field is one
// part of the error model, the same in the drag and the tap schemes.
#include <map>
#include <string>

struct AutoplaySkill
{
    /// Seconds between the runner being able to throw and the press (drag) or the tap.
    float reactionSeconds = 0.f;
    /// Aim error: the point aimed at is off the target's centre by up to this many screen pixels
    /// on each axis, drawn anew for each throw (the screen is 1080 pixels wide).
    float spreadPixels = 0.f;
    /// The same for a tap: a tap lands where the finger is, with no arc to steer onto the target.
    float tapSpreadPixels = 0.f;
    /// The share of drags that wait until the ghost ball sits on the aimed point; the others are
    /// let go after `hastySeconds` of steering, wherever the arc then ends.
    float lockShare = 1.f;
    float hastySeconds = 0.f;
    /// Whether it also throws at the hazards of its own track (hammers, cranes, cannons, jumpers,
    /// glass reservoirs, bumper tracks), which switches them on or spills them in front of itself; it never
    /// throws at open doors, reversed belts or buoys.
    bool throwsAtOwnHazards = true;

    static const AutoplaySkill Novice;
    static const AutoplaySkill Decent;
    static const AutoplaySkill Expert;
    /// "novice", "decent" and "expert".
    static const std::map<std::string, AutoplaySkill>& Named();
};
