// Fuzz target of the list collector: every code it knows, with a record built
// from the fuzzer's bytes as the platform would lay it out (FuzzInput.h):
// counts over the whole 32-bit range, element arrays of exactly their count
// or null pointers, texts behind pointers into a copy of the input
// (NUL-terminated) or null, each block its own exact-size allocation.
//
// A code added to the collector needs its shape here: the target stops with a
// message naming the code until it has one.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Orvane/EventConfigRecords.h"
#include "Orvane/IDomainManager.h"
#include "Orvane/IRemoteDevice.h"
#include "Orvane/InvestigationRecords.h"
#include "Orvane/StorageRecords.h"
#include "Orvane/SystemConfigRecords.h"
#include "Orvane/TimeTemplateRecords.h"
#include "Orvane/ValueRecords.h"
#include "FuzzInput.h"
#include "collection/ListCollector.h"

namespace {

using FuzzInput::kNone;
using FuzzInput::ListShape;

struct Shape {
  std::vector<unsigned int> codes;
  size_t headerSize;
  std::vector<ListShape> lists;
  size_t inlineStride;   // elements inside the header, after a count at 0
  size_t textPointerAt;  // a pointer to a text in the header itself
  void (*run)(unsigned int code, const void* record);
};

// Converts into a fresh output, then again into the filled one, and checks
// that null record and null output are refused.
template <class Output>
void Run(unsigned int code, const void* record) {
  Output output{};
  Orvane::CollectListResult(code, record, 0, &output);
  Orvane::CollectListResult(code, record, 0, &output);
  Orvane::CollectListResult(code, nullptr, 0, &output);
  Orvane::CollectListResult(code, record, 0, nullptr);
}

ListShape Plain(size_t stride, size_t textPointerAt = kNone) { return {0, 8, stride, textPointerAt}; }
// A list whose elements hold lists of their own.
ListShape Nested(size_t countAt, size_t pointerAt, size_t stride, std::vector<ListShape> nested = {}) {
  return {countAt, pointerAt, stride, kNone, std::move(nested)};
}
Shape PlainShape(std::vector<unsigned int> codes, size_t stride, void (*run)(unsigned int, const void*),
                 size_t textPointerAt = kNone) {
  return {std::move(codes), 16, {Plain(stride, textPointerAt)}, 0, kNone, run};
}

using Texts = std::vector<std::string>;

// The twenty lists of a device record, with their groups' member lists.
std::vector<ListShape> DeviceDetailLists() {
  auto groupB = [](size_t countAt, size_t pointerAt, size_t memberStride, std::vector<ListShape> inner = {}) {
    return Nested(countAt, pointerAt, 24, {Nested(8, 16, memberStride, std::move(inner))});
  };
  return {
      Nested(2808, 2816, 756),
      Nested(2824, 2832, 32, {Nested(16, 24, 676)}),
      Nested(2840, 2848, 32, {Nested(16, 24, 380)}),
      groupB(2856, 2864, 892),
      groupB(2872, 2880, 316),
      Nested(2888, 2896, 296, {Nested(284, 288, 392, {Nested(380, 384, 128)})}),
      groupB(2904, 2912, 316),
      groupB(2920, 2928, 328, {Nested(316, 320, 260)}),
      groupB(3016, 3024, 316),
      groupB(3032, 3040, 316),
      groupB(3048, 3056, 1400, {Nested(832, 840, 580)}),
      groupB(3064, 3072, 640),
      groupB(3080, 3088, 384),
      groupB(2936, 2944, 640),
      Nested(2952, 2960, 24, {Nested(12, 16, 628)}),
      groupB(3000, 3008, 314),
      Nested(2968, 2976, 272, {Nested(260, 264, 314)}),
      groupB(3112, 3120, 314),
      groupB(2984, 2992, 314),
      groupB(3128, 3136, 314),
  };
}

const std::vector<Shape>& Shapes() {
  static const std::vector<Shape> shapes = {
      {{103}, 4, {}, 56, kNone, Run<Texts>},
      PlainShape({119}, 68, Run<std::map<std::string, bool>>),
      PlainShape({206, 211}, 320, Run<Texts>),
      PlainShape({218}, 312, Run<Texts>),
      PlainShape({223, 3009, 4009}, 64, Run<Texts>),
      {{102, 112}, 3144, DeviceDetailLists(), 0, kNone, Run<Orvane::DeviceDetailInfo>},
      {{109}, 16, {Nested(0, 8, 272, {Nested(256, 264, 324)})}, 0, kNone, Run<std::vector<Orvane::DeviceTypeInfo>>},
      {{9903}, 16, {Nested(0, 8, 272, {Nested(256, 264, 260)})}, 0, kNone, Run<std::vector<Orvane::DeviceTypeInfo>>},
      {{118}, 16, {Nested(4, 8, 1288, {Nested(1276, 1280, 708)})}, 0, kNone, Run<Orvane::DevicePageInfo>},
      {{9143},
       416,
       {Nested(404, 408, 424, {Nested(392, 400, 1032), Nested(412, 416, 1032)})},
       0,
       kNone,
       Run<Orvane::DisplayScreenConfigInfo>},
      PlainShape({9902}, 580, Run<std::vector<Orvane::TextTripleValueInfo>>),
      PlainShape({507}, 576, Run<std::vector<Orvane::AssociateMailUser>>),
      {{3002},
       64,
       {{0, 8, 256, kNone}, {16, 24, 256, kNone}, {32, 40, 256, kNone}, {48, 56, 256, kNone}},
       0,
       kNone,
       Run<Orvane::TimeTemplateDeleteAnswer>},
      PlainShape({3013}, 336, Run<std::vector<Orvane::AlarmProtocolTemplateInfo>>, 328),
      {{3014}, 336, {}, 0, 328, Run<Orvane::AlarmProtocolTemplateInfo>},
      PlainShape({3028}, 256, Run<Texts>),
      PlainShape({3500, 3501}, 442, Run<std::vector<Orvane::TextQuadInfo>>),
      PlainShape({4001, 4003}, 256, Run<std::vector<Orvane::DiskTypeInfo>>),
      PlainShape({4007, 4008}, 1024, Run<Texts>),
      PlainShape({4010}, 1092, Run<std::vector<Orvane::HotStandByRaidItem>>),
      PlainShape({4013}, 256, Run<std::map<int, std::string>>),
      PlainShape({8500}, 20, Run<std::set<int>>),
      PlainShape({10005}, 314, Run<std::vector<Orvane::IncidentType>>),
      PlainShape({10008}, 1284, Run<std::vector<Orvane::IncidentLogo>>),
      {{10010}, 32, {{0, 8, 64, kNone}, {16, 24, 64, kNone}}, 0, kNone, Run<Orvane::ModifyIncidentResult>},
      PlainShape({10203}, 314, Run<std::vector<Orvane::TextPairInfo>>),
      PlainShape({10301}, 324, Run<std::vector<Orvane::EventTypeItem>>),
      PlainShape({10601}, 4, Run<std::vector<int>>),
      {{11100, 11102}, 32, {{0, 8, 384, kNone}, {16, 24, 512, kNone}}, 0, kNone, Run<Orvane::EventOperateResult>},
      {{11101}, 16, {{0, 8, 384, kNone}}, 0, kNone, Run<std::vector<Orvane::EventFailInfo>>},
      {{9608}, 16, {{4, 8, 2848, kNone}}, 0, kNone, Run<Orvane::DomainPageInfo>},
  };
  return shapes;
}

// Every code the collector converts must have a shape here.
void CheckEveryCodeHasAShape() {
  std::set<unsigned int> shaped;
  for (const Shape& shape : Shapes()) shaped.insert(shape.codes.begin(), shape.codes.end());
  for (unsigned int code = 0; code <= 0xFFFF; ++code) {
    if (Orvane::FindListConverter(code) && !shaped.count(code)) {
      std::fprintf(stderr, "collector code %u has no shape in fuzz/collector_fuzz.cpp\n", code);
      std::abort();
    }
  }
}

// The record of a shape: its header, with inline elements when it has them,
// and its lists.
const void* Build(FuzzInput::CRecordBuilder& builder, const Shape& shape) {
  char* header = shape.inlineStride ? builder.InlineHeader(shape.headerSize, 0, shape.headerSize, shape.inlineStride)
                                    : builder.Elements(1, shape.headerSize);
  for (const ListShape& list : shape.lists) builder.List(header, list);
  if (shape.textPointerAt != kNone) builder.PutPointer(header + shape.textPointerAt, builder.TextPointer());
  return header;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool checked = (CheckEveryCodeHasAShape(), true);
  (void)checked;
  FuzzInput::CBytes bytes(data, size);
  const std::vector<Shape>& shapes = Shapes();
  const Shape& shape = shapes[bytes.Byte() % shapes.size()];
  const unsigned int code = shape.codes[bytes.Byte() % shape.codes.size()];
  FuzzInput::CRecordBuilder builder(bytes, data, size);
  shape.run(code, Build(builder, shape));
  return 0;
}
