#pragma once
// Owns a buffer the platform library handed out and gives it back with
// Nimbra_ReleaseDataBuffer however the handler ends, failure and exception
// included.
#include <memory>

#include "Nimbra/Nimbra.h"

namespace Orvane {

struct PlatformBufferRelease {
  void operator()(const void *pBuffer) const {
    if (pBuffer)
      Nimbra_ReleaseDataBuffer(const_cast<void *>(pBuffer));
  }
};

template <class T>
using PlatformBuffer = std::unique_ptr<T, PlatformBufferRelease>;

} // namespace Orvane
