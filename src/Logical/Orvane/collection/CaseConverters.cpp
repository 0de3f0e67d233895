#include "collection/CaseConverters.h"

#include "Nimbra/NimbraInspection.h"

namespace Orvane {
namespace {

// A counted list of texts of `width` bytes inside an element.
void ReadTexts(CRecord item, size_t countAt, size_t pointerAt, size_t width, std::vector<std::string>& texts) {
  AppendTexts(Elements(item, ListAt(countAt, pointerAt, width)), width, texts);
}

// Texts that the layout gives no width read up to the next field read, or to
// the end of their entry.
void ReadDetail1(CRecord e, DetailRecord1& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(320, 512);
  r.detailText3 = e.Text(832, 1280);
  r.detailValue1 = e.Int(2128);
  r.detailText4 = e.Text(64, 256);
  r.detailValue2 = e.Int(2112);
  r.detailValue4 = e.Long(2120);
}

void ReadDetail2(CRecord e, DetailRecord2& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(128);
  r.detailText3 = e.Text(136, 128);
  r.detailText4 = e.Text(3224, 64);
  r.detailText5 = e.Text(3288, 250);
  r.detailText6 = e.Text(3538, 64);
  r.detailText7 = e.Text(3602, 250);
  r.detailText8 = e.Text(264, 64);
  r.detailText9 = e.Text(3852, 64);
  r.detailText10 = e.Text(3916, 250);
  r.detailText11 = e.Text(2904, 64);
  r.detailText12 = e.Text(2968, 256);
  r.detailText13 = e.Text(1608, 1280);
  r.detailText14 = e.Text(328, 1280);
  ReadTexts(e, 2888, 2896, 1280, r.detailTexts1);
  r.detailValue2 = e.Int(4168);
  r.detailText15 = e.Text(4172, 64);
  r.detailText16 = e.Text(4486, 64);
  r.detailText17 = e.Text(4236, 250);
  r.detailText18 = e.Text(4550, 30);
  r.detailText19 = e.Text(4580, 4648 - 4580);
}

void ReadDetail3(CRecord e, DetailRecord3& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(1488);
  r.detailText3 = e.Text(442, 512);
  r.detailText4 = e.Text(954, 512);
  r.detailValue2 = e.Int(1480);
  r.detailValue3 = e.Int(1484);
  ReadTexts(e, 1468, 1472, 1280, r.detailTexts1);
  r.detailText5 = e.Text(128, 64);
  r.detailText6 = e.Text(192, 250);
  r.detailValue4 = e.Int(1496);
  AppendRecords(Elements(e, ListAt(1500, 1504, 540)), r.subRecords, [](CRecord s, DetailSubRecord& sub) {
    sub.subText = s.Text(0, 512);
    sub.subValue1 = s.Int(512);
    sub.subValue2 = s.Int(516);
    sub.subValue3 = s.Int(520);
    sub.subValue4 = s.Int(524);
    sub.subValue5 = s.Int(528);
    sub.subValue6 = s.Int(532);
    sub.subValue7 = s.Int(536);
  });
}

void ReadDetail4(CRecord e, DetailRecord4& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(128);
  r.detailText3 = e.Text(1736, 1280);
  r.detailText4 = e.Text(456, 1280);
  r.detailText5 = e.Text(3016, 1280);
  ReadTexts(e, 4296, 4304, 1280, r.detailTexts1);
  r.detailText6 = e.Text(136, 64);
  r.detailText7 = e.Text(200, 256);
  r.detailValue2 = e.Int(4316);
  r.detailValue3 = e.Int(4312);
  r.detailValue4 = e.Int(4344);
  r.detailValue5 = e.Int(4348);
  r.detailValue6 = e.Int(4320);
  r.detailValue7 = e.Int(4352);
  r.detailValue8 = e.Int(4356);
  r.detailValue9 = e.Int(4340);
  r.detailValue10 = e.Int(4336);
  r.detailValue11 = e.Int(4332);
  r.detailValue12 = e.Int(4328);
  r.detailValue13 = e.Int(4324);
}

void ReadDetail5(CRecord e, DetailRecord5& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(128);
  r.detailText3 = e.Text(456, 128);
  r.detailText4 = e.Text(584, 128);
  r.detailText5 = e.Text(3736, 128);
  r.detailText6 = e.Text(712, 512);
  r.detailText7 = e.Text(1736, 512);
  ReadTexts(e, 2248, 2256, 1280, r.detailTexts1);
  r.detailText8 = e.Text(1224, 512);
  r.detailValue2 = e.Int(2300);
  r.detailValue3 = e.Int(2304);
  r.detailValue4 = e.Int(2308);
  r.detailValue5 = e.Int(2296);
  r.detailText9 = e.Text(136, 64);
  r.detailText10 = e.Text(200, 256);
  r.detailText11 = e.Text(2312, 50);
  r.detailText12 = e.Text(2362, 256);
  r.detailText13 = e.Text(2618, 320);
  r.detailText14 = e.Text(2938, 30);
  r.detailText15 = e.Text(2968, 768);
  ReadTexts(e, 2280, 2288, 512, r.detailTexts2);
  ReadTexts(e, 2264, 2272, 512, r.detailTexts3);
}

void ReadDetail6(CRecord e, DetailRecord6& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(6008);
  r.detailText3 = e.Text(128, 1280);
  r.detailText4 = e.Text(2688, 1280);
  ReadTexts(e, 3968, 3976, 1280, r.detailTexts1);
  r.detailText5 = e.Text(5694, 64);
  r.detailText6 = e.Text(5758, 250);
  r.detailText7 = e.Text(6020, 8);
  r.detailValue2 = e.Int(6028);
  r.detailFlag = e.Byte(6032) != 0;
  r.detailValue3 = e.Int(6036);
  r.detailValue4 = e.Int(6040);
  r.detailValue5 = e.Int(6044);
  r.detailValue6 = e.Int(6048);
  r.detailValue7 = e.Int(6052);
  r.detailValue8 = e.Int(6056);
  r.detailText8 = e.Text(5380, 64);
  r.detailText9 = e.Text(5444, 250);
  r.detailText10 = e.Text(1408, 1280);
  r.detailText11 = e.Text(4234, 64);
  r.detailText12 = e.Text(3984, 250);
  r.detailText13 = e.Text(4298, 250);
  r.detailText14 = e.Text(4548, 64);
  r.detailText15 = e.Text(4612, 768);
}

void ReadDetail7(CRecord e, DetailRecord7& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(3768);
  r.detailText3 = e.Text(650, 64);
  r.detailText4 = e.Text(714, 250);
  ReadTexts(e, 128, 136, 1280, r.detailTexts1);
  r.detailText5 = e.Text(144, 650 - 144);
  r.detailText6 = e.Text(964, 3768 - 964);
}

void ReadDetail8(CRecord e, DetailRecord8& r) {
  r.detailText1 = e.Text(0, 64);
  r.detailText2 = e.Text(64, 64);
  r.detailValue1 = e.Long(2488);
  r.detailText3 = e.Text(128, 56);
  r.detailText4 = e.Text(184, 754 - 184);
  r.detailText5 = e.Text(754, 1280);
  r.detailText6 = e.Text(2034, 64);
  r.detailText7 = e.Text(2098, 56);
  r.detailText8 = e.Text(2154, 64);
  r.detailText9 = e.Text(2218, 250);
  r.detailValue2 = e.Int(2472);
  r.detailValue3 = e.Int(2476);
  r.detailValue4 = e.Int(2496);
  r.detailValue5 = e.Int(2480);
  r.detailValue6 = e.Int(2468);
}

}  // namespace

void ConvertCaseOperateLogList(CRecord record, std::vector<IncidentLog>& output) {
  AppendRecords(Elements(record, PlainList(472)), output, [](CRecord e, IncidentLog& log) {
    log.logText1 = e.Text(0, 64);
    log.logText2 = e.Text(128, 64);
    log.logText3 = e.Text(192, 260);
    log.logTime = e.Long(464);
    log.caseId = e.Text(64, 64);
    log.logContent = e.PointedBytes(456, e.Int(452));
  });
}

void ConvertCasePage(CRecord record, IncidentSummaryPage& output) {
  if (!output.summaries) return;
  output.totalCount = record.Int(0);
  AppendRecords(Elements(record, PagedList(720)), *output.summaries, [](CRecord e, IncidentSummary& s) {
    s.caseId = e.Text(0, 64);
    s.summaryText2 = e.Text(128, 250);
    s.summaryText3 = e.Text(64, 64);
    s.summaryText4 = e.Text(378, 64);
    s.summaryText5 = e.Text(442, 250);
    s.summaryValue1 = e.Int(692);
    s.summaryValue2 = e.Long(696);
    s.summaryValue3 = e.Long(704);
    s.summaryFlag = e.Byte(712) != 0;
  });
}

void ConvertCaseDetail(CRecord record, IncidentDetail& output) {
  output.caseId = record.Text(0, 64);
  output.caseText2 = record.Text(64, 64);
  output.caseText3 = record.Text(128, 250);
  output.caseText4 = record.Text(378, 64);
  output.caseValue1 = record.Int(444);
  output.caseValue2 = record.Long(448);
  output.caseValue3 = record.Long(456);
  output.caseText6 = record.Text(464, 1280);
  output.caseText7 = record.Text(1744, 768);
  output.caseText8 = record.Text(2512, 1280);
  output.caseValue4 = record.Byte(3792) != 0;
  AppendRecords(Elements(record, ListAt(3888, 3896, 2136)), output.detailList1, ReadDetail1);
  AppendRecords(Elements(record, ListAt(3840, 3848, 4648)), output.detailList2, ReadDetail2);
  AppendRecords(Elements(record, ListAt(3796, 3800, 1512)), output.detailList3, ReadDetail3);
  AppendRecords(Elements(record, ListAt(3808, 3816, 4360)), output.detailList4, ReadDetail4);
  AppendRecords(Elements(record, ListAt(3824, 3832, 3864)), output.detailList5, ReadDetail5);
  AppendRecords(Elements(record, ListAt(3856, 3864, 6064)), output.detailList6, ReadDetail6);
  AppendRecords(Elements(record, ListAt(3872, 3880, 4032)), output.detailList7, ReadDetail7);
  AppendRecords(Elements(record, ListAt(3904, 3912, 2504)), output.detailList8, ReadDetail8);
}

void ConvertTextPage64(CRecord record, DeletedRecordInfo& output) {
  output.kind = record.Int(0);
  AppendTexts(Elements(record, PagedList(64)), 64, output.ids);
}

void ConvertPlanProgress(CRecord record, InspectPlanProgressInfo& output) {
  output.number = record.Int(offsetof(NimbraInspectPlanProgress, nNumber));
  const ListForm groups = ListAt(offsetof(NimbraInspectPlanProgress, nGroupCount),
                                 offsetof(NimbraInspectPlanProgress, pGroups), sizeof(NimbraInspectPointGroup));
  AppendRecords(Elements(record, groups), output.groups, [](CRecord g, InspectPointGroupInfo& group) {
    group.text1 = g.Text(offsetof(NimbraInspectPointGroup, szText1), sizeof(NimbraInspectPointGroup::szText1));
    group.text2 = g.Text(offsetof(NimbraInspectPointGroup, szText2), sizeof(NimbraInspectPointGroup::szText2));
    group.number = g.Int(offsetof(NimbraInspectPointGroup, nNumber));
    const ListForm items = ListAt(offsetof(NimbraInspectPointGroup, nItemCount),
                                  offsetof(NimbraInspectPointGroup, pItems), sizeof(NimbraInspectPointItem));
    AppendRecords(Elements(g, items), group.items, [](CRecord i, InspectPointItemInfo& item) {
      item.number1 = i.Int(offsetof(NimbraInspectPointItem, nNumber1));
      item.number2 = i.Int(offsetof(NimbraInspectPointItem, nNumber2));
      item.number3 = i.Int(offsetof(NimbraInspectPointItem, nNumber3));
      item.text1 = i.Text(offsetof(NimbraInspectPointItem, szText1), sizeof(NimbraInspectPointItem::szText1));
      item.text2 = i.Text(offsetof(NimbraInspectPointItem, szText2), sizeof(NimbraInspectPointItem::szText2));
      item.text3 = i.Text(offsetof(NimbraInspectPointItem, szText3), sizeof(NimbraInspectPointItem::szText3));
      item.text4 = i.Text(offsetof(NimbraInspectPointItem, szText4), sizeof(NimbraInspectPointItem::szText4));
    });
  });
}

}  // namespace Orvane
