#pragma once
// A named label; collectibles and categories carry label ids.
#include "Assets/Quenlo/Data/Config.h"

namespace Quenlo::Meta::Collectibles
{
class LabelConfig : public Quenlo::Data::Config
{
public:
    template <class V> void Fields(V& v) { ConfigFields(v); }
};
} // namespace Quenlo::Meta::Collectibles
