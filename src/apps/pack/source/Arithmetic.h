#pragma once

#include <functional>
#include <string_view>

#include "apps/pack/source/Place.h"

namespace pack {

using VariableLookup = std::function<double(std::string_view name)>;

/// Evaluates + - * / % and brackets over numbers, variables and floor, abs, sqrt, sin and cos (of degrees).
double Evaluate(std::string_view expression, const VariableLookup& variable, Place place);

}  // namespace pack
