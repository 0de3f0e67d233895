#pragma once
// Stand-in for the maker's logger. Every line is kept so tests can read it;
// lines go to the standard error only when echo is switched on.
#include <string>
#include <vector>

namespace tovi {

struct LogLine {
  std::string file;
  int line = 0;
  std::string function;
  std::string module;
  int level = 0;
  std::string text;
};

class DPrintLog {
 public:
  static DPrintLog* instance();

  int Log(const char* file, int line, const char* function, const char* module, int level, const char* format, ...)
      __attribute__((format(printf, 7, 8)));

  // Stand-in only.
  std::vector<LogLine> Lines() const;
  void Clear();
  void SetEcho(bool echo);

 private:
  DPrintLog() = default;
};

}  // namespace tovi
