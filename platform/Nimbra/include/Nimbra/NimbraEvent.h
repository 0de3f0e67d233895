#pragma once
/* Event configuration: alarm plans and their templates. Block and field
   names are positional: the program passes and reads them without knowing
   their meaning. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One alarm source of a plan. */
typedef struct NimbraAlarmPlanSource {
  char szKey[64];
  char szCode[64];
  char szName[250];
} NimbraAlarmPlanSource;

typedef struct NimbraAlarmPlanIdText {
  int32_t nId;
  char szText[64];
} NimbraAlarmPlanIdText;

typedef struct NimbraAlarmPlanLongTextPair {
  int32_t nId;
  char szFirst[1280];
  char szSecond[1024];
} NimbraAlarmPlanLongTextPair;

typedef struct NimbraAlarmPlanTextTriple {
  char szFirst[64];
  char szSecond[250];
  char szThird[320];
} NimbraAlarmPlanTextTriple;

typedef struct NimbraAlarmPlanTextPair128 {
  char szFirst[64];
  char szSecond[64];
} NimbraAlarmPlanTextPair128;

typedef struct NimbraAlarmPlanTextValueText {
  char szFirst[64];
  int32_t nValue;
  char szSecond[250];
} NimbraAlarmPlanTextValueText;

typedef struct NimbraAlarmPlanTextTwoValues {
  char szText[64];
  int32_t nValue1;
  int32_t nValue2;
} NimbraAlarmPlanTextTwoValues;

typedef struct NimbraAlarmPlanCodedText {
  char szNumber[64]; /* decimal number as text */
  char szText[64];
} NimbraAlarmPlanCodedText;

typedef struct NimbraAlarmPlanTextPair314 {
  char szFirst[64];
  char szSecond[250];
} NimbraAlarmPlanTextPair314;

/* The eleven blocks, each named by its offset in the plan record. */
typedef struct NimbraAlarmPlanBlock2664 {
  uint8_t byFlag0;
  int32_t nValue4;
  uint8_t byFlag8;
  int32_t nValue12;
  int64_t llValue16;
  int64_t llValue24;
  uint8_t byFlag32;
  int32_t nValue36;
  int32_t nTextCount;
  const char (*pTexts)[64];
} NimbraAlarmPlanBlock2664;

typedef struct NimbraAlarmPlanBlock2720 {
  int32_t nValue0;
  int32_t nCount;
  const NimbraAlarmPlanIdText* pItems;
} NimbraAlarmPlanBlock2720;

typedef struct NimbraAlarmPlanBlock2736 {
  int32_t nValue0;
  int32_t nValue4;
  int32_t nTextCount;
  const char (*pTexts)[64];
} NimbraAlarmPlanBlock2736;

typedef struct NimbraAlarmPlanBlock2760 {
  int32_t nValue0;
  int32_t nCount;
  const NimbraAlarmPlanTextValueText* pItems;
} NimbraAlarmPlanBlock2760;

typedef struct NimbraAlarmPlanBlock2776 {
  int32_t nValue0;
  int32_t nUnused4;
  int32_t nValue8;
  int32_t nUnused12;
  int32_t nTextCount;
  const char (*pTexts)[64];
} NimbraAlarmPlanBlock2776;

typedef struct NimbraAlarmPlanBlock2808 {
  uint8_t byFlag0;
  uint8_t byFlag1;
  char szText2[64];
  int32_t nCount;
  const NimbraAlarmPlanTextTriple* pItems;
} NimbraAlarmPlanBlock2808;

typedef struct NimbraAlarmPlanBlock2888 {
  int32_t nValue0;
  int32_t nValue4;
  char szNumber8[64]; /* decimal number as text */
  uint8_t byFlag72;
  int32_t nCount;
  const NimbraAlarmPlanTextTwoValues* pItems;
} NimbraAlarmPlanBlock2888;

typedef struct NimbraAlarmPlanBlock2976 {
  int32_t nValue0;
  int32_t nValue4;
  char szNumber8[64]; /* decimal number as text */
  int32_t nCount;
  const NimbraAlarmPlanCodedText* pItems;
} NimbraAlarmPlanBlock2976;

typedef struct NimbraAlarmPlanBlock3064 {
  int32_t nCount;
  const NimbraAlarmPlanTextPair314* pItems;
} NimbraAlarmPlanBlock3064;

typedef struct NimbraAlarmPlanBlock3080 {
  int32_t nValue0;
  int32_t nCount;
  const NimbraAlarmPlanLongTextPair* pItems;
} NimbraAlarmPlanBlock3080;

typedef struct NimbraAlarmPlanBlock3096 {
  int32_t nValue0;
  int32_t nCount;
  const NimbraAlarmPlanTextPair128* pItems;
} NimbraAlarmPlanBlock3096;

/* An alarm plan: the request of adding and updating one, and the answer of reading one. */
typedef struct NimbraAlarmPlan {
  char szPlanId[64];
  char szName[250];
  uint8_t byEnable;
  char szNumber315[64];  /* decimal number as text */
  char szNumber379[65];  /* decimal number as text */
  int32_t nValue444;
  char szUnknown448[16];
  char szDescription[2048];
  int32_t nSourceCount;
  const NimbraAlarmPlanSource* pSources;
  char szText2528[64];
  char szText2592[64];
  uint8_t byFlag2656;
  NimbraAlarmPlanBlock2664 stru2664;
  NimbraAlarmPlanBlock2720 stru2720;
  NimbraAlarmPlanBlock2736 stru2736;
  NimbraAlarmPlanBlock2760 stru2760;
  NimbraAlarmPlanBlock2776 stru2776;
  NimbraAlarmPlanBlock2808 stru2808;
  NimbraAlarmPlanBlock2888 stru2888;
  NimbraAlarmPlanBlock2976 stru2976;
  NimbraAlarmPlanBlock3064 stru3064;
  NimbraAlarmPlanBlock3080 stru3080;
  NimbraAlarmPlanBlock3096 stru3096;
} NimbraAlarmPlan;

/* Plan ids (or source codes): count at 0, then count 64-byte texts. */
typedef struct NimbraAlarmPlanIdList {
  int32_t nCount;
  int32_t nReserved;
  const char (*pIds)[64];
} NimbraAlarmPlanIdList;

/* Switching plans on or off. */
typedef struct NimbraAlarmPlanStatus {
  uint8_t byFlag0;
  int32_t nCount;
  const char (*pIds)[64];
  uint8_t byFlag16;
} NimbraAlarmPlanStatus;

/* A page of alarm plans: two id lists and codes as decimal texts. */
typedef struct NimbraAlarmPlanPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szKeyword[250];
  int32_t nSecondIdCount;
  const char (*pSecondIds)[64];
  int32_t nFirstIdCount;
  const char (*pFirstIds)[64];
  int32_t nTypeCodeCount;
  const char (*pTypeCodes)[64];
} NimbraAlarmPlanPageQuery;

/* A page of the sources of a combination rule. */
typedef struct NimbraAlarmCombinationSourceQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szRuleId[64];
  char szKeyword[512];
} NimbraAlarmCombinationSourceQuery;

/* Alarm vacation templates: periods, each with its sections. */
typedef struct NimbraAlarmVacationSection {
  char szBegin[15];
  char szEnd[15];
} NimbraAlarmVacationSection;

typedef struct NimbraAlarmVacationPeriod {
  char szBegin[15];
  char szEnd[15];
  int32_t nSectionCount;
  const NimbraAlarmVacationSection* pSections;
} NimbraAlarmVacationPeriod;

typedef struct NimbraAlarmVacationTemplate {
  char szTemplateId[64];
  char szName[256];
  int32_t nPeriodCount;
  const NimbraAlarmVacationPeriod* pPeriods;
} NimbraAlarmVacationTemplate;

/* Alarm-protocol templates: the content behind a pointer, with its length. */
typedef struct NimbraAlarmProtocolTemplate {
  char szTemplateId[64];
  char szName[256];
  int32_t nContentLength;
  const char* pContent;
} NimbraAlarmProtocolTemplate;

/* Mail templates. */
typedef struct NimbraMailTemplate {
  char szTemplateId[64];
  int32_t nType;
  char szName[256];
  char szSubject[256];
  int32_t nContentLength;
  const char* pContent;
} NimbraMailTemplate;

typedef struct NimbraSoftTriggerAlarmType {
  char szTypeId[64];
  char szName[250];
  char szRemark[250];
} NimbraSoftTriggerAlarmType;

typedef struct NimbraCustomAlarmCodeType {
  char szCode[64]; /* decimal number as text */
  char szTypeId[64];
  char szRemark[250];
  char szName[250];
  uint8_t byFlag;
  int32_t nValue;
} NimbraCustomAlarmCodeType;

#ifdef __cplusplus
}
#endif

NIMBRA_SIZE(NimbraAlarmPlanSource, 378);
NIMBRA_LAYOUT(NimbraAlarmPlanSource, szCode, 64);
NIMBRA_LAYOUT(NimbraAlarmPlanSource, szName, 128);
NIMBRA_SIZE(NimbraAlarmPlanIdText, 68);
NIMBRA_LAYOUT(NimbraAlarmPlanIdText, szText, 4);
NIMBRA_SIZE(NimbraAlarmPlanLongTextPair, 2308);
NIMBRA_LAYOUT(NimbraAlarmPlanLongTextPair, szFirst, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanLongTextPair, szSecond, 1284);
NIMBRA_SIZE(NimbraAlarmPlanTextTriple, 634);
NIMBRA_LAYOUT(NimbraAlarmPlanTextTriple, szSecond, 64);
NIMBRA_LAYOUT(NimbraAlarmPlanTextTriple, szThird, 314);
NIMBRA_SIZE(NimbraAlarmPlanTextPair128, 128);
NIMBRA_LAYOUT(NimbraAlarmPlanTextPair128, szSecond, 64);
NIMBRA_SIZE(NimbraAlarmPlanTextValueText, 320);
NIMBRA_LAYOUT(NimbraAlarmPlanTextValueText, nValue, 64);
NIMBRA_LAYOUT(NimbraAlarmPlanTextValueText, szSecond, 68);
NIMBRA_SIZE(NimbraAlarmPlanTextTwoValues, 72);
NIMBRA_LAYOUT(NimbraAlarmPlanTextTwoValues, nValue1, 64);
NIMBRA_LAYOUT(NimbraAlarmPlanTextTwoValues, nValue2, 68);
NIMBRA_SIZE(NimbraAlarmPlanCodedText, 128);
NIMBRA_LAYOUT(NimbraAlarmPlanCodedText, szText, 64);
NIMBRA_SIZE(NimbraAlarmPlanTextPair314, 314);
NIMBRA_LAYOUT(NimbraAlarmPlanTextPair314, szSecond, 64);

NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, nValue4, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, byFlag8, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, nValue12, 12);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, llValue16, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, llValue24, 24);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, byFlag32, 32);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, nValue36, 36);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, nTextCount, 40);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2664, pTexts, 48);
NIMBRA_SIZE(NimbraAlarmPlanBlock2664, 56);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2720, nCount, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2720, pItems, 8);
NIMBRA_SIZE(NimbraAlarmPlanBlock2720, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2736, nValue4, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2736, nTextCount, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2736, pTexts, 16);
NIMBRA_SIZE(NimbraAlarmPlanBlock2736, 24);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2760, nCount, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2760, pItems, 8);
NIMBRA_SIZE(NimbraAlarmPlanBlock2760, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2776, nValue8, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2776, nTextCount, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2776, pTexts, 24);
NIMBRA_SIZE(NimbraAlarmPlanBlock2776, 32);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2808, szText2, 2);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2808, nCount, 68);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2808, pItems, 72);
NIMBRA_SIZE(NimbraAlarmPlanBlock2808, 80);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2888, szNumber8, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2888, byFlag72, 72);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2888, nCount, 76);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2888, pItems, 80);
NIMBRA_SIZE(NimbraAlarmPlanBlock2888, 88);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2976, szNumber8, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2976, nCount, 72);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock2976, pItems, 80);
NIMBRA_SIZE(NimbraAlarmPlanBlock2976, 88);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock3064, pItems, 8);
NIMBRA_SIZE(NimbraAlarmPlanBlock3064, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock3080, nCount, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock3080, pItems, 8);
NIMBRA_SIZE(NimbraAlarmPlanBlock3080, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock3096, nCount, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanBlock3096, pItems, 8);
NIMBRA_SIZE(NimbraAlarmPlanBlock3096, 16);

NIMBRA_LAYOUT(NimbraAlarmPlan, szName, 64);
NIMBRA_LAYOUT(NimbraAlarmPlan, byEnable, 314);
NIMBRA_LAYOUT(NimbraAlarmPlan, szNumber315, 315);
NIMBRA_LAYOUT(NimbraAlarmPlan, szNumber379, 379);
NIMBRA_LAYOUT(NimbraAlarmPlan, nValue444, 444);
NIMBRA_LAYOUT(NimbraAlarmPlan, szDescription, 464);
NIMBRA_LAYOUT(NimbraAlarmPlan, nSourceCount, 2512);
NIMBRA_LAYOUT(NimbraAlarmPlan, pSources, 2520);
NIMBRA_LAYOUT(NimbraAlarmPlan, szText2528, 2528);
NIMBRA_LAYOUT(NimbraAlarmPlan, szText2592, 2592);
NIMBRA_LAYOUT(NimbraAlarmPlan, byFlag2656, 2656);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2664, 2664);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2720, 2720);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2736, 2736);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2760, 2760);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2776, 2776);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2808, 2808);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2888, 2888);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru2976, 2976);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru3064, 3064);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru3080, 3080);
NIMBRA_LAYOUT(NimbraAlarmPlan, stru3096, 3096);
NIMBRA_SIZE(NimbraAlarmPlan, 3112);

NIMBRA_LAYOUT(NimbraAlarmPlanIdList, pIds, 8);
NIMBRA_SIZE(NimbraAlarmPlanIdList, 16);
NIMBRA_LAYOUT(NimbraAlarmPlanStatus, nCount, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanStatus, pIds, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanStatus, byFlag16, 16);
NIMBRA_SIZE(NimbraAlarmPlanStatus, 24);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, szKeyword, 8);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, nSecondIdCount, 260);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, pSecondIds, 264);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, nFirstIdCount, 272);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, pFirstIds, 280);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, nTypeCodeCount, 288);
NIMBRA_LAYOUT(NimbraAlarmPlanPageQuery, pTypeCodes, 296);
NIMBRA_SIZE(NimbraAlarmPlanPageQuery, 304);
NIMBRA_LAYOUT(NimbraAlarmCombinationSourceQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraAlarmCombinationSourceQuery, szRuleId, 8);
NIMBRA_LAYOUT(NimbraAlarmCombinationSourceQuery, szKeyword, 72);
NIMBRA_SIZE(NimbraAlarmCombinationSourceQuery, 584);
NIMBRA_LAYOUT(NimbraAlarmVacationSection, szEnd, 15);
NIMBRA_SIZE(NimbraAlarmVacationSection, 30);
NIMBRA_LAYOUT(NimbraAlarmVacationPeriod, szEnd, 15);
NIMBRA_LAYOUT(NimbraAlarmVacationPeriod, nSectionCount, 32);
NIMBRA_LAYOUT(NimbraAlarmVacationPeriod, pSections, 40);
NIMBRA_SIZE(NimbraAlarmVacationPeriod, 48);
NIMBRA_LAYOUT(NimbraAlarmVacationTemplate, szName, 64);
NIMBRA_LAYOUT(NimbraAlarmVacationTemplate, nPeriodCount, 320);
NIMBRA_LAYOUT(NimbraAlarmVacationTemplate, pPeriods, 328);
NIMBRA_SIZE(NimbraAlarmVacationTemplate, 336);
NIMBRA_LAYOUT(NimbraAlarmProtocolTemplate, szName, 64);
NIMBRA_LAYOUT(NimbraAlarmProtocolTemplate, nContentLength, 320);
NIMBRA_LAYOUT(NimbraAlarmProtocolTemplate, pContent, 328);
NIMBRA_SIZE(NimbraAlarmProtocolTemplate, 336);
NIMBRA_LAYOUT(NimbraMailTemplate, nType, 64);
NIMBRA_LAYOUT(NimbraMailTemplate, szName, 68);
NIMBRA_LAYOUT(NimbraMailTemplate, szSubject, 324);
NIMBRA_LAYOUT(NimbraMailTemplate, nContentLength, 580);
NIMBRA_LAYOUT(NimbraMailTemplate, pContent, 584);
NIMBRA_SIZE(NimbraMailTemplate, 592);
NIMBRA_LAYOUT(NimbraSoftTriggerAlarmType, szName, 64);
NIMBRA_LAYOUT(NimbraSoftTriggerAlarmType, szRemark, 314);
NIMBRA_SIZE(NimbraSoftTriggerAlarmType, 564);
NIMBRA_LAYOUT(NimbraCustomAlarmCodeType, szTypeId, 64);
NIMBRA_LAYOUT(NimbraCustomAlarmCodeType, szRemark, 128);
NIMBRA_LAYOUT(NimbraCustomAlarmCodeType, szName, 378);
NIMBRA_LAYOUT(NimbraCustomAlarmCodeType, byFlag, 628);
NIMBRA_LAYOUT(NimbraCustomAlarmCodeType, nValue, 632);
NIMBRA_SIZE(NimbraCustomAlarmCodeType, 636);
