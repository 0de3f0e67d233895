#pragma once
// Converters of the system configuration manager's platform lists. Each takes
// the platform record and the caller's output object (never null: the
// collector checks both) and appends to it.
#include <vector>

#include "Orvane/SystemConfigRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Firewall allow entries: texts at 0 (64) and 64 (64), value at 128.
void ConvertTextValueTextList(CRecord record, std::vector<FirewallIPAllow>& output);

// Servers list (code 10205, the manager's own callback): texts at 0 (128),
// 128 (64) and 192 (252), values at 444 and 448.
void ConvertServersList(CRecord record, std::vector<ServersListEntry>& output);

// The buffer answers: a count at 0 and entries from 4, read for at most the
// buffer's room (a larger count reads the room, zero or below none).
// Base servers: name at 0 (252), values at 252 and 256; room for 100.
void ReadServerBaseList(CRecord buffer, std::vector<ServerBaseInfo>& output);
// Video or picture servers: texts at 0 (64) and 64 (250); room for 100.
void ReadMediaServerList(CRecord buffer, std::vector<MediaServerEntry>& output);
// Server functions: name at 0 (252), value at 252; room for `room`.
void ReadServerFunctions(CRecord buffer, size_t room, std::vector<ServerFunction>& output);

// Operation event types (code 10300): identifier at 0 as decimal text, name at
// 4 (256), value at 260, sub-types (count 264, pointer 272) as code 10301.
void ConvertLogTypeList(CRecord record, std::vector<OpeEventTypeInfo>& output);
// Upgrade plans (code 10701): pointer at 0, count at 8, records of 592.
void ConvertTextTripleValuesList(CRecord record, std::vector<UpgradePlanInfo>& output);
// A page of upgrade tasks (code 10702), records of 1932; the text at 896 is 1024 wide.
void ConvertUpgradeTaskPage(CRecord record, UpgradeTaskPage& output);
// Device software versions (code 10703), records of 200.
void ConvertTypedTextPairList(CRecord record, std::vector<DeviceSoftVersionInfo>& output);
// A page of fault lines (code 15001, the manager's own callback), records of 2232.
void ConvertFaultLogPage(CRecord record, FaultLogPage& output);
// Dictionary lists (code 9800): every inner item (count 276, pointer 280,
// stride 896) of every outer entry (stride 288), flat and in order.
void ConvertFlattenedServerList(CRecord record, std::vector<DictionaryItem>& output);
// The log page area: the count at 0, read as at most `room` records of 8912
// from 8 (none for zero or below). System logs keep value2 at its start value.
void ReadLogRecords(CRecord area, size_t room, bool bOperationLogs, std::vector<LogRecordInfo>& output);

}  // namespace Orvane
