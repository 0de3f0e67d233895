#pragma once
#include <cstdint>

namespace Orvane {

// The list callback handed to the platform library: converts the record of
// each answer, chosen by its result-type code, into the caller's output object.
void CollectListResult(unsigned int nType, const void* pRecord, intptr_t nReserved, void* pOutput);

}  // namespace Orvane
