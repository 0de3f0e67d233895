#pragma once
/* System configuration: records of the calls and of the server messages the
   system configuration manager reads. Field names are positional where the
   program passes or reads a field without knowing its meaning. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One firewall allow entry: added, updated, and the element of the list answer (code 10900). */
typedef struct NimbraIPAllowRecord {
  char szId[64];
  char szAddress[64];
  int32_t nType;
} NimbraIPAllowRecord;

/* Identifiers handed over as one array: count at 0, then count 64-byte fields. */
typedef struct NimbraIdentifierList {
  int32_t nCount;
  int32_t nReserved;
  const char (*pIds)[64];
} NimbraIdentifierList;

/* Server messages 344 and 345: progress of a data-sync task. */
typedef struct NimbraSyncTaskEvent {
  int32_t nValue0;
  int32_t nValue4;
  char szText8[64];
  int32_t nValue72;
  char szText76[1280];
  int32_t nValue1356;
  int32_t nValue1360;
  uint8_t bFlag1364;
  uint8_t byReserved[3];
} NimbraSyncTaskEvent;

/* One device of server message 351. */
typedef struct NimbraUpgradeDeviceState {
  char szDeviceId[64];
  int32_t nValue64;
  int32_t nValue68;
  char szState72[1024];
} NimbraUpgradeDeviceState;

/* Server message 351: progress of an upgrade task over its devices. */
typedef struct NimbraUpgradeProgressEvent {
  char szTaskId[64];
  int32_t nCount;
  int32_t nReserved;
  const NimbraUpgradeDeviceState* pDevices;
} NimbraUpgradeProgressEvent;

/* The answer of the exports: a text of 1280 at 0 and one of 64 at 1280. */
typedef struct NimbraExportAnswer {
  char szText0[1280];
  char szText1280[64];
} NimbraExportAnswer;

/* The query of the log counts and log pages. */
typedef struct NimbraLogQuery {
  char szText0[512];
  int32_t nEventTypeCount;
  int32_t nReserved516;
  const char (*pEventTypes)[64];
  int64_t nValue528;
  int64_t nValue536;
  int64_t nValue544;
  char szText552[64];
  int32_t nValue616;
  char szText620[32];
  int32_t nZero652;
} NimbraLogQuery;

/* The two values a log count answers. */
typedef struct NimbraLogCounts {
  int32_t nFirst;
  int32_t nSecond;
} NimbraLogCounts;

/* The paging of the log pages. */
typedef struct NimbraLogPaging {
  int32_t nFirst;
  int32_t nSecond;
} NimbraLogPaging;

/* One log record of the page area. */
typedef struct NimbraLogRecord {
  char szText0[64];
  int64_t nNumber64;
  char szText72[64];
  char szText136[256];
  char szText392[250];
  char szText642[8192];
  char byReserved8834[2];
  int32_t nValue8836;
  int32_t nUnread8840;
  char szText8844[64];
  int32_t nReserved8908;
} NimbraLogRecord;

/* The log page area, handed over untyped: the count at 0, up to 100 records from 8. */
enum { NIMBRA_LOG_PAGE_ROOM = 100, NIMBRA_LOG_PAGE_SIZE = 891208 };

/* The log exports. The list at 112 carries no count. */
typedef struct NimbraLogExport {
  char szText0[50];
  char byReserved50[2];
  int32_t nValue52;
  int32_t nEventTypeCount;
  int32_t nReserved60;
  const char (*pEventTypes)[64];
  int64_t nValue72;
  int64_t nValue80;
  int32_t nValue88;
  int32_t nValue92;
  int32_t nValue96;
  int32_t nValue100;
  int32_t nValue104;
  int32_t nReserved108;
  const char (*pSecondList)[64];
  char szText120[128];
} NimbraLogExport;

/* The fault page query; its first value may be written back by the call. The
   filter fields are named alike in the query and the export, which lay them
   out the same from 8 and from 0. */
typedef struct NimbraFaultQuery {
  int32_t nValue0;
  int32_t nValue4;
  int64_t nFilterBegin;
  int64_t nFilterEnd;
  char szFilter1[50];
  char szFilter2[4];
  char szFilter3[128];
  char szFilter4[4];
  char szFilter5[4];
  char byReserved214[2];
  int32_t nTextCount;
  int32_t nReserved220;
  const char (*pTexts)[64];
  int32_t nValueCount;
  int32_t nReserved236;
  const int32_t* pValues;
  char szFilter6[128];
  char szFilter7[4];
  int32_t nFilterValue;
  uint8_t byFilterFlag;
  uint8_t byReserved385[7];
} NimbraFaultQuery;

/* The fault export: the query's filter from 0, then its own values. */
typedef struct NimbraFaultExport {
  int64_t nFilterBegin;
  int64_t nFilterEnd;
  char szFilter1[50];
  char szFilter2[4];
  char szFilter3[128];
  char szFilter4[4];
  char szFilter5[4];
  char byReserved206[2];
  int32_t nTextCount;
  int32_t nReserved212;
  const char (*pTexts)[64];
  int32_t nValueCount;
  int32_t nReserved228;
  const int32_t* pValues;
  char szFilter6[128];
  char szFilter7[4];
  int32_t nFilterValue;
  uint8_t byFilterFlag;
  uint8_t byReserved377[3];
  int32_t nValue380;
  int32_t nValue384;
  int32_t nValue388;
  int32_t nValue392;
  char szText396[128];
  int32_t nValue524;
} NimbraFaultExport;

/* One fault record of the fault page (code 15001, in a NimbraPage). */
typedef struct NimbraFaultRecord {
  char szText0[128];
  char szText128[250];
  char szText378[4];
  char szText382[250];
  char szText632[64];
  char szText696[128];
  char szText824[250];
  char szText1074[128];
  char szText1202[250];
  char szText1452[8];
  char szText1460[250];
  char szText1710[4];
  char szText1714[250];
  int32_t nValue1964;
  char szText1968[256];
  int64_t nValue2224;
} NimbraFaultRecord;

/* The start of a device's local log; the answer names the transfer. */
typedef struct NimbraDeviceLogRequest {
  char szDeviceId[56];
  int64_t nValue56;
  int64_t nValue64;
} NimbraDeviceLogRequest;

/* The device-log export. The list at 208 carries no count. */
typedef struct NimbraDeviceLogExport {
  char szText0[50];
  char byReserved50[2];
  int32_t nValue52;
  int32_t nValue56;
  char byReserved60[4];
  char szText64[128];
  int32_t nValue192;
  char byReserved196[12];
  const char (*pSecondList)[64];
  int32_t nValue216;
  int32_t nValue220;
} NimbraDeviceLogExport;

/* The answer of the fault and device-log exports. */
typedef struct NimbraShortExportAnswer {
  char szText0[512];
  char szText512[64];
} NimbraShortExportAnswer;

/* An upgrade plan; its identifiers go in a list block of their own. */
typedef struct NimbraUpgradePlanRecord {
  char szText0[256];
  char szText256[512];
  const NimbraIdentifierList* pIdList;
  int32_t nValue776;
  int32_t nReserved780;
} NimbraUpgradePlanRecord;

typedef struct NimbraUpgradeTaskQuery {
  int32_t nValue0;
  int32_t nValue4;
  int32_t nValue8;
  char szText12[64];
  char szText76[50];
  char byReserved126[2];
} NimbraUpgradeTaskQuery;

/* Server message 332: an export of operation logs finished. */
typedef struct NimbraExportFinishedEvent {
  char szSession[64];
  char szFileUrl[1280];
  int32_t nResult;
} NimbraExportFinishedEvent;

/* A switch of one byte (server status, hot-spare status, P2P), and one of two
   (the export-password switches). */
typedef struct NimbraByteFlag {
  uint8_t byValue;
} NimbraByteFlag;

typedef struct NimbraTwoByteFlags {
  uint8_t byFirst;
  uint8_t bySecond;
} NimbraTwoByteFlags;

/* The dictionary request: count 1, then the type as decimal text in a 20-byte field. */
typedef struct NimbraDictionaryRequest {
  int32_t nCount;
  int32_t nReserved;
  const char (*pTypes)[20];
} NimbraDictionaryRequest;

/* Server message 278: a part of a device's log. */
typedef struct NimbraDeviceLogEntry {
  char szText0[250];
  char szText250[70];
  int64_t nNumber320;
  char szText328[512];
} NimbraDeviceLogEntry;

typedef struct NimbraDeviceLogEvent {
  char szSession[64];
  char szText64[56];
  int32_t nValue120;
  int32_t nValue124;
  int32_t nValue128;
  int32_t nEndMark;
  int32_t nEntryCount;
  int32_t nReserved140;
  const NimbraDeviceLogEntry* pEntries;
} NimbraDeviceLogEvent;

/* Server messages 311 and 312: one number. */
typedef struct NimbraNumberEvent {
  int32_t nNumber;
} NimbraNumberEvent;

/* A channel's recording quota: six values exchanged unchanged. */
typedef struct NimbraChannelQuota {
  int32_t nValues[6];
} NimbraChannelQuota;

/* A time as text: date and time, then the time zone. */
typedef struct NimbraTimeRecord {
  char szDateTime[30];
  char szTimeZone[20];
} NimbraTimeRecord;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraIPAllowRecord, szId, 0);
NIMBRA_LAYOUT(NimbraIPAllowRecord, szAddress, 64);
NIMBRA_LAYOUT(NimbraIPAllowRecord, nType, 128);
NIMBRA_SIZE(NimbraIPAllowRecord, 132);

NIMBRA_LAYOUT(NimbraIdentifierList, nCount, 0);
NIMBRA_LAYOUT(NimbraIdentifierList, pIds, 8);
NIMBRA_SIZE(NimbraIdentifierList, 16);

NIMBRA_LAYOUT(NimbraSyncTaskEvent, nValue4, 4);
NIMBRA_LAYOUT(NimbraSyncTaskEvent, szText8, 8);
NIMBRA_LAYOUT(NimbraSyncTaskEvent, nValue72, 72);
NIMBRA_LAYOUT(NimbraSyncTaskEvent, szText76, 76);
NIMBRA_LAYOUT(NimbraSyncTaskEvent, nValue1356, 1356);
NIMBRA_LAYOUT(NimbraSyncTaskEvent, nValue1360, 1360);
NIMBRA_LAYOUT(NimbraSyncTaskEvent, bFlag1364, 1364);
NIMBRA_SIZE(NimbraSyncTaskEvent, 1368);

NIMBRA_LAYOUT(NimbraUpgradeDeviceState, szDeviceId, 0);
NIMBRA_LAYOUT(NimbraUpgradeDeviceState, nValue64, 64);
NIMBRA_LAYOUT(NimbraUpgradeDeviceState, nValue68, 68);
NIMBRA_LAYOUT(NimbraUpgradeDeviceState, szState72, 72);
NIMBRA_SIZE(NimbraUpgradeDeviceState, 1096);

NIMBRA_LAYOUT(NimbraUpgradeProgressEvent, szTaskId, 0);
NIMBRA_LAYOUT(NimbraUpgradeProgressEvent, nCount, 64);
NIMBRA_LAYOUT(NimbraUpgradeProgressEvent, pDevices, 72);
NIMBRA_SIZE(NimbraUpgradeProgressEvent, 80);

NIMBRA_LAYOUT(NimbraExportAnswer, szText1280, 1280);
NIMBRA_SIZE(NimbraExportAnswer, 1344);

NIMBRA_LAYOUT(NimbraLogQuery, nEventTypeCount, 512);
NIMBRA_LAYOUT(NimbraLogQuery, pEventTypes, 520);
NIMBRA_LAYOUT(NimbraLogQuery, nValue528, 528);
NIMBRA_LAYOUT(NimbraLogQuery, nValue536, 536);
NIMBRA_LAYOUT(NimbraLogQuery, nValue544, 544);
NIMBRA_LAYOUT(NimbraLogQuery, szText552, 552);
NIMBRA_LAYOUT(NimbraLogQuery, nValue616, 616);
NIMBRA_LAYOUT(NimbraLogQuery, szText620, 620);
NIMBRA_LAYOUT(NimbraLogQuery, nZero652, 652);
NIMBRA_SIZE(NimbraLogQuery, 656);
NIMBRA_SIZE(NimbraLogCounts, 8);
NIMBRA_SIZE(NimbraLogPaging, 8);

NIMBRA_LAYOUT(NimbraLogRecord, nNumber64, 64);
NIMBRA_LAYOUT(NimbraLogRecord, szText72, 72);
NIMBRA_LAYOUT(NimbraLogRecord, szText136, 136);
NIMBRA_LAYOUT(NimbraLogRecord, szText392, 392);
NIMBRA_LAYOUT(NimbraLogRecord, szText642, 642);
NIMBRA_LAYOUT(NimbraLogRecord, nValue8836, 8836);
NIMBRA_LAYOUT(NimbraLogRecord, szText8844, 8844);
NIMBRA_SIZE(NimbraLogRecord, 8912);
#ifdef __cplusplus
static_assert(8 + NIMBRA_LOG_PAGE_ROOM * sizeof(NimbraLogRecord) == NIMBRA_LOG_PAGE_SIZE, "100 log records from 8");
#endif

NIMBRA_LAYOUT(NimbraLogExport, nValue52, 52);
NIMBRA_LAYOUT(NimbraLogExport, nEventTypeCount, 56);
NIMBRA_LAYOUT(NimbraLogExport, pEventTypes, 64);
NIMBRA_LAYOUT(NimbraLogExport, nValue72, 72);
NIMBRA_LAYOUT(NimbraLogExport, nValue80, 80);
NIMBRA_LAYOUT(NimbraLogExport, nValue88, 88);
NIMBRA_LAYOUT(NimbraLogExport, nValue92, 92);
NIMBRA_LAYOUT(NimbraLogExport, nValue96, 96);
NIMBRA_LAYOUT(NimbraLogExport, nValue100, 100);
NIMBRA_LAYOUT(NimbraLogExport, nValue104, 104);
NIMBRA_LAYOUT(NimbraLogExport, pSecondList, 112);
NIMBRA_LAYOUT(NimbraLogExport, szText120, 120);
NIMBRA_SIZE(NimbraLogExport, 248);

NIMBRA_LAYOUT(NimbraFaultQuery, nValue4, 4);
NIMBRA_LAYOUT(NimbraFaultQuery, nFilterBegin, 8);
NIMBRA_LAYOUT(NimbraFaultQuery, nFilterEnd, 16);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter1, 24);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter2, 74);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter3, 78);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter4, 206);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter5, 210);
NIMBRA_LAYOUT(NimbraFaultQuery, nTextCount, 216);
NIMBRA_LAYOUT(NimbraFaultQuery, pTexts, 224);
NIMBRA_LAYOUT(NimbraFaultQuery, nValueCount, 232);
NIMBRA_LAYOUT(NimbraFaultQuery, pValues, 240);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter6, 248);
NIMBRA_LAYOUT(NimbraFaultQuery, szFilter7, 376);
NIMBRA_LAYOUT(NimbraFaultQuery, nFilterValue, 380);
NIMBRA_LAYOUT(NimbraFaultQuery, byFilterFlag, 384);
NIMBRA_SIZE(NimbraFaultQuery, 392);

NIMBRA_LAYOUT(NimbraFaultExport, nFilterEnd, 8);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter1, 16);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter2, 66);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter3, 70);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter4, 198);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter5, 202);
NIMBRA_LAYOUT(NimbraFaultExport, nTextCount, 208);
NIMBRA_LAYOUT(NimbraFaultExport, pTexts, 216);
NIMBRA_LAYOUT(NimbraFaultExport, nValueCount, 224);
NIMBRA_LAYOUT(NimbraFaultExport, pValues, 232);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter6, 240);
NIMBRA_LAYOUT(NimbraFaultExport, szFilter7, 368);
NIMBRA_LAYOUT(NimbraFaultExport, nFilterValue, 372);
NIMBRA_LAYOUT(NimbraFaultExport, byFilterFlag, 376);
NIMBRA_LAYOUT(NimbraFaultExport, nValue380, 380);
NIMBRA_LAYOUT(NimbraFaultExport, nValue384, 384);
NIMBRA_LAYOUT(NimbraFaultExport, nValue388, 388);
NIMBRA_LAYOUT(NimbraFaultExport, nValue392, 392);
NIMBRA_LAYOUT(NimbraFaultExport, szText396, 396);
NIMBRA_LAYOUT(NimbraFaultExport, nValue524, 524);
NIMBRA_SIZE(NimbraFaultExport, 528);

NIMBRA_LAYOUT(NimbraFaultRecord, szText128, 128);
NIMBRA_LAYOUT(NimbraFaultRecord, szText378, 378);
NIMBRA_LAYOUT(NimbraFaultRecord, szText382, 382);
NIMBRA_LAYOUT(NimbraFaultRecord, szText632, 632);
NIMBRA_LAYOUT(NimbraFaultRecord, szText696, 696);
NIMBRA_LAYOUT(NimbraFaultRecord, szText824, 824);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1074, 1074);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1202, 1202);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1452, 1452);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1460, 1460);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1710, 1710);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1714, 1714);
NIMBRA_LAYOUT(NimbraFaultRecord, nValue1964, 1964);
NIMBRA_LAYOUT(NimbraFaultRecord, szText1968, 1968);
NIMBRA_LAYOUT(NimbraFaultRecord, nValue2224, 2224);
NIMBRA_SIZE(NimbraFaultRecord, 2232);

NIMBRA_LAYOUT(NimbraDeviceLogRequest, nValue56, 56);
NIMBRA_LAYOUT(NimbraDeviceLogRequest, nValue64, 64);
NIMBRA_SIZE(NimbraDeviceLogRequest, 72);

NIMBRA_LAYOUT(NimbraDeviceLogExport, nValue52, 52);
NIMBRA_LAYOUT(NimbraDeviceLogExport, nValue56, 56);
NIMBRA_LAYOUT(NimbraDeviceLogExport, szText64, 64);
NIMBRA_LAYOUT(NimbraDeviceLogExport, nValue192, 192);
NIMBRA_LAYOUT(NimbraDeviceLogExport, pSecondList, 208);
NIMBRA_LAYOUT(NimbraDeviceLogExport, nValue216, 216);
NIMBRA_LAYOUT(NimbraDeviceLogExport, nValue220, 220);
NIMBRA_SIZE(NimbraDeviceLogExport, 224);

NIMBRA_LAYOUT(NimbraShortExportAnswer, szText512, 512);
NIMBRA_SIZE(NimbraShortExportAnswer, 576);

NIMBRA_LAYOUT(NimbraUpgradePlanRecord, szText256, 256);
NIMBRA_LAYOUT(NimbraUpgradePlanRecord, pIdList, 768);
NIMBRA_LAYOUT(NimbraUpgradePlanRecord, nValue776, 776);
NIMBRA_SIZE(NimbraUpgradePlanRecord, 784);

NIMBRA_LAYOUT(NimbraUpgradeTaskQuery, nValue4, 4);
NIMBRA_LAYOUT(NimbraUpgradeTaskQuery, nValue8, 8);
NIMBRA_LAYOUT(NimbraUpgradeTaskQuery, szText12, 12);
NIMBRA_LAYOUT(NimbraUpgradeTaskQuery, szText76, 76);
NIMBRA_SIZE(NimbraUpgradeTaskQuery, 128);

NIMBRA_LAYOUT(NimbraExportFinishedEvent, szFileUrl, 64);
NIMBRA_LAYOUT(NimbraExportFinishedEvent, nResult, 1344);
NIMBRA_SIZE(NimbraExportFinishedEvent, 1348);

NIMBRA_SIZE(NimbraByteFlag, 1);
NIMBRA_LAYOUT(NimbraTwoByteFlags, bySecond, 1);
NIMBRA_SIZE(NimbraTwoByteFlags, 2);

NIMBRA_LAYOUT(NimbraDictionaryRequest, pTypes, 8);
NIMBRA_SIZE(NimbraDictionaryRequest, 16);

NIMBRA_LAYOUT(NimbraDeviceLogEntry, szText250, 250);
NIMBRA_LAYOUT(NimbraDeviceLogEntry, nNumber320, 320);
NIMBRA_LAYOUT(NimbraDeviceLogEntry, szText328, 328);
NIMBRA_SIZE(NimbraDeviceLogEntry, 840);

NIMBRA_LAYOUT(NimbraDeviceLogEvent, szText64, 64);
NIMBRA_LAYOUT(NimbraDeviceLogEvent, nValue120, 120);
NIMBRA_LAYOUT(NimbraDeviceLogEvent, nValue124, 124);
NIMBRA_LAYOUT(NimbraDeviceLogEvent, nValue128, 128);
NIMBRA_LAYOUT(NimbraDeviceLogEvent, nEndMark, 132);
NIMBRA_LAYOUT(NimbraDeviceLogEvent, nEntryCount, 136);
NIMBRA_LAYOUT(NimbraDeviceLogEvent, pEntries, 144);
NIMBRA_SIZE(NimbraDeviceLogEvent, 152);

NIMBRA_SIZE(NimbraNumberEvent, 4);
NIMBRA_SIZE(NimbraChannelQuota, 24);

NIMBRA_LAYOUT(NimbraTimeRecord, szTimeZone, 30);
NIMBRA_SIZE(NimbraTimeRecord, 50);
