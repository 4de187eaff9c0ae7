#pragma once
// A numbered set of interchangeable elements (a data asset), chosen by id so A/B cohorts can
// see different content.
#include <cstdint>
#include <memory>
#include <vector>

template <class T> class Bank
{
public:
    virtual ~Bank() = default;

    int32_t Id = 0;
    /// In index order; the level generator only uses indices into them.
    std::vector<T> Elements;
};

/// The first bank of that id in the list, or none.
template <class B> std::shared_ptr<B> FirstBankOfId(const std::vector<std::shared_ptr<B>>& banks, int32_t id)
{
    for (const auto& bank : banks)
        if (bank && bank->Id == id)
            return bank;
    return nullptr;
}
