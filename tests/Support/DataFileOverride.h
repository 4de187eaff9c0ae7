#pragma once
// Replaces built-in data files for one test and puts the shipped ones back.
#include "Platform/Core/DataFiles.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class DataFileOverride
{
public:
    /// `text` must outlive the override.
    void Set(const std::string& path, std::string_view text)
    {
        m_saved.emplace_back(path, *Platform::DataFiles::Find(path));
        Platform::DataFiles::Register(path, text);
    }
    ~DataFileOverride()
    {
        for (const auto& [path, text] : m_saved)
            Platform::DataFiles::Register(path, text);
    }

private:
    std::vector<std::pair<std::string, std::string_view>> m_saved;
};
