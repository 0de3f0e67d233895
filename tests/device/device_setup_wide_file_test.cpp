#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "win32/WideFile.h"

namespace OrvaneTest {
namespace {

namespace fs = std::filesystem;

class WideFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("orvane_wide_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path Write(const std::string& utf8Name, const std::string& content) {
    const fs::path path = dir / fs::u8path(utf8Name);
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }

  fs::path dir;
};

TEST_F(WideFileTest, OpensANameOutsideAsciiAndReadsItsBytes) {
  Write("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80.bin", std::string("ab\0c", 4));
  // The same name as wide text; the directory part is plain ASCII.
  const std::wstring wide = dir.wstring() + L"/\u00e4\u20ac\U0001F600.bin";
  FILE* file = _wfopen(wide.c_str(), L"rb");
  ASSERT_NE(file, nullptr);
  char buffer[8] = {};
  EXPECT_EQ(std::fread(buffer, 1, sizeof(buffer), file), 4u);
  EXPECT_EQ(std::string(buffer, 4), std::string("ab\0c", 4));
  std::fclose(file);
}

TEST_F(WideFileTest, TextModeLetterIsAccepted) {
  const fs::path path = Write("plain.txt", "x");
  FILE* file = _wfopen(path.wstring().c_str(), L"rt");
  ASSERT_NE(file, nullptr);
  std::fclose(file);
}

TEST_F(WideFileTest, RefusesWhatNamesNoReadableFile) {
  struct Case {
    const char* what;
    std::wstring path;
    const wchar_t* mode;
    int error;
  };
  const std::wstring lone = std::wstring(L"bad") + static_cast<wchar_t>(0xD800);
  const std::wstring beyond = std::wstring(L"bad") + static_cast<wchar_t>(0x110000);
  const Case cases[] = {
      {"missing file", (dir / "missing.bin").wstring(), L"rb", ENOENT},
      {"directory", dir.wstring(), L"rb", EISDIR},
      {"lone surrogate", lone, L"rb", EINVAL},
      {"past the last code point", beyond, L"rb", EINVAL},
      {"mode outside ASCII", (dir / "x").wstring(), L"r\u00e4", EINVAL},
      {"empty mode", (dir / "x").wstring(), L"", EINVAL},
  };
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_EQ(_wfopen(c.path.c_str(), c.mode), nullptr) << c.what;
    EXPECT_EQ(errno, c.error) << c.what;
  }
  errno = 0;
  EXPECT_EQ(_wfopen(nullptr, L"rb"), nullptr);
  EXPECT_EQ(errno, EINVAL);
  EXPECT_EQ(_wfopen(L"x", nullptr), nullptr);
}

TEST_F(WideFileTest, PositionsPastFourGibibytes) {
  const fs::path path = Write("sparse.bin", "");
  const int64_t size = (int64_t{5} << 30) + 3;
  fs::resize_file(path, static_cast<uintmax_t>(size));
  FILE* file = _wfopen(path.wstring().c_str(), L"rb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(_fseeki64(file, 0, SEEK_END), 0);
  EXPECT_EQ(_ftelli64(file), size);
  EXPECT_EQ(_fseeki64(file, 0, SEEK_SET), 0);
  EXPECT_EQ(_ftelli64(file), 0);
  EXPECT_EQ(_fseeki64(file, -1, SEEK_SET), -1);
  std::fclose(file);
  EXPECT_EQ(_ftelli64(nullptr), -1);
  EXPECT_EQ(_fseeki64(nullptr, 0, SEEK_SET), -1);
}

}  // namespace
}  // namespace OrvaneTest
