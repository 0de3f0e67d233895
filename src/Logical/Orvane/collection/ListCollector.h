#pragma once
#include <cstdint>

namespace Orvane {

// The list callback handed to the platform library: converts the record of
// each answer, chosen by its result-type code, into the caller's output object.
// The code implies the output's type (see the table in ListCollector.cpp); a
// null record or output, or an unknown code, leaves the output as it was.
// Nothing escapes it: it runs inside a C library.
void CollectListResult(unsigned int nType, const void* pRecord, intptr_t nReserved, void* pOutput);

// The converter the collector runs for a code, or null for a code it leaves alone.
using ListConverter = void (*)(const void* pRecord, void* pOutput);
ListConverter FindListConverter(unsigned int nType);

}  // namespace Orvane
