#include "collection/EventConfigConverters.h"

namespace Orvane {
namespace {

void ReadSource(CRecord item, EventSource& source) {
  item.TextInto(0, 64, source.sourceKey);
  item.TextInto(64, 64, source.sourceCode);
  item.TextInto(128, 250, source.sourceName);
}

// The blocks' leading numbers at 2720, 2736, 2760, 2776, 2888, 2976, 3080 and
// 3096 are read back as one byte each, as the platform reports them.
void ReadBlocks(CRecord plan, EventInfo& output) {
  const CRecord b1 = plan.At(2664);
  EventLinkage1& l1 = output.linkage1;
  l1.flag1 = b1.Byte(0) != 0;
  l1.value4 = b1.Int(4);
  l1.flag2 = b1.Byte(8) != 0;
  l1.value1 = b1.Int(12);
  l1.value2 = b1.Int(16);
  l1.value3 = b1.Int(24);
  l1.flag3 = b1.Byte(32) != 0;
  l1.value5 = b1.Int(36);
  AppendTexts(Elements(b1, ListAt(40, 48, 64)), 64, l1.texts);

  const CRecord b2 = plan.At(2736);
  output.linkage2.value1 = b2.Byte(0);
  output.linkage2.value2 = b2.Int(4);
  AppendTexts(Elements(b2, ListAt(8, 16, 64)), 64, output.linkage2.texts);

  const CRecord b3 = plan.At(2776);
  output.linkage3.value1 = b3.Byte(0);
  output.linkage3.value2 = b3.Int(8);
  AppendTexts(Elements(b3, ListAt(16, 24, 64)), 64, output.linkage3.texts);

  const CRecord b4 = plan.At(2720);
  output.linkage4.value = b4.Byte(0);
  AppendRecords(Elements(b4, ListAt(4, 8, 68)), output.linkage4.items, [](CRecord item, IdTextInfo& v) {
    v.nId = item.Int(0);
    item.TextInto(4, 64, v.strText);
  });

  const CRecord b5 = plan.At(3080);
  output.linkage5.value = b5.Byte(0);
  AppendRecords(Elements(b5, ListAt(4, 8, 2308)), output.linkage5.items, [](CRecord item, EventLinkage5Item& v) {
    v.id = item.Int(0);
    item.TextInto(4, 1280, v.first);
    item.TextInto(1284, 1024, v.second);
  });

  const CRecord b6 = plan.At(2808);
  output.linkage6.flag1 = b6.Byte(0) != 0;
  output.linkage6.flag2 = b6.Byte(1) != 0;
  b6.TextInto(2, 64, output.linkage6.text);
  AppendRecords(Elements(b6, ListAt(68, 72, 634)), output.linkage6.items, [](CRecord item, TextTripleInfo& v) {
    item.TextInto(0, 64, v.strFirst);
    item.TextInto(64, 250, v.strSecond);
    item.TextInto(314, 320, v.strThird);
  });

  const CRecord b7 = plan.At(3096);
  output.linkage7.value = b7.Byte(0);
  AppendRecords(Elements(b7, ListAt(4, 8, 128)), output.linkage7.pairs, [](CRecord item, TextPairInfo& v) {
    item.TextInto(0, 64, v.strFirst);
    item.TextInto(64, 64, v.strSecond);
  });

  const CRecord b8 = plan.At(2760);
  output.linkage8.value = b8.Byte(0);
  AppendRecords(Elements(b8, ListAt(4, 8, 320)), output.linkage8.items, [](CRecord item, EventLinkage8Item& v) {
    item.TextInto(0, 64, v.first);
    v.value = item.Int(64);
    item.TextInto(68, 250, v.second);
  });

  const CRecord b9 = plan.At(2976);
  output.linkage9.value1 = b9.Byte(0);
  output.linkage9.value2 = b9.Int(4);
  output.linkage9.value3 = b9.Decimal(8, 64);
  AppendRecords(Elements(b9, ListAt(72, 80, 128)), output.linkage9.items, [](CRecord item, EventLinkage9Item& v) {
    item.TextInto(64, 64, v.text);
    v.value = item.Decimal(0, 64);
  });

  const CRecord b10 = plan.At(2888);
  output.linkage10.value1 = b10.Byte(0);
  output.linkage10.value2 = b10.Int(4);
  output.linkage10.value3 = b10.Decimal(8, 64);
  output.linkage10.flag = b10.Byte(72) != 0;
  AppendRecords(Elements(b10, ListAt(76, 80, 72)), output.linkage10.items, [](CRecord item, EventLinkage10Item& v) {
    item.TextInto(0, 64, v.text);
    v.value1 = item.Int(64);
    v.value2 = item.Int(68);
  });

  AppendRecords(Elements(plan.At(3064), ListAt(0, 8, 314)), output.linkage11.pairs, [](CRecord item, TextPairInfo& v) {
    item.TextInto(0, 64, v.strFirst);
    item.TextInto(64, 250, v.strSecond);
  });
}

}  // namespace

void ConvertAlarmPlanDetail(CRecord record, EventInfo& output) {
  record.TextInto(0, 64, output.planId);
  record.TextInto(64, 250, output.name);
  output.enable = record.Byte(314);
  output.typeCode = record.Decimal(315, 64);
  output.secondCode = record.Decimal(379, 65);
  output.planValue = record.Int(444);
  record.TextInto(464, 2048, output.description);
  AppendRecords(Elements(record, ListAt(2512, 2520, 378)), output.sources, ReadSource);
  record.TextInto(2528, 64, output.extraId);
  record.TextInto(2592, 64, output.vacationTemplateId);
  ReadBlocks(record, output);
}

}  // namespace Orvane
