#pragma once
// Converters of plain platform arrays of texts, integers and small records
// into vectors and maps. Each takes the platform record and the caller's
// output object (never null: the collector checks both) and appends to it,
// unless its comment says otherwise.
#include <map>
#include <string>
#include <vector>

#include "Orvane/EventConfigRecords.h"
#include "Orvane/InvestigationRecords.h"
#include "Orvane/StorageRecords.h"
#include "Orvane/SystemConfigRecords.h"
#include "Orvane/TimeTemplateRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Texts of 1024 bytes.
void ConvertLongTextList(CRecord record, std::vector<std::string>& output);
// Texts of 64 bytes.
void ConvertShortTextList(CRecord record, std::vector<std::string>& output);
// Texts of 64 bytes; the output is emptied first.
void ConvertClearedTextList(CRecord record, std::vector<std::string>& output);
// Two lists of 64-byte texts in one header (0/8 and 16/24).
void ConvertTwoTextLists(CRecord record, ModifyIncidentResult& output);
// Four lists of 256-byte texts in one header; the list at 32/40 comes first.
void ConvertFourTextLists(CRecord record, TimeTemplateDeleteAnswer& output);
// Signed 32-bit integers.
void ConvertIntegerList(CRecord record, std::vector<int>& output);
// Disk types: type at 0, name at 4 (252).
void ConvertDiskTypeList(CRecord record, std::vector<DiskTypeInfo>& output);
// Identifier at 0 and text at 4 (1280).
void ConvertIdTextList(CRecord record, std::vector<IncidentLogo>& output);
// Texts at 0 (64) and 64 (256), value at 320.
void ConvertTextPairValueList(CRecord record, std::vector<EventTypeItem>& output);
// Value at 0, texts at 4 (1024) and 1028 (64).
void ConvertStorageTextPairList(CRecord record, std::vector<HotStandByRaidItem>& output);
// Map from the integer at 252 to the text at 0 (252); a later key overwrites.
void ConvertIntTextMap(CRecord record, std::map<int, std::string>& output);
// Map from the text at 0 (64) to (integer at 64 is 1); a later key overwrites.
void ConvertTextFlagMap(CRecord record, std::map<std::string, bool>& output);

// Replaces the output, position by position, with the 384-byte save items
// (texts at 0, 64 and 128, value at 380); does nothing when there are none.
void FillTextTripleValueList(const CElements& items, std::vector<EventFailInfo>& output);

}  // namespace Orvane
