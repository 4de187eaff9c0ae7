#pragma once
// The stored records of one progress type with the authored configs they attach to. Every
// config gets a record (a new one when none is stored); a stored record whose config is gone
// is kept as it is, so removing a config from a build does not erase what the player owned.
#include "Assets/Quenlo/Data/RecordWriter.h"
#include "Assets/scripts/Tuning/RecordReader.h"
#include "Platform/Core/DataFiles.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Quenlo::Data
{
template <class P> class ProgressList
{
public:
    using ConfigType = typename P::ConfigType;

    /// `name` keys the list in the stored file; `configFile` is the authored file of its configs.
    ProgressList(std::string name, std::string configFile)
        : m_name(std::move(name)), m_configFile(std::move(configFile))
    {
    }

    const std::string& Name() const { return m_name; }
    const std::string& ConfigFile() const { return m_configFile; }
    const std::vector<ConfigType>& Configs() const { return m_configs; }
    /// Every record, attached ones first in config order; stable addresses for the run.
    const std::vector<std::unique_ptr<P>>& Records() const { return m_records; }

    /// Reads the authored configs (defaults field by field); returns the errors.
    std::vector<std::string> LoadConfigs()
    {
        m_configs.clear();
        const auto text = Platform::DataFiles::Find(m_configFile);
        if (!text)
            return {m_configFile + ": file missing from the build"};
        return Game::Data::RecordReader::ReadList(m_configFile, *text, m_configs);
    }

    /// Replaces the records with the stored array; false (with `error`) when it is garbled.
    bool ReadStored(const nlohmann::json& array, std::string& error)
    {
        if (!array.is_array())
        {
            error = m_name + " is not an array";
            return false;
        }
        std::vector<std::unique_ptr<P>> read;
        for (size_t i = 0; i < array.size(); ++i)
        {
            auto record = std::make_unique<P>();
            const auto errors =
                Game::Data::RecordReader::ReadNode(m_name, array[i], "[" + std::to_string(i) + "]", *record,
                                                   Game::Data::RecordReader::UnknownFields::Ignore);
            if (!errors.empty())
            {
                error = errors.front();
                return false;
            }
            read.push_back(std::move(record));
        }
        m_records = std::move(read);
        return true;
    }

    /// Attaches every config to its record, making the missing ones.
    void Attach()
    {
        std::vector<std::unique_ptr<P>> attached;
        for (const ConfigType& config : m_configs)
        {
            std::unique_ptr<P> record = TakeRecordOf(config.id);
            if (!record)
            {
                record = std::make_unique<P>();
                record->id = config.id;
            }
            record->SetConfig(&config);
            attached.push_back(std::move(record));
        }
        for (auto& orphan : m_records)
            attached.push_back(std::move(orphan));
        m_records = std::move(attached);
    }

    nlohmann::ordered_json Stored() const
    {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& record : m_records)
            array.push_back(RecordWriter::Write(*record));
        return array;
    }

private:
    std::unique_ptr<P> TakeRecordOf(int32_t configId)
    {
        for (auto it = m_records.begin(); it != m_records.end(); ++it)
            if (*it && (*it)->configId == configId)
            {
                std::unique_ptr<P> found = std::move(*it);
                m_records.erase(it);
                return found;
            }
        return nullptr;
    }

    std::string m_name;
    std::string m_configFile;
    std::vector<ConfigType> m_configs;
    std::vector<std::unique_ptr<P>> m_records;
};
} // namespace Quenlo::Data
