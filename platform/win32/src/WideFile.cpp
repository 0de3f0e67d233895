#include "win32/WideFile.h"

#include <sys/stat.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdio>
#include <string>

static_assert(sizeof(off_t) == 8, "file positions need 64 bits");

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// UTF-32 (or UTF-16, where wchar_t is 16 bits) to UTF-8. False for a lone
// surrogate or a value past the last code point, which name no file.
bool ToUtf8(const wchar_t* text, std::string& out) {
  for (const wchar_t* p = text; *p; ++p) {
    char32_t c = static_cast<char32_t>(*p);
    if (sizeof(wchar_t) == 2 && c >= 0xD800 && c <= 0xDBFF) {
      const char32_t low = static_cast<char32_t>(p[1]);
      if (low < 0xDC00 || low > 0xDFFF) return false;
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++p;
    } else if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
      return false;
    }
    AppendUtf8(out, c);
  }
  return true;
}

// The mode in ASCII; the text-mode letter is dropped, text being the default here.
bool ToMode(const wchar_t* mode, std::string& out) {
  for (const wchar_t* p = mode; *p; ++p) {
    if (*p <= 0 || *p >= 0x80) return false;
    if (*p != L't') out += static_cast<char>(*p);
  }
  return !out.empty();
}

}  // namespace

extern "C" {

FILE* _wfopen(const wchar_t* path, const wchar_t* mode) {
  std::string narrowPath;
  std::string narrowMode;
  if (!path || !mode || !ToUtf8(path, narrowPath) || !ToMode(mode, narrowMode)) {
    errno = EINVAL;
    return nullptr;
  }
  FILE* file = std::fopen(narrowPath.c_str(), narrowMode.c_str());
  if (!file) return nullptr;
  struct stat info;
  if (fstat(fileno(file), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(file);
    errno = EISDIR;
    return nullptr;
  }
  return file;
}

int _fseeki64(FILE* stream, int64_t offset, int origin) {
  if (!stream) {
    errno = EINVAL;
    return -1;
  }
  return fseeko(stream, static_cast<off_t>(offset), origin) == 0 ? 0 : -1;
}

int64_t _ftelli64(FILE* stream) {
  if (!stream) {
    errno = EINVAL;
    return -1;
  }
  return static_cast<int64_t>(ftello(stream));
}

}  // extern "C"
