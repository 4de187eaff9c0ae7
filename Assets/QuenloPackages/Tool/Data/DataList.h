/*
 * Holds records of one type and moves them to and from JSON arrays, through RecordWriter on the
 * way out and RecordReader on the way in. The record type must have a static Type() and a default
 * constructor. A failed read leaves the held records as they were.
 */
#pragma once
// An older stored list of records of one type. A plain list converts to nothing.
#include "Assets/Quenlo/Data/RecordWriter.h"
#include "Assets/QuenloPackages/Tool/Data/IDataList.h"
#include "Assets/QuenloPackages/Tool/Data/TypeExtension.h"
#include "Assets/scripts/Tuning/RecordReader.h"

#include <string>
#include <vector>

namespace QuenloPackages::Tool::Data
{
template <class T> class DataList : public IDataList
{
public:
    std::vector<T> data;

    static std::string FullName() { return T::Type().FullName(); }
    static std::string ParsingName() { return TypeExtension::FriendlyName(T::Type()); }

    size_t Count() const override { return data.size(); }

    nlohmann::ordered_json Data() const override
    {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        // Each record is copied, so writing it works on a mutable object while the list itself
        // stays const.
        for (T record : data)
            array.push_back(Quenlo::Data::RecordWriter::Write(record));
        return array;
    }

    bool SetData(const nlohmann::json& array, std::string& error) override
    {
        if (!array.is_array())
        {
            error = ParsingName() + " is not an array";
            return false;
        }
        // Reading goes into a separate vector, so data is replaced only once every record has been
        // read. An empty array is valid and clears the list.
        std::vector<T> read(array.size());
        for (size_t i = 0; i < array.size(); ++i)
        {
            const auto errors =
                Game::Data::RecordReader::ReadNode(ParsingName(), array[i], "[" + std::to_string(i) + "]",
                                                   read[i], Game::Data::RecordReader::UnknownFields::Ignore);
            if (!errors.empty())
            {
                // Only the first error of the first bad record is reported, and later records are
                // not read.
                error = errors.front();
                return false;
            }
        }
        data = std::move(read);
        return true;
    }

    std::optional<ConvertedList> Convert() const override { return std::nullopt; }
};
} // namespace QuenloPackages::Tool::Data
