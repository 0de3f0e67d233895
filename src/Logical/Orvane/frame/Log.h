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

// One outcome line: okText at okLevel when ret is 0, else failFormat (with %d) at failLevel.
#define ORVANE_LOG_OUTCOME(file, function, ret, okLevel, okText, failLevel, failFormat) \
  do {                                                                                  \
    const int orvaneLogRet_ = (ret);                                                    \
    if (orvaneLogRet_ == 0) {                                                           \
      ORVANE_LOG(file, function, (okLevel), "%s", okText);                              \
    } else {                                                                            \
      ORVANE_LOG(file, function, (failLevel), failFormat, orvaneLogRet_);               \
    }                                                                                   \
  } while (0)

// The usual outcome line: success at level 4, failure at level 6.
#define ORVANE_LOG_RESULT(file, function, ret, okText, failFormat) \
  ORVANE_LOG_OUTCOME(file, function, ret, ::Orvane::kLogSuccess, okText, ::Orvane::kLogFailure, failFormat)

// The same with the failure line at the given level (some operations log both outcomes at 4).
#define ORVANE_LOG_RESULT_AT(file, function, ret, okText, failFormat, failLevel) \
  ORVANE_LOG_OUTCOME(file, function, ret, ::Orvane::kLogSuccess, okText, (failLevel), failFormat)

// The same with the success line at the given level (some log success at 6).
#define ORVANE_LOG_RESULT_OK_AT(file, function, ret, okLevel, okText, failFormat) \
  ORVANE_LOG_OUTCOME(file, function, ret, (okLevel), okText, ::Orvane::kLogFailure, failFormat)
