#pragma once
// The plug-in's log convention: levels 4 (success) and 6 (failure) only, an
// empty module text, the function's qualified name given by the caller.
#include "tovi/DPrintLog.h"

namespace Orvane {

enum LogLevel { kLogSuccess = 4, kLogFailure = 6 };

}  // namespace Orvane

// file: the source path as the log names it, e.g. "Logical/Orvane/AudioFileManager".
#define ORVANE_LOG(file, function, level, ...) \
  tovi::DPrintLog::instance()->Log((file), __LINE__, (function), "", (level), __VA_ARGS__)

// The usual outcome line: okText at level 4 when ret is 0, else failFormat (with %d) at level 6.
#define ORVANE_LOG_RESULT(file, function, ret, okText, failFormat)           \
  do {                                                                       \
    const int orvaneLogRet_ = (ret);                                         \
    if (orvaneLogRet_ == 0) {                                                \
      ORVANE_LOG(file, function, ::Orvane::kLogSuccess, "%s", okText);       \
    } else {                                                                 \
      ORVANE_LOG(file, function, ::Orvane::kLogFailure, failFormat, orvaneLogRet_); \
    }                                                                        \
  } while (0)

// The same where the success line is logged at another level than 4.
#define ORVANE_LOG_RESULT_AT(file, function, ret, okLevel, okText, failFormat)   \
  do {                                                                          \
    const int orvaneLogRet_ = (ret);                                            \
    if (orvaneLogRet_ == 0) {                                                   \
      ORVANE_LOG(file, function, (okLevel), "%s", okText);                      \
    } else {                                                                    \
      ORVANE_LOG(file, function, ::Orvane::kLogFailure, failFormat, orvaneLogRet_); \
    }                                                                           \
  } while (0)
