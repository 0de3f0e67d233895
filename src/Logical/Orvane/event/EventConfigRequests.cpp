#include "event/EventConfigRequests.h"

#include "tovi/DStr.h"

namespace Orvane {
namespace {

template <size_t N>
void PutDecimal(char (&field)[N], int value) {
  PutFixedText(field, tovi::DStr::itoa(value));
}

// Lays out a vector as a zeroed counted array: write(item, element) fills each element.
template <class Item, class Value, class Write>
const Item* PutItems(CRequestArrays& arrays, const std::vector<Value>& values, int32_t& count, Write write) {
  Item* items = arrays.Zeroed<Item>(values.size());
  count = static_cast<int32_t>(values.size());
  for (size_t i = 0; i < values.size(); ++i) write(values[i], items[i]);
  return items;
}

void PutBlock(const EventLinkage1& l, NimbraAlarmPlanBlock2664& b, CRequestArrays& arrays) {
  b.byFlag0 = l.flag1;
  b.nValue4 = l.value4;
  b.byFlag8 = l.flag2;
  b.nValue12 = l.value1;
  b.llValue16 = l.value2;
  b.llValue24 = l.value3;
  b.byFlag32 = l.flag3;
  b.nValue36 = l.value5;
  b.pTexts = arrays.Texts64(l.texts, b.nTextCount);
}

void PutBlock(const EventLinkage2& l, NimbraAlarmPlanBlock2736& b, CRequestArrays& arrays) {
  b.nValue0 = l.value1;
  b.nValue4 = l.value2;
  b.pTexts = arrays.Texts64(l.texts, b.nTextCount);
}

void PutBlock(const EventLinkage3& l, NimbraAlarmPlanBlock2776& b, CRequestArrays& arrays) {
  b.nValue0 = l.value1;
  b.nValue8 = l.value2;
  b.pTexts = arrays.Texts64(l.texts, b.nTextCount);
}

void PutBlock(const EventLinkage4& l, NimbraAlarmPlanBlock2720& b, CRequestArrays& arrays) {
  b.nValue0 = l.value;
  b.pItems =
      PutItems<NimbraAlarmPlanIdText>(arrays, l.items, b.nCount, [](const IdTextInfo& v, NimbraAlarmPlanIdText& e) {
        e.nId = v.nId;
        PutFixedText(e.szText, v.strText);
      });
}

void PutBlock(const EventLinkage5& l, NimbraAlarmPlanBlock3080& b, CRequestArrays& arrays) {
  b.nValue0 = l.value;
  b.pItems = PutItems<NimbraAlarmPlanLongTextPair>(arrays, l.items, b.nCount,
                                                   [](const EventLinkage5Item& v, NimbraAlarmPlanLongTextPair& e) {
                                                     e.nId = v.id;
                                                     PutFixedText(e.szFirst, v.first);
                                                     PutFixedText(e.szSecond, v.second);
                                                   });
}

void PutBlock(const EventLinkage6& l, NimbraAlarmPlanBlock2808& b, CRequestArrays& arrays) {
  b.byFlag0 = l.flag1;
  b.byFlag1 = l.flag2;
  PutFixedText(b.szText2, l.text);
  b.pItems = PutItems<NimbraAlarmPlanTextTriple>(arrays, l.items, b.nCount,
                                                 [](const TextTripleInfo& v, NimbraAlarmPlanTextTriple& e) {
                                                   PutFixedText(e.szFirst, v.strFirst);
                                                   PutFixedText(e.szSecond, v.strSecond);
                                                   PutFixedText(e.szThird, v.strThird);
                                                 });
}

void PutBlock(const EventLinkage7& l, NimbraAlarmPlanBlock3096& b, CRequestArrays& arrays) {
  b.nValue0 = l.value;
  b.pItems = PutItems<NimbraAlarmPlanTextPair128>(arrays, l.pairs, b.nCount,
                                                  [](const TextPairInfo& v, NimbraAlarmPlanTextPair128& e) {
                                                    PutFixedText(e.szFirst, v.strFirst);
                                                    PutFixedText(e.szSecond, v.strSecond);
                                                  });
}

void PutBlock(const EventLinkage8& l, NimbraAlarmPlanBlock2760& b, CRequestArrays& arrays) {
  b.nValue0 = l.value;
  b.pItems = PutItems<NimbraAlarmPlanTextValueText>(arrays, l.items, b.nCount,
                                                    [](const EventLinkage8Item& v, NimbraAlarmPlanTextValueText& e) {
                                                      PutFixedText(e.szFirst, v.first);
                                                      e.nValue = v.value;
                                                      PutFixedText(e.szSecond, v.second);
                                                    });
}

void PutBlock(const EventLinkage9& l, NimbraAlarmPlanBlock2976& b, CRequestArrays& arrays) {
  b.nValue0 = l.value1;
  b.nValue4 = l.value2;
  PutDecimal(b.szNumber8, l.value3);
  b.pItems = PutItems<NimbraAlarmPlanCodedText>(arrays, l.items, b.nCount,
                                                [](const EventLinkage9Item& v, NimbraAlarmPlanCodedText& e) {
                                                  PutDecimal(e.szNumber, v.value);
                                                  PutFixedText(e.szText, v.text);
                                                });
}

void PutBlock(const EventLinkage10& l, NimbraAlarmPlanBlock2888& b, CRequestArrays& arrays) {
  b.nValue0 = l.value1;
  b.nValue4 = l.value2;
  PutDecimal(b.szNumber8, l.value3);
  b.byFlag72 = l.flag;
  b.pItems = PutItems<NimbraAlarmPlanTextTwoValues>(arrays, l.items, b.nCount,
                                                    [](const EventLinkage10Item& v, NimbraAlarmPlanTextTwoValues& e) {
                                                      PutFixedText(e.szText, v.text);
                                                      e.nValue1 = v.value1;
                                                      e.nValue2 = v.value2;
                                                    });
}

void PutBlock(const EventLinkage11& l, NimbraAlarmPlanBlock3064& b, CRequestArrays& arrays) {
  b.pItems = PutItems<NimbraAlarmPlanTextPair314>(arrays, l.pairs, b.nCount,
                                                  [](const TextPairInfo& v, NimbraAlarmPlanTextPair314& e) {
                                                    PutFixedText(e.szFirst, v.strFirst);
                                                    PutFixedText(e.szSecond, v.strSecond);
                                                  });
}

// A source travels as its code alone, at 64 of its entry.
void PutSourceCode(const std::string& code, NimbraAlarmPlanSource& entry) { PutFixedText(entry.szCode, code); }

// The fields adding and updating write alike, before the sources.
template <class Info>
void PutPlanFields(const Info& info, uint8_t byEnable, uint8_t byPlanFlag, NimbraAlarmPlan& record) {
  PutFixedText(record.szName, info.name);
  record.byEnable = byEnable;
  PutDecimal(record.szNumber315, info.typeCode);
  PutDecimal(record.szNumber379, info.secondCode);
  record.nValue444 = info.planValue;
  PutFixedText(record.szDescription, info.description);
  PutFixedText(record.szText2528, info.extraId);
  PutFixedText(record.szText2592, info.vacationTemplateId);
  record.byFlag2656 = byPlanFlag;
}

// The eleven blocks, after the sources.
template <class Info>
void PutPlanBlocks(const Info& info, NimbraAlarmPlan& record, CRequestArrays& arrays) {
  PutBlock(info.linkage1, record.stru2664, arrays);
  PutBlock(info.linkage2, record.stru2736, arrays);
  PutBlock(info.linkage3, record.stru2776, arrays);
  PutBlock(info.linkage4, record.stru2720, arrays);
  PutBlock(info.linkage5, record.stru3080, arrays);
  PutBlock(info.linkage6, record.stru2808, arrays);
  PutBlock(info.linkage7, record.stru3096, arrays);
  PutBlock(info.linkage8, record.stru2760, arrays);
  PutBlock(info.linkage9, record.stru2976, arrays);
  PutBlock(info.linkage10, record.stru2888, arrays);
  PutBlock(info.linkage11, record.stru3064, arrays);
}

}  // namespace

void FillAlarmPlanAdd(const AddEventInfo& info, NimbraAlarmPlan* pRecord, CRequestArrays& arrays) {
  if (!pRecord) return;
  PutPlanFields(info, info.enable, info.planFlag, *pRecord);
  pRecord->pSources = PutItems<NimbraAlarmPlanSource>(arrays, info.sourceCodes, pRecord->nSourceCount, PutSourceCode);
  PutPlanBlocks(info, *pRecord, arrays);
}

void FillAlarmPlanModify(const EventInfo& info, NimbraAlarmPlan* pRecord, CRequestArrays& arrays) {
  if (!pRecord) return;
  PutFixedText(pRecord->szPlanId, info.planId);
  PutPlanFields(info, static_cast<uint8_t>(info.enable), static_cast<uint8_t>(info.planFlag), *pRecord);
  pRecord->pSources = PutItems<NimbraAlarmPlanSource>(
      arrays, info.sources, pRecord->nSourceCount,
      [](const EventSource& source, NimbraAlarmPlanSource& entry) { PutSourceCode(source.sourceCode, entry); });
  PutPlanBlocks(info, *pRecord, arrays);
}

void FillTextArray64(const std::vector<std::string>& texts, NimbraAlarmPlanIdList* pList, CRequestArrays& arrays) {
  if (!pList) return;
  pList->pIds = arrays.Texts64(texts, pList->nCount);
}

void FillAlarmPlanQuery(const QueryEventListParam& param, NimbraAlarmPlanPageQuery* pQuery, CRequestArrays& arrays) {
  if (!pQuery) return;
  pQuery->nPageIndex = param.pageIndex;
  pQuery->nPageSize = param.pageSize;
  PutFixedText(pQuery->szKeyword, param.keyword);
  pQuery->pSecondIds = arrays.Texts64(param.secondIds, pQuery->nSecondIdCount);
  pQuery->pFirstIds = arrays.Texts64(param.firstIds, pQuery->nFirstIdCount);
  std::vector<std::string> codes;
  codes.reserve(param.typeCodes.size());
  for (int code : param.typeCodes) codes.push_back(tovi::DStr::itoa(code));
  pQuery->pTypeCodes = arrays.Texts64(codes, pQuery->nTypeCodeCount);
}

CAlarmPlanRequest::CAlarmPlanRequest(const AddEventInfo& info) {
  std::memset(&m_record, 0, sizeof(m_record));
  FillAlarmPlanAdd(info, &m_record, m_arrays);
}

CAlarmPlanRequest::CAlarmPlanRequest(const EventInfo& info) {
  std::memset(&m_record, 0, sizeof(m_record));
  FillAlarmPlanModify(info, &m_record, m_arrays);
}

CAlarmPlanIdList::CAlarmPlanIdList(const std::vector<std::string>& ids) {
  std::memset(&m_list, 0, sizeof(m_list));
  FillTextArray64(ids, &m_list, m_arrays);
}

CAlarmPlanStatusRequest::CAlarmPlanStatusRequest(const std::vector<std::string>& ids, bool bEnable, bool bSecondFlag)
    : m_ids(ids) {
  std::memset(&m_status, 0, sizeof(m_status));
  m_status.byFlag0 = bEnable;
  m_status.nCount = m_ids.Count();
  m_status.pIds = m_ids.Data();
  m_status.byFlag16 = bSecondFlag;
}

CAlarmPlanPageRequest::CAlarmPlanPageRequest(const QueryEventListParam& param) {
  std::memset(&m_query, 0, sizeof(m_query));
  FillAlarmPlanQuery(param, &m_query, m_arrays);
}

CAlarmVacationTemplateRequest::CAlarmVacationTemplateRequest(const AlarmVacationTemplateInfo& info, bool bWithId) {
  std::memset(&m_record, 0, sizeof(m_record));
  if (bWithId) PutFixedText(m_record.szTemplateId, info.templateId);
  PutFixedText(m_record.szName, info.name);
  CRequestArrays& arrays = m_arrays;
  m_record.pPeriods = PutItems<NimbraAlarmVacationPeriod>(
      arrays, info.periods, m_record.nPeriodCount,
      [&arrays](const AlarmVacationPeriod& period, NimbraAlarmVacationPeriod& entry) {
        PutFixedText(entry.szBegin, period.begin);
        PutFixedText(entry.szEnd, period.end);
        entry.pSections = PutItems<NimbraAlarmVacationSection>(
            arrays, period.sections, entry.nSectionCount,
            [](const AlarmVacationSection& section, NimbraAlarmVacationSection& e) {
              PutFixedText(e.szBegin, section.begin);
              PutFixedText(e.szEnd, section.end);
            });
      });
}

NimbraAlarmCombinationSourceQuery CombinationSourceQuery(const CombintionAlarmSourceParam& param) {
  NimbraAlarmCombinationSourceQuery query = ZeroedRecord<NimbraAlarmCombinationSourceQuery>();
  query.nPageIndex = param.pageIndex;
  query.nPageSize = param.pageSize;
  PutFixedText(query.szRuleId, param.ruleId);
  PutFixedText(query.szKeyword, param.keyword);
  return query;
}

}  // namespace Orvane
