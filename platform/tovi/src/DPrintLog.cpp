#include "tovi/DPrintLog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tovi {
namespace {

struct Store {
  std::mutex mutex;
  std::vector<LogLine> lines;
  bool echo = false;
};

Store& TheStore() {
  static Store* store = new Store;  // never destroyed: workers may log during exit
  return *store;
}

}  // namespace

DPrintLog* DPrintLog::instance() {
  static DPrintLog* log = new DPrintLog;
  return log;
}

int DPrintLog::Log(const char* file, int line, const char* function, const char* module, int level,
                   const char* format, ...) {
  LogLine entry;
  entry.file = file ? file : "";
  entry.line = line;
  entry.function = function ? function : "";
  entry.module = module ? module : "";
  entry.level = level;
  if (format) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (size > 0) {
      entry.text.resize(static_cast<size_t>(size) + 1);
      std::vsnprintf(&entry.text[0], entry.text.size(), format, args);
      entry.text.resize(static_cast<size_t>(size));
    }
    va_end(args);
  }
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  if (store.echo) {
    std::fprintf(stderr, "[%d] %s:%d %s: %s\n", level, entry.file.c_str(), line, entry.function.c_str(),
                 entry.text.c_str());
  }
  store.lines.push_back(std::move(entry));
  return 0;
}

std::vector<LogLine> DPrintLog::Lines() const {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  return store.lines;
}

void DPrintLog::Clear() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.lines.clear();
}

void DPrintLog::SetEcho(bool echo) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> lock(store.mutex);
  store.echo = echo;
}

}  // namespace tovi
