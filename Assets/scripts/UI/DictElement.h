#pragma once
// A record known by its key.
#include <string>

class DictElement
{
public:
    const std::string& Key() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }

private:
    std::string m_key;
};
