// Makes the property that a row of a tool's table asks for.
#pragma once

#include <memory>

#include "src/property/prop.h"

// A plain CProp of the row's value type for a kind that is no style. It is not yet initialised.
std::unique_ptr<CProp> MakeProperty(const PropertyDef& definition);
