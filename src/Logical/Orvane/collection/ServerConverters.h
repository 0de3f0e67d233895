#pragma once
// Readers of the server roster's platform answers, for the server
// configuration manager's own list callback. Each appends to its output.
#include <vector>

#include "Orvane/IServerConfig.h"
#include "collection/RecordReader.h"

namespace Orvane {

// What a page answer gives: the platform's total and the entries delivered.
template <class T>
struct CollectedPage {
  int total = 0;
  std::vector<T> items;
};

// A server's details (code 10200): header fields, then the first list (count
// at 480, pointer at 488), then the second (464, 472), entries of 776 bytes.
void ConvertServerDetail(CRecord record, ServerDetailInfo& output);
// A page of servers (codes 10201 and 10202), records of 468 bytes.
void ConvertServerPage(CRecord record, CollectedPage<ServerInfo>& output);
// A page of log servers (code 10204), records of 716 bytes.
void ConvertLogServerPage(CRecord record, CollectedPage<LogServerInfo>& output);

}  // namespace Orvane
