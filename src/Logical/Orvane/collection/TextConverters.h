#pragma once
// Converters of platform lists of texts, text pairs, triples and quads, and of
// the short result lists that saving an alarm plan returns. Same form as the
// simple list converters: platform record, caller's output (never null).
#include <string>
#include <vector>

#include "Orvane/EventConfigRecords.h"
#include "Orvane/SystemConfigRecords.h"
#include "Orvane/ValueRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Texts of 64, 256, 312 and 320 bytes, each element one text.
void ConvertTextList64(CRecord record, std::vector<std::string>& output);
void ConvertTextList256(CRecord record, std::vector<std::string>& output);
void ConvertTextList312(CRecord record, std::vector<std::string>& output);
void ConvertTextList320(CRecord record, std::vector<std::string>& output);

// Pairs of texts at 0 (64) and 64 (250) in 314-byte elements. Two managers
// receive these pairs, each in its own record, hence the two fields to fill.
template <class Pair, std::string Pair::*First, std::string Pair::*Second>
void ConvertTextPairList314(CRecord record, std::vector<Pair>& output) {
  AppendRecords(Elements(record, PlainList(314)), output, [](CRecord item, Pair& pair) {
    pair.*First = item.Text(0, 64);
    pair.*Second = item.Text(64, 250);
  });
}

// Pairs of texts at 0 (256) and 256 (320) in 576-byte elements.
void ConvertTextPairList576(CRecord record, std::vector<AssociateMailUser>& output);
// Four texts at 0 (64), 64 (64), 128 (250) and 378 (64) in 442-byte elements.
void ConvertTextQuadList(CRecord record, std::vector<TextQuadInfo>& output);
// 336-byte templates: texts at 0 (64) and 64 (256), and the text that the
// pointer at 328 designates, read within the length at 320 (none when that is
// not above zero or the pointer is null).
void ConvertTextTripleList(CRecord record, std::vector<AlarmProtocolTemplateInfo>& output);
// One template of that layout, assigned into the output: id and name always,
// the content only when the record gives one (otherwise it keeps its value).
void ConvertTextTripleRecord(CRecord record, AlarmProtocolTemplateInfo& output);
// Save answer: failed items (count at 0, pointer at 8, 384 bytes each) replace
// the failures; texts (count at 16, pointer at 24, 512 bytes each) are appended to the ids.
void ConvertAlarmPlanSaveResult(CRecord record, EventOperateResult& output);
// Status answer: the failed items only.
void ConvertAlarmPlanStatusResult(CRecord record, std::vector<EventFailInfo>& output);

}  // namespace Orvane
