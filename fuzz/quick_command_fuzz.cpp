// Fuzz target of the quick-command XML parser: the fuzzer's bytes are the
// user data as the platform hands it over (a writable, NUL-terminated text),
// parsed in place with their exact length. Checks that what the list held
// before is kept, that zero and negative lengths add nothing, and that the
// commands found print and parse back to themselves.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "organisation/QuickCommandXml.h"

namespace {

using Commands = std::vector<Orvane::QucikComandInfo>;

bool Same(const Orvane::QucikComandInfo& a, const Orvane::QucikComandInfo& b) {
  return a.nMethod == b.nMethod && a.strName == b.strName && a.strUrl == b.strUrl;
}

bool Same(const Commands& a, size_t aFrom, const Commands& b) {
  if (a.size() - aFrom != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (!Same(a[aFrom + i], b[i])) return false;
  return true;
}

void Fail(const char* what) {
  std::fprintf(stderr, "quick_command_fuzz: %s\n", what);
  std::abort();
}

// A writable, NUL-terminated copy, as the platform's buffer is.
std::vector<char> Buffer(const char* data, size_t size) {
  std::vector<char> buffer(data, data + size);
  buffer.push_back('\0');
  return buffer;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > static_cast<size_t>(INT_MAX)) return 0;
  const char* text = reinterpret_cast<const char*>(data);

  Orvane::QucikComandInfo earlier;
  earlier.nMethod = 1;
  earlier.strName = "earlier";
  Commands commands{earlier};
  std::vector<char> buffer = Buffer(text, size);
  Orvane::ParseQuickCommandXml(buffer.data(), static_cast<int>(size), commands);
  if (commands.empty() || !Same(commands[0], earlier)) Fail("the list's earlier content changed");

  for (int length : {0, -1, INT_MIN}) {
    std::vector<char> untouched = Buffer(text, size);
    Commands none;
    Orvane::ParseQuickCommandXml(untouched.data(), length, none);
    if (!none.empty()) Fail("a zero or negative length added commands");
  }

  const Commands found(commands.begin() + 1, commands.end());
  std::string printed;
  Orvane::WriteQuickCommandXml(found, printed);
  std::vector<char> reread = Buffer(printed.data(), printed.size());
  Commands again;
  Orvane::ParseQuickCommandXml(reread.data(), static_cast<int>(printed.size()), again);
  if (!Same(found, 0, again)) Fail("the commands found do not print and parse back to themselves");
  return 0;
}
