#pragma once
// The saved player record: progress and the two switches, in the order they are stored.
#include <cstdint>

class PlayerData
{
public:
    int32_t level = 0;
    int32_t coins = 0;
    bool hapticsOn = false;
    bool soundOn = false;

    /// Runs before stored members are read into a new record, so a file written before the
    /// two switches existed loads with both on.
    void SetDefaultValues()
    {
        hapticsOn = true;
        soundOn = true;
    }

    bool operator==(const PlayerData& other) const = default;
};
