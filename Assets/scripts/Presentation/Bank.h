#pragma once
// A numbered set of interchangeable elements (a data asset), chosen by id so A/B cohorts can
// see different content.
#include <cstdint>
#include <vector>

template <class T> class Bank
{
public:
    virtual ~Bank() = default;

    int32_t Id = 0;
    /// In index order; the level generator only uses indices into them.
    std::vector<T> Elements;
};
