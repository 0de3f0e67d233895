#include "collection/StorageConverters.h"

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

// The 2144-byte disk below a local disk.
void ReadLocalMember(CRecord item, RaidDiskSubItem& disk) {
  item.TextInto(0, 250, disk.itemId);
  item.TextInto(250, 24, disk.shortText1);
  item.TextInto(274, 24, disk.shortText2);
  disk.value1 = item.Int(1324);
  item.TextInto(1328, 252, disk.text1);
  ReadValueSet(item, 1836, 1840, disk.idSet1);
  item.TextInto(1848, 252, disk.text3);
  disk.value2 = item.Int(1580);
  item.TextInto(1584, 252, disk.text2);
  ReadValueSet(item, 2100, 2104, disk.idSet2);
  disk.value3 = item.Int(2120);
  item.TextInto(298, 1024, disk.longText);
  disk.value4 = item.Int(2112);
  disk.value5 = item.Int(2124);
  disk.value6 = item.Int(2128);
  disk.value7 = item.Int(2132);
  disk.value8 = item.Int(2116);
  disk.value11 = item.Int(2136);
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
                  [](CRecord entry, RaidDiskItem& member) { ReadLocalMember(entry, member); });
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

}  // namespace Orvane
