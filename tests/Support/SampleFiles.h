#pragma once
// The shared sample save files under tests/data/nrbf.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string SamplePath(const std::string& name)
{
    return std::string(RACER_TESTDATA) + "/nrbf/" + name;
}

/// The sample's bytes; empty when it cannot be read.
inline std::vector<uint8_t> SampleFile(const std::string& name)
{
    std::ifstream in(SamplePath(name), std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
