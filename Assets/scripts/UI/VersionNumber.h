#pragma once
// A version of three dot-separated decimal numbers (major.minor.maintenance). A piece that is
// missing or does not parse counts as 0; pieces after the third are ignored.
#include <array>
#include <cstdint>
#include <string>

class VersionNumber
{
public:
    explicit VersionNumber(const std::string& _VersionNumber);

    int32_t Major() const { return m_Versions[0]; }
    int32_t Minor() const { return m_Versions[1]; }
    int32_t Maintenance() const { return m_Versions[2]; }
    /// Rebuilt from the three numbers ("1.2" gives "1.2.0").
    std::string Version() const;

private:
    std::array<int32_t, 3> m_Versions{0, 0, 0};
};
