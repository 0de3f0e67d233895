// Fuzz target of the quick-command XML parser: the fuzzer's bytes are the
// user data as the platform hands it over, parsed in place with their exact
// length, in a writable buffer of exactly that length with no NUL after it
// (a read past the text is caught by the sanitizer). Checks that what the list held
// before is kept, that zero and negative lengths add nothing, and that the
// commands found print and parse back to themselves.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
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

// A writable copy in an allocation of exactly its length.
std::unique_ptr<char[]> Buffer(const char* data, size_t size) {
  std::unique_ptr<char[]> buffer(new char[size]);
  if (size) std::memcpy(buffer.get(), data, size);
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
  std::unique_ptr<char[]> buffer = Buffer(text, size);
  Orvane::ParseQuickCommandXml(buffer.get(), static_cast<int>(size), commands);
  if (commands.empty() || !Same(commands[0], earlier)) Fail("the list's earlier content changed");

  for (int length : {0, -1, INT_MIN}) {
    std::unique_ptr<char[]> untouched = Buffer(text, size);
    Commands none;
    Orvane::ParseQuickCommandXml(untouched.get(), length, none);
    if (!none.empty()) Fail("a zero or negative length added commands");
  }

  const Commands found(commands.begin() + 1, commands.end());
  std::string printed;
  Orvane::WriteQuickCommandXml(found, printed);
  std::unique_ptr<char[]> reread = Buffer(printed.data(), printed.size());
  Commands again;
  Orvane::ParseQuickCommandXml(reread.get(), static_cast<int>(printed.size()), again);
  if (!Same(found, 0, again)) Fail("the commands found do not print and parse back to themselves");
  return 0;
}
