#include "collection/StorageConverters.h"

#include <set>
#include <string>
#include <vector>

namespace Orvane {
namespace {

// Figure texts are 24 bytes wide, the value follows the second text.
void ReadFigures(CRecord item, size_t at, DiskStatisticsEntry& entry) {
  item.TextInto(at, 24, entry.firstFigure);
  item.TextInto(at + 24, 24, entry.secondFigure);
  entry.figureValue = item.Int(at + 48);
}

// A counted array of 32-bit values, inserted into the set (duplicates collapse).
void ReadValueSet(CRecord item, size_t countAt, size_t pointerAt, std::set<int>& output) {
  for (CRecord value : Elements(item, ListAt(countAt, pointerAt, 4))) output.insert(value.Int(0));
}

// Where one platform layout keeps the fields of a disk; a field it does not
// list keeps its default.
using Disk = RaidDiskSubItem;
struct DiskText {
  std::string Disk::*field;
  size_t at;
  size_t width;
};
struct DiskValue {
  int Disk::*field;
  size_t at;
};
struct DiskSet {
  std::set<int> Disk::*field;
  size_t countAt;
  size_t pointerAt;
};
struct DiskLayout {
  std::vector<DiskText> texts;
  std::vector<DiskValue> values;
  std::vector<DiskSet> sets;
};

// A disk below a local disk (2144 bytes).
const DiskLayout kLocalDisk = {
    {{&Disk::itemId, 0, 250},
     {&Disk::shortText1, 250, 24},
     {&Disk::shortText2, 274, 24},
     {&Disk::longText, 298, 1024},
     {&Disk::text1, 1328, 252},
     {&Disk::text2, 1584, 252},
     {&Disk::text3, 1848, 252}},
    {{&Disk::value1, 1324},
     {&Disk::value2, 1580},
     {&Disk::value4, 2112},
     {&Disk::value8, 2116},
     {&Disk::value3, 2120},
     {&Disk::value5, 2124},
     {&Disk::value6, 2128},
     {&Disk::value7, 2132},
     {&Disk::value11, 2136}},
    {{&Disk::idSet1, 1836, 1840}, {&Disk::idSet2, 2100, 2104}},
};

// A disk available for a RAID (1864 bytes).
const DiskLayout kArrayDisk = {
    {{&Disk::itemId, 0, 250},
     {&Disk::shortText1, 250, 24},
     {&Disk::shortText2, 274, 24},
     {&Disk::longText, 298, 1024},
     {&Disk::text2, 1328, 252},
     {&Disk::text3, 1592, 252}},
    {{&Disk::value2, 1324}, {&Disk::value5, 1856}, {&Disk::value8, 1860}},
    {{&Disk::idSet1, 1580, 1584}, {&Disk::idSet2, 1844, 1848}},
};

// A disk of a RAID's detail (2104 bytes; its members follow at 2092/2096).
const DiskLayout kArrayDetailDisk = {
    {{&Disk::itemId, 0, 250},
     {&Disk::shortText2, 250, 24},
     {&Disk::longText, 274, 1024},
     {&Disk::text1, 1298, 250},
     {&Disk::text2, 1552, 252},
     {&Disk::text3, 1816, 252}},
    {{&Disk::value2, 1548}, {&Disk::value9, 2080}, {&Disk::value8, 2084}, {&Disk::value10, 2088}},
    {{&Disk::idSet1, 1804, 1808}, {&Disk::idSet2, 2068, 2072}},
};

// A member of a RAID detail disk (2096 bytes).
const DiskLayout kArrayDetailMember = {
    {{&Disk::itemId, 0, 250},
     {&Disk::shortText2, 250, 24},
     {&Disk::text1, 274, 250},
     {&Disk::text2, 528, 252},
     {&Disk::text3, 800, 252},
     {&Disk::longText, 1072, 1024}},
    {{&Disk::value2, 524}, {&Disk::value9, 780}, {&Disk::value8, 1064}, {&Disk::value10, 1068}},
    {{&Disk::idSet1, 784, 792}, {&Disk::idSet2, 1052, 1056}},
};

void ReadDisk(CRecord item, const DiskLayout& layout, Disk& disk) {
  for (const DiskText& text : layout.texts) item.TextInto(text.at, text.width, disk.*text.field);
  for (const DiskValue& value : layout.values) disk.*value.field = item.Int(value.at);
  for (const DiskSet& set : layout.sets) ReadValueSet(item, set.countAt, set.pointerAt, disk.*set.field);
}

}  // namespace

void ConvertNetDiskList(CRecord record, std::vector<NetDiskInfo>& output) {
  AppendRecords(Elements(record, PlainList(504)), output, [](CRecord item, NetDiskInfo& disk) {
    item.TextInto(0, 64, disk.diskId);
    item.TextInto(64, 256, disk.diskText);
    item.TextInto(320, 64, disk.diskText2);
    ReadFigures(item, 384, disk.figures1);
    ReadFigures(item, 436, disk.figures3);
    AppendRecords(Elements(item, ListAt(488, 496, 2100)), disk.members, [](CRecord entry, NetDiskMemberInfo& member) {
      entry.TextInto(0, 250, member.itemId);
      entry.TextInto(250, 24, member.shortText1);
      entry.TextInto(274, 24, member.shortText2);
      member.value1 = entry.Int(1324);
      entry.TextInto(1328, 252, member.text1);
      member.value2 = entry.Int(1580);
      entry.TextInto(1584, 252, member.text2);
      entry.TextInto(298, 1024, member.longText);
      member.memberValue1 = entry.Int(1836);
      member.memberValue2 = entry.Int(1840);
      member.memberValue3 = entry.Int(1844);
      entry.TextInto(1848, 252, member.text3);
    });
  });
}

void ConvertLocalDiskList(CRecord record, std::vector<LocalDiskInfo>& output) {
  AppendRecords(Elements(record, PlainList(488)), output, [](CRecord item, LocalDiskInfo& disk) {
    item.TextInto(0, 64, disk.diskId);
    item.TextInto(64, 252, disk.diskText);
    ReadFigures(item, 316, disk.figures1);
    ReadFigures(item, 368, disk.figures3);
    ReadFigures(item, 420, disk.figures4);
    AppendRecords(Elements(item, ListAt(472, 480, 2144)), disk.raidDisks,
                  [](CRecord entry, RaidDiskItem& member) { ReadDisk(entry, kLocalDisk, member); });
  });
}

void ConvertUnboundDiskList(CRecord record, std::vector<UnboundDiskInfo>& output) {
  output.clear();
  AppendRecords(Elements(record, PlainList(1636)), output, [](CRecord item, UnboundDiskInfo& disk) {
    item.TextInto(0, 64, disk.diskId);
    item.TextInto(64, 250, disk.text1);
    item.TextInto(314, 250, disk.text2);
    item.TextInto(612, 1024, disk.text3);
    item.TextInto(564, 24, disk.shortText1);
    item.TextInto(588, 24, disk.shortText2);
  });
}

void ConvertDiskGroupList(CRecord record, std::vector<DiskGroupSummary>& output) {
  AppendRecords(Elements(record, PlainList(448)), output, [](CRecord item, DiskGroupSummary& group) {
    item.TextInto(0, 64, group.diskGroupId);
    item.TextInto(64, 256, group.name);
    item.TextInto(320, 64, group.serverId);
    group.state = item.Int(384);
    item.TextInto(388, 24, group.text1);
    item.TextInto(412, 24, group.text2);
    AppendRecords(Elements(item, ListAt(436, 440, 344)), group.disks, [](CRecord entry, DiskGroupSummaryDisk& disk) {
      entry.TextInto(0, 64, disk.diskId);
      entry.TextInto(64, 250, disk.name);
      entry.TextInto(314, 26, disk.text);
      disk.value = entry.Int(340);
    });
  });
}

void ConvertDiskGroupDetail(CRecord record, DiskGroupDetail& output) {
  record.TextInto(0, 64, output.diskGroupId);
  record.TextInto(64, 250, output.name);
  record.TextInto(314, 64, output.serverId);
  record.TextInto(378, 250, output.serverName);
  output.disks.clear();
  output.channels.clear();
  AppendRecords(Elements(record, ListAt(628, 632, 1322)), output.disks, [](CRecord item, DiskGroupDetailDisk& disk) {
    item.TextInto(0, 250, disk.name);
    item.TextInto(250, 24, disk.text1);
    item.TextInto(274, 24, disk.text2);
    item.TextInto(298, 1024, disk.diskId);
  });
  AppendRecords(Elements(record, ListAt(640, 648, 320)), output.channels,
                [](CRecord item, DiskGroupDetailChannel& channel) {
                  item.TextInto(0, 64, channel.channelId);
                  item.TextInto(64, 256, channel.channelName);
                });
}

void ConvertDiskArrayList(CRecord record, std::vector<RaidDiskItem>& output) {
  AppendRecords(Elements(record, PlainList(1864)), output,
                [](CRecord item, RaidDiskItem& disk) { ReadDisk(item, kArrayDisk, disk); });
}

void ConvertDiskArrayDetailList(CRecord record, std::vector<RaidDiskItem>& output) {
  AppendRecords(Elements(record, ListAt(68, 72, 2104)), output, [](CRecord item, RaidDiskItem& disk) {
    ReadDisk(item, kArrayDetailDisk, disk);
    AppendRecords(Elements(item, ListAt(2092, 2096, 2096)), disk.subItems,
                  [](CRecord entry, RaidDiskSubItem& member) { ReadDisk(entry, kArrayDetailMember, member); });
  });
}

void ConvertStorageTextList(CRecord record, StoragePicConfigWarning& output) {
  output.flag = record.Byte(0) != 0;
  AppendRecords(Elements(record, PagedList(384)), output.items, [](CRecord item, StoragePicConfigWarningItem& warning) {
    item.TextInto(0, 64, warning.firstText);
    item.TextInto(64, 256, warning.secondText);
    item.TextInto(320, 64, warning.thirdText);
  });
}

void ReadStoragePosition(CRecord record, DeviceStoragePositionInfo& position) {
  record.TextInto(0, 56, position.deviceId);
  record.TextInto(56, 250, position.text1);
  record.TextInto(306, 128, position.text2);
  record.TextInto(434, 256, position.text3);
  position.flag1 = record.Byte(690) != 0;
  position.value1 = record.Int(692);
  position.value2 = record.Int(696);
  position.flag2 = record.Byte(700) != 0;
  position.value3 = record.Int(704);
}

void ConvertStoragePositionPage(CRecord record, DeviceStoragePositionPage& output) {
  output.totalCount = record.Int(0);
  AppendRecords(Elements(record, PagedList(708)), output.positions, ReadStoragePosition);
}

}  // namespace Orvane
