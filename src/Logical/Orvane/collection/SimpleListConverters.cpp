#include "collection/SimpleListConverters.h"

namespace Orvane {

void ConvertLongTextList(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, PlainList(1024)), 1024, output);
}

void ConvertShortTextList(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, PlainList(64)), 64, output);
}

void ConvertClearedTextList(CRecord record, std::vector<std::string>& output) {
  output.clear();
  AppendTexts(Elements(record, PlainList(64)), 64, output);
}

void ConvertTwoTextLists(CRecord record, ModifyIncidentResult& output) {
  AppendTexts(Elements(record, ListAt(0, 8, 64)), 64, output.firstIds);
  AppendTexts(Elements(record, ListAt(16, 24, 64)), 64, output.secondIds);
}

void ConvertFourTextLists(CRecord record, TimeTemplateDeleteAnswer& output) {
  AppendTexts(Elements(record, ListAt(32, 40, 256)), 256, output.textList1);
  AppendTexts(Elements(record, ListAt(0, 8, 256)), 256, output.textList2);
  AppendTexts(Elements(record, ListAt(16, 24, 256)), 256, output.textList3);
  AppendTexts(Elements(record, ListAt(48, 56, 256)), 256, output.textList4);
}

void ConvertIntegerList(CRecord record, std::vector<int>& output) {
  for (CRecord item : Elements(record, PlainList(4))) output.push_back(item.Int(0));
}

void ConvertDiskTypeList(CRecord record, std::vector<DiskTypeInfo>& output) {
  AppendRecords(Elements(record, PlainList(256)), output, [](CRecord item, DiskTypeInfo& type) {
    type.diskType = item.Int(0);
    type.name = item.Text(4, 252);
  });
}

void ConvertIdTextList(CRecord record, std::vector<IncidentLogo>& output) {
  AppendRecords(Elements(record, PlainList(1284)), output, [](CRecord item, IncidentLogo& logo) {
    logo.logoId = item.Int(0);
    logo.logoPicture = item.Text(4, 1280);
  });
}

void ConvertTextPairValueList(CRecord record, std::vector<EventTypeItem>& output) {
  AppendRecords(Elements(record, PlainList(324)), output, [](CRecord item, EventTypeItem& type) {
    type.typeId = item.Text(0, 64);
    type.typeName = item.Text(64, 256);
    type.typeValue = item.Int(320);
  });
}

void ConvertStorageTextPairList(CRecord record, std::vector<HotStandByRaidItem>& output) {
  AppendRecords(Elements(record, PlainList(1092)), output, [](CRecord item, HotStandByRaidItem& raid) {
    raid.raidName = item.Text(4, 1024);
    raid.serverId = item.Text(1028, 64);
    raid.value = item.Int(0);
  });
}

void ConvertIntTextMap(CRecord record, std::map<int, std::string>& output) {
  for (CRecord item : Elements(record, PlainList(256))) output[item.Int(252)] = item.Text(0, 252);
}

void ConvertTextFlagMap(CRecord record, std::map<std::string, bool>& output) {
  for (CRecord item : Elements(record, PlainList(68))) output[item.Text(0, 64)] = item.Int(64) == 1;
}

void FillTextTripleValueList(const CElements& items, std::vector<EventFailInfo>& output) {
  if (items.empty()) return;
  output.resize(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const CRecord item = items[i];
    EventFailInfo& failure = output[i];
    item.TextInto(0, 64, failure.id);
    item.TextInto(64, 64, failure.name);
    item.TextInto(128, 252, failure.detail);
    failure.code = item.Int(380);
  }
}

}  // namespace Orvane
