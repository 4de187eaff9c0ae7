/*
 * Reads sample files into bytes and gives each test an empty directory of its own, which is
 * deleted when the ScratchDir goes out of scope.
 */
#pragma once
// Helpers shared by the save-record tests: the shared sample files and a scratch directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

inline std::vector<uint8_t> SampleFile(const std::string& name)
{
    // A file that cannot be opened yields an empty vector, not an error.
    std::ifstream in(std::string(RACER_TESTDATA) + "/nrbf/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

class ScratchDir
{
public:
    ScratchDir()
    {
        // Null outside a running test, so a ScratchDir must be created within one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_path =
            std::filesystem::temp_directory_path() / ("racer-records-" + std::to_string(::getpid()) + "-" +
                                                      info->test_suite_name() + "." + info->name());
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~ScratchDir()
    {
        // Taking the error code keeps remove_all from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::string File(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};
