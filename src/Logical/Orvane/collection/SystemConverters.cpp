#include "collection/SystemConverters.h"

#include <string>

#include "collection/SimpleListConverters.h"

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
  AppendRecords(Elements(buffer, InlineList(0, 4, 256)).First(room), output,
                [](CRecord item, ServerFunction& function) {
                  function.functionName = item.Text(0, 252);
                  function.functionValue = item.Int(252);
                });
}

void ConvertLogTypeList(CRecord record, std::vector<OpeEventTypeInfo>& output) {
  AppendRecords(Elements(record, PlainList(280)), output, [](CRecord item, OpeEventTypeInfo& type) {
    type.strId = std::to_string(item.Int(0));
    type.strName = item.Text(4, 256);
    type.nValue = item.Int(260);
    ConvertTextPairValueList(item.At(264), type.vecSubTypes);  // count at 264, pointer at 272
  });
}

void ConvertTextTripleValuesList(CRecord record, std::vector<UpgradePlanInfo>& output) {
  AppendRecords(Elements(record, ListAt(8, 0, 592)), output, [](CRecord item, UpgradePlanInfo& plan) {
    plan.strFirst = item.Text(0, 64);
    plan.strSecond = item.Text(64, 256);
    plan.strThird = item.Text(320, 256);
    plan.nValue1 = item.Int(576);
    plan.nValue2 = item.Int(580);
    plan.nValue3 = item.Int(584);
    plan.nValue4 = item.Int(588);
  });
}

void ConvertUpgradeTaskPage(CRecord record, UpgradeTaskPage& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(1932)), output.tasks, [](CRecord item, UpgradeTaskInfo& task) {
    task.strText1 = item.Text(0, 64);
    task.strText2 = item.Text(64, 64);
    task.strText3 = item.Text(128, 256);
    task.strText4 = item.Text(384, 64);
    task.strText5 = item.Text(448, 64);
    task.strText6 = item.Text(512, 256);
    task.strText7 = item.Text(768, 64);
    task.strText8 = item.Text(832, 64);
    task.strText9 = item.Text(896, 1024);
    task.nValue1 = item.Int(1920);
    task.nValue2 = item.Int(1924);
    task.nValue3 = item.Int(1928);
  });
}

void ConvertTypedTextPairList(CRecord record, std::vector<DeviceSoftVersionInfo>& output) {
  AppendRecords(Elements(record, PlainList(200)), output, [](CRecord item, DeviceSoftVersionInfo& version) {
    version.nValue1 = item.Int(0);
    version.nValue2 = item.Int(4);
    version.strFirst = item.Text(8, 64);
    version.strSecond = item.Text(72, 128);
  });
}

void ConvertFaultLogPage(CRecord record, FaultLogPage& output) {
  output.total = record.Int(0);
  AppendRecords(Elements(record, PagedList(2232)), output.faults, [](CRecord item, FaultLogInfo& fault) {
    fault.text1 = item.Text(0, 128);
    fault.text2 = item.Text(128, 250);
    fault.text3 = item.Text(378, 4);
    fault.text4 = item.Text(382, 250);
    fault.text5 = item.Text(632, 64);
    fault.text6 = item.Text(696, 128);
    fault.text7 = item.Text(824, 250);
    fault.text8 = item.Text(1074, 128);
    fault.text9 = item.Text(1202, 250);
    fault.text10 = item.Text(1452, 8);
    fault.text11 = item.Text(1460, 250);
    fault.text12 = item.Text(1710, 4);
    fault.text13 = item.Text(1714, 250);
    fault.value = item.Int(1964);
    fault.text14 = item.Text(1968, 256);
    fault.number = item.Long(2224);
  });
}

void ConvertFlattenedServerList(CRecord record, std::vector<DictionaryItem>& output) {
  for (CRecord entry : Elements(record, PlainList(288))) {
    AppendRecords(Elements(entry, ListAt(276, 280, 896)), output, [](CRecord item, DictionaryItem& dictionary) {
      dictionary.number1 = item.Decimal(0, 128);
      dictionary.text1 = item.Text(128, 250);
      dictionary.text2 = item.Text(378, 256);
      dictionary.text3 = item.Text(634, 258);
      dictionary.number2 = item.Int(892);
    });
  }
}

void ReadLogRecords(CRecord area, size_t room, bool bOperationLogs, std::vector<LogRecordInfo>& output) {
  AppendRecords(Elements(area, InlineList(0, 8, 8912)).First(room), output,
                [bOperationLogs](CRecord item, LogRecordInfo& log) {
                  log.text1 = item.Text(0, 64);
                  log.number = item.Long(64);
                  log.text2 = item.Text(392, 250);
                  log.text3 = item.Text(136, 256);
                  log.text4 = item.Text(72, 64);
                  log.text5 = item.Text(642, 8192);
                  if (bOperationLogs) log.value2 = item.Int(8836);
                  log.text6 = item.Text(8844, 64);
                });
}

}  // namespace Orvane
