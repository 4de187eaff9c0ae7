#pragma once
// Shared data assets (event channels, shared variables, tuning records, banks, materials, clips):
// one instance per name, owned here and outliving scenes. Names may carry a folder
// ("ThemeData/Dark") for lookups of everything under a path.
#include "Platform/Core/Log.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Platform
{
class AssetRegistry
{
public:
    template <class T> static void Set(std::string name, std::shared_ptr<T> asset)
    {
        Entries()[std::move(name)] = {std::type_index(typeid(T)), std::move(asset)};
    }

    /// The asset of that name and type; none (logged) when missing or of another type.
    template <class T> static std::shared_ptr<T> Get(std::string_view name)
    {
        auto it = Entries().find(name);
        if (it == Entries().end() || it->second.type != std::type_index(typeid(T)))
        {
            Log::Error("no asset named " + std::string(name) + " of the expected type");
            return nullptr;
        }
        return std::static_pointer_cast<T>(it->second.asset);
    }

    /// The asset of that name, made with T's defaults on first use.
    template <class T> static std::shared_ptr<T> GetOrCreate(std::string_view name)
    {
        auto it = Entries().find(name);
        if (it != Entries().end() && it->second.type == std::type_index(typeid(T)))
            return std::static_pointer_cast<T>(it->second.asset);
        auto made = std::make_shared<T>();
        Set<T>(std::string(name), made);
        return made;
    }

    /// Every asset of type T whose name is `folder` + "/..." (in name order).
    template <class T> static std::vector<std::shared_ptr<T>> GetAll(std::string_view folder)
    {
        std::vector<std::shared_ptr<T>> out;
        const std::string prefix = std::string(folder) + "/";
        for (const auto& [name, entry] : Entries())
            if (name.compare(0, prefix.size(), prefix) == 0 && entry.type == std::type_index(typeid(T)))
                out.push_back(std::static_pointer_cast<T>(entry.asset));
        return out;
    }

    static bool Has(std::string_view name) { return Entries().find(name) != Entries().end(); }
    static void Remove(std::string_view name)
    {
        auto it = Entries().find(name);
        if (it != Entries().end())
            Entries().erase(it);
    }
    static void Clear() { Entries().clear(); }

private:
    struct Entry
    {
        std::type_index type = std::type_index(typeid(void));
        std::shared_ptr<void> asset;
    };
    static std::map<std::string, Entry, std::less<>>& Entries()
    {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};
} // namespace Platform
