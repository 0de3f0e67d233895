#include "collection/ServerConverters.h"

namespace Orvane {
namespace {

void ReadDetailEntry(CRecord item, ServerDetailEntry& entry) {
  entry.serverId = item.Text(0, 64);
  entry.textB = item.Text(132, 64);
  entry.textC = item.Text(196, 256);
  entry.valueA = item.Int(452);
  entry.textD = item.Text(456, 64);
  entry.textE = item.Text(520, 256);
}

}  // namespace

void ConvertServerDetail(CRecord record, ServerDetailInfo& output) {
  output.serverId = record.Text(0, 64);
  output.textB = record.Text(132, 64);
  output.textC = record.Text(196, 256);
  output.valueB = record.Int(456);
  output.valueA = record.Int(452);
  output.valueC = record.Int(460);
  AppendRecords(Elements(record, ListAt(480, 488, 776)), output.firstEntries, ReadDetailEntry);
  AppendRecords(Elements(record, ListAt(464, 472, 776)), output.secondEntries, ReadDetailEntry);
}

void ConvertServerPage(CRecord record, CollectedPage<ServerInfo>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(468)), output.items, [](CRecord item, ServerInfo& info) {
    info.serverId = item.Text(0, 64);
    info.textA = item.Text(64, 68);
    info.textB = item.Text(132, 64);
    info.textC = item.Text(196, 256);
    info.valueB = item.Int(456);
    info.valueA = item.Int(452);
    info.valueC = item.Int(460);
    info.valueD = item.Int(464);
  });
}

void ConvertLogServerPage(CRecord record, CollectedPage<LogServerInfo>& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(716)), output.items, [](CRecord item, LogServerInfo& info) {
    info.logText1 = item.Text(320, 64);
    info.logText2 = item.Text(384, 260);
    info.serverId = item.Text(0, 64);
    info.logText3 = item.Text(64, 256);
    info.logText4 = item.Text(644, 64);
    info.logValue1 = item.Int(712);
    info.logValue2 = item.Int(708);
  });
}

}  // namespace Orvane
