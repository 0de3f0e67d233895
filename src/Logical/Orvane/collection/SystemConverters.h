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

}  // namespace Orvane
