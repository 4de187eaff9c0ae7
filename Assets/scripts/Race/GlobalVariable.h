#pragma once
// Shared variables: data assets with one public value, written by one component, read by others.
template <class T> class GlobalVariable
{
public:
    virtual ~GlobalVariable() = default;
    T Value{};
};
