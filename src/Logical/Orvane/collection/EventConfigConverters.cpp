#include "collection/EventConfigConverters.h"

namespace Orvane {
namespace {

void ReadSource(CRecord item, EventSource& source) {
  item.TextInto(0, 64, source.sourceKey);
  item.TextInto(64, 64, source.sourceCode);
  item.TextInto(128, 250, source.sourceName);
}

// A plan's summary, laid out alike in a plan and in an entry of a page; the
// vacation template's name and the plan's own flag are not read.
void ReadSummary(CRecord plan, EventSummary& summary) {
  plan.TextInto(0, 64, summary.planId);
  plan.TextInto(64, 250, summary.name);
  summary.enable = plan.Byte(314);
  summary.typeCode = plan.Decimal(315, 64);
  summary.secondCode = plan.Decimal(379, 65);
  summary.planValue = plan.Int(444);
  plan.TextInto(464, 2048, summary.description);
  AppendRecords(Elements(plan, ListAt(2512, 2520, 378)), summary.sources, ReadSource);
  plan.TextInto(2528, 64, summary.extraId);
  plan.TextInto(2592, 64, summary.vacationTemplateId);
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

// A vacation template: id, name, and its periods appended with their sections.
void ReadVacationTemplate(CRecord item, AlarmVacationTemplateInfo& info) {
  item.TextInto(0, 64, info.templateId);
  item.TextInto(64, 256, info.name);
  AppendRecords(Elements(item, ListAt(320, 328, 48)), info.periods, [](CRecord p, AlarmVacationPeriod& period) {
    p.TextInto(0, 15, period.begin);
    p.TextInto(15, 15, period.end);
    AppendRecords(Elements(p, ListAt(32, 40, 30)), period.sections, [](CRecord s, AlarmVacationSection& section) {
      s.TextInto(0, 15, section.begin);
      s.TextInto(15, 15, section.end);
    });
  });
}

}  // namespace

void ConvertAlarmPlanList(CRecord record, EventPageInfo& output) {
  output.totalCount = record.Int(0);
  AppendRecords(Elements(record, PagedList(2680)), output.plans, [](CRecord item, AlarmPlanEntry& plan) {
    ReadSummary(item, plan);
    uint8_t* const flags[] = {&plan.flag1, &plan.flag2, &plan.flag3, &plan.flag4,  &plan.flag5, &plan.flag6,
                              &plan.flag7, &plan.flag8, &plan.flag9, &plan.flag10, &plan.flag11};
    for (size_t i = 0; i < 11; ++i) *flags[i] = item.Byte(2664 + i);
  });
}

void ConvertResourceConfigStatusMap(CRecord record, std::map<std::string, EventResourceConfig>& output) {
  for (CRecord item : Elements(record, PlainList(80))) {
    const std::string resourceId = item.Text(0, 64);
    EventResourceConfig& config = output[resourceId];
    config.resourceId = resourceId;
    AppendRecords(Elements(item, ListAt(64, 72, 320)), config.plans, [](CRecord plan, TextPairInfo& pair) {
      plan.TextInto(0, 64, pair.strFirst);
      plan.TextInto(64, 256, pair.strSecond);
    });
  }
}

void ConvertVacationTemplateList(CRecord record, std::vector<AlarmVacationTemplateInfo>& output) {
  AppendRecords(Elements(record, PlainList(336)), output, ReadVacationTemplate);
}

void ConvertVacationTemplateDetail(CRecord record, AlarmVacationTemplateInfo& output) {
  ReadVacationTemplate(record, output);
}

void ConvertAlarmCombinationRuleList(CRecord record, std::vector<AlarmCombinationRule>& output) {
  AppendRecords(Elements(record, PlainList(592)), output, [](CRecord item, AlarmCombinationRule& rule) {
    item.TextInto(0, 64, rule.ruleId);
    item.TextInto(64, 250, rule.ruleName);
    item.TextInto(314, 258, rule.ruleText);
    rule.ruleType = item.Int(572);
    AppendRecords(Elements(item, ListAt(576, 584, 12)), rule.items, [](CRecord term, AlarmCombinationRuleItem& v) {
      v.value1 = term.Int(0);
      v.value2 = term.Int(4);
      v.flag = term.Byte(8);
    });
  });
}

void ConvertCombinationSourcePage(CRecord record, AlarmCombinationSourcePage& output) {
  output.totalCount = record.Int(0);
  AppendRecords(Elements(record, PagedList(1152)), output.sources, [](CRecord item, AlarmCombinationSource& source) {
    item.TextInto(0, 64, source.text1);
    item.TextInto(64, 250, source.text2);
    item.TextInto(314, 256, source.text3);
    item.TextInto(570, 314, source.text4);
    item.TextInto(64, 250, source.text5);  // the platform has no field of its own for it
    item.TextInto(884, 256, source.text6);
    AppendRecords(Elements(item, ListAt(1140, 1144, 634)), source.items, [](CRecord member, TextQuadInfo& quad) {
      member.TextInto(0, 64, quad.strFirst);
      member.TextInto(64, 250, quad.strSecond);
      member.TextInto(314, 64, quad.strThird);
      member.TextInto(378, 256, quad.strFourth);
    });
  });
}

void ConvertEventSourceRecord(CRecord record, ThirdPartyEventSourceInfo& output) {
  record.TextInto(12, 64, output.text1);
  record.TextInto(76, 250, output.text2);
  record.TextInto(326, 250, output.text3);
  record.TextInto(576, 64, output.text4);
  record.TextInto(640, 56, output.text5);
  record.TextInto(696, 56, output.text6);
  record.TextInto(752, 1024, output.text7);
  output.entryCount = record.Int(4);
  AppendRecords(Elements(record, ListAt(4, 1776, 1722)), output.entries, [](CRecord item, ThirdPartySourceEntry& e) {
    item.TextInto(0, 64, e.text1);
    item.TextInto(64, 128, e.text2);
    item.TextInto(192, 250, e.text3);
    item.TextInto(442, 64, e.text4);
    item.TextInto(506, 128, e.text5);
    item.TextInto(634, 64, e.text6);
    item.TextInto(698, 1024, e.text7);
  });
  output.itemCount = record.Int(8);
  AppendRecords(Elements(record, ListAt(8, 1784, 1466)), output.items, [](CRecord item, ThirdPartySourceItem& e) {
    item.TextInto(0, 64, e.text1);
    item.TextInto(64, 64, e.text2);
    item.TextInto(128, 250, e.text3);
    item.TextInto(378, 64, e.text4);
    item.TextInto(442, 1024, e.text5);
  });
}

void ConvertAlarmTypeTextList(CRecord record, ListHolder<SoftTriggerAlarmInfo>& output) {
  if (!output.pItems) return;
  AppendRecords(Elements(record, PlainList(564)), *output.pItems, [](CRecord item, SoftTriggerAlarmInfo& type) {
    item.TextInto(0, 64, type.typeId);
    item.TextInto(64, 250, type.name);
    item.TextInto(314, 250, type.remark);
  });
}

void ConvertCustomAlarmCodeTypeList(CRecord record, ListHolder<CustomAlarmCodeTypeInfo>& output) {
  if (!output.pItems) return;
  AppendRecords(Elements(record, PlainList(636)), *output.pItems, [](CRecord item, CustomAlarmCodeTypeInfo& type) {
    type.code = item.Decimal(0, 64);
    item.TextInto(64, 64, type.typeId);
    item.TextInto(378, 250, type.name);
    item.TextInto(128, 250, type.remark);
    type.flag = item.Byte(628) != 0;
    type.value = item.Int(632);
  });
}

void ConvertTextQuadValueList(CRecord record, std::vector<EmailTemplateInfo>& output) {
  AppendRecords(Elements(record, PlainList(592)), output, [](CRecord item, EmailTemplateInfo& mail) {
    item.TextInto(0, 64, mail.templateId);
    mail.templateType = item.Int(64);
    item.TextInto(68, 256, mail.name);
    item.TextInto(324, 256, mail.subject);
    mail.content = item.PointedText(584, item.Int(580));
  });
}

void ConvertAlarmPlanDetail(CRecord record, EventInfo& output) {
  ReadSummary(record, output);
  ReadBlocks(record, output);
}

}  // namespace Orvane
