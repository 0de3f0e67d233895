// The stand-ins' promises that the plug-in's tests rely on.
#include <climits>
#include <cstring>

#include <gtest/gtest.h>

#include "Common/MessageLoop.h"
#include "Nimbra/Nimbra.h"
#include "support/Platform.h"
#include "tovi/DStr.h"

namespace OrvaneTest {
namespace {

TEST(DStrTest, AtoiNeverThrowsAndClamps) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},         {" -7x", -7},       {"+5", 5},          {"", 0},
      {"abc", 0},         {"-", 0},           {"2147483647", INT_MAX}, {"2147483648", INT_MAX},
      {"-2147483648", INT_MIN}, {"-99999999999999999999", INT_MIN}, {"99999999999999999999", INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(tovi::DStr::atoi(c.text), c.value) << c.text;
  EXPECT_EQ(tovi::DStr::atoi(static_cast<const char*>(nullptr)), 0);
}

TEST(DStrTest, StrcpyXStopsAtWidthMinusOne) {
  char field[8];
  std::memset(field, 'x', sizeof(field));
  tovi::DStr::strcpy_x(field, 4, "abcdef");
  EXPECT_STREQ(field, "abc");
  EXPECT_EQ(field[4], 'x');  // nothing written past the width
  tovi::DStr::strcpy_x(field, 8, "");
  EXPECT_STREQ(field, "");
  // The source is read no further than needed: an unterminated source of width-1 bytes is fine.
  const char unterminated[3] = {'a', 'b', 'c'};
  tovi::DStr::strcpy_x(field, 4, unterminated);
  EXPECT_STREQ(field, "abc");
}

TEST(UiLoopTest, TasksWaitForThePump) {
  auto* ui = Common::CSingleton<Common::CMessageLoopForUI>::GetInstance();
  bool ran = false;
  ui->PostTask(new Common::CFunctionTask([&] { ran = true; }, false));
  EXPECT_FALSE(ran);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(ran);
  EXPECT_FALSE(Common::Testing::PumpUntil([] { return false; }, std::chrono::milliseconds(20)));
}

class NimbraStubTest : public PlatformTest {};

TEST_F(NimbraStubTest, PlaysOutputsBuffersAndRecordsAtExactSizes) {
  // An unscripted call returns 0 and delivers nothing.
  std::vector<int> got;
  auto collect = [](unsigned int code, const void* record, intptr_t, void* user) {
    auto* out = static_cast<std::vector<int>*>(user);
    out->push_back(static_cast<int>(code));
    const NimbraList* list = static_cast<const NimbraList*>(record);
    out->push_back(list->nCount);
    // The element block is exactly the size of its elements.
    out->push_back(static_cast<int>(static_cast<const char*>(list->pItems)[list->nCount * 4 - 1]));
  };
  EXPECT_EQ(Nimbra_AudioGetFileListInfo(1, "t", collect, &got), 0);
  EXPECT_TRUE(got.empty());

  NimbraStub::Blob element(4);
  element.Text(0, 4, "abcd");  // fills the field, no NUL
  NimbraStub::Script("Nimbra_AudioGetFileListInfo",
                     NimbraStub::Answer().Return(9).Deliver(77, NimbraStub::PlainList({element, element}, 4)));
  EXPECT_EQ(Nimbra_AudioGetFileListInfo(2, "u", collect, &got), 9);
  EXPECT_EQ(got, (std::vector<int>{77, 2, 'd'}));

  const auto calls = NimbraStub::Calls("Nimbra_AudioGetFileListInfo");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].Int(0), 2);
  EXPECT_EQ(calls[1].Text(1), "u");
  EXPECT_EQ(calls[1].args[2].kind, NimbraStub::Arg::Kind::Callback);
}

}  // namespace
}  // namespace OrvaneTest
