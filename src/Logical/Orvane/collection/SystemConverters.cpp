#include "collection/SystemConverters.h"

namespace Orvane {

void ConvertTextValueTextList(CRecord record, std::vector<FirewallIPAllow>& output) {
  AppendRecords(Elements(record, PlainList(132)), output, [](CRecord item, FirewallIPAllow& info) {
    info.id = item.Text(0, 64);
    info.address = item.Text(64, 64);
    info.type = item.Int(128);
  });
}

void ConvertServersList(CRecord record, std::vector<ServersListEntry>& output) {
  AppendRecords(Elements(record, PlainList(452)), output, [](CRecord item, ServersListEntry& entry) {
    entry.entryText1 = item.Text(0, 128);
    entry.entryText2 = item.Text(128, 64);
    entry.entryText3 = item.Text(192, 252);
    entry.entryValue1 = item.Int(444);
    entry.entryValue2 = item.Int(448);
  });
}

void ReadServerBaseList(CRecord buffer, std::vector<ServerBaseInfo>& output) {
  AppendRecords(Elements(buffer, InlineList(0, 4, 260)).First(100), output, [](CRecord item, ServerBaseInfo& info) {
    info.serverName = item.Text(0, 252);
    info.baseValue1 = item.Int(252);
    info.baseValue2 = item.Int(256);
  });
}

void ReadMediaServerList(CRecord buffer, std::vector<MediaServerEntry>& output) {
  AppendRecords(Elements(buffer, InlineList(0, 4, 314)).First(100), output, [](CRecord item, MediaServerEntry& entry) {
    entry.entryKey = item.Text(0, 64);
    entry.entryText = item.Text(64, 250);
  });
}

void ReadServerFunctions(CRecord buffer, size_t room, std::vector<ServerFunction>& output) {
  AppendRecords(Elements(buffer, InlineList(0, 4, 256)).First(room), output, [](CRecord item, ServerFunction& function) {
    function.functionName = item.Text(0, 252);
    function.functionValue = item.Int(252);
  });
}

}  // namespace Orvane
