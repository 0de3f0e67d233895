#pragma once
// Specialisations of DeepCapture for request records that point to arrays or texts.
#include "Dispatch.h"

namespace NimbraStub {
namespace Detail {}  // namespace Detail
}  // namespace NimbraStub
