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

/* Backup and restore, certificates and the feature-analysis service. */

#ifdef __cplusplus
extern "C" {
#endif

/* Automatic-backup settings as set; the query answers the first 32 bytes alone. */
typedef struct NimbraAutoBackUpSetting {
  int32_t nValue0;
  int32_t nValue4;
  int32_t nValue8;
  char szText12[20];
  char szText32[128];
} NimbraAutoBackUpSetting;

/* Automatic-backup settings as queried. */
typedef struct NimbraAutoBackUpConfig {
  int32_t nValue0;
  int32_t nValue4;
  int32_t nValue8;
  char szText12[20];
} NimbraAutoBackUpConfig;

/* What a restore, manual or from an automatic file, names. */
typedef struct NimbraRestoreRecord {
  char szText0[256];
  char szText256[128];
} NimbraRestoreRecord;

/* One automatic backup file (element of the list answer, code 4500). */
typedef struct NimbraAutoBackUpFile {
  int32_t nValue0;
  int32_t nReserved;
  int64_t llValue8;
  double dValue16;
  char szText24[256];
  char szText280[1280];
} NimbraAutoBackUpFile;

/* An HTTPS certificate to generate: up to 20 items, their number, six texts. */
typedef struct NimbraHttpsCertGenerate {
  char szItems[20][64];
  int32_t nItemCount;
  char szText1284[20];
  char szText1304[64];
  char szText1368[64];
  char szText1432[64];
  char szText1496[64];
  char szText1560[64];
} NimbraHttpsCertGenerate;

/* An HTTPS certificate to import: two buffers of the sizes given, a text. */
typedef struct NimbraHttpsCertImport {
  const char* pBuffer1;
  int32_t nSize1;
  int32_t nReserved12;
  const char* pBuffer2;
  int32_t nSize2;
  char szText28[512];
} NimbraHttpsCertImport;

/* The details of the HTTPS certificate: up to 20 items and their number. */
typedef struct NimbraHttpsCertDetail {
  int32_t nValue0;
  char szText4[20];
  char szText24[50];
  char szItems[20][64];
  int32_t nItemCount;
} NimbraHttpsCertDetail;

/* Apple certificate data to import: the buffer's size, then the buffer (may be null). */
typedef struct NimbraAppleCertData {
  int32_t nSize;
  int32_t nReserved;
  const char* pBuffer;
} NimbraAppleCertData;

/* The Apple VoIP certificate as queried. */
typedef struct NimbraAppleVoipCert {
  int64_t llValue0;
  uint8_t bFlag8;
  uint8_t byReserved[3];
  int32_t nValue12;
} NimbraAppleVoipCert;

/* A feature-analysis service address: tested alone, and held by the configuration. */
typedef struct NimbraFeatureAnalyzeServer {
  int32_t nValue0;
  char szText4[64];
  char szText68[64];
  char szText132[64];
} NimbraFeatureAnalyzeServer;

/* The feature-analysis configuration, read and updated whole: a value, then the service. */
typedef struct NimbraFeatureAnalyzeConfig {
  int32_t nValue0;
  NimbraFeatureAnalyzeServer struServer;
} NimbraFeatureAnalyzeConfig;

/* The key pair the platform generates. */
typedef struct NimbraQuilloKey {
  char szKey0[64];
  char szKey64[64];
} NimbraQuilloKey;

/* Server message 224: a manual backup's report. */
typedef struct NimbraManualBackUpEvent {
  char szSession[64];
  char szFileUrl[1280];
  int32_t nValue1344;
  int32_t nValue1348;
} NimbraManualBackUpEvent;

/* Server message 225: an automatic backup's two numbers. */
typedef struct NimbraAutoBackUpEvent {
  int32_t nValue0;
  int32_t nValue4;
} NimbraAutoBackUpEvent;

/* Server message 132: a server's name and two numbers. */
typedef struct NimbraServerBaseEvent {
  char szText0[252];
  int32_t nValue252;
  int32_t nValue256;
} NimbraServerBaseEvent;

/* Server message 383: a change of the feature-analysis service. */
typedef struct NimbraFeatureAnalyzeChangeEvent {
  char szText0[256];
  int32_t nValue256;
} NimbraFeatureAnalyzeChangeEvent;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraAutoBackUpSetting, nValue0, 0);
NIMBRA_LAYOUT(NimbraAutoBackUpSetting, nValue4, 4);
NIMBRA_LAYOUT(NimbraAutoBackUpSetting, nValue8, 8);
NIMBRA_LAYOUT(NimbraAutoBackUpSetting, szText12, 12);
NIMBRA_LAYOUT(NimbraAutoBackUpSetting, szText32, 32);
NIMBRA_SIZE(NimbraAutoBackUpSetting, 160);

NIMBRA_LAYOUT(NimbraAutoBackUpConfig, nValue0, 0);
NIMBRA_LAYOUT(NimbraAutoBackUpConfig, nValue4, 4);
NIMBRA_LAYOUT(NimbraAutoBackUpConfig, nValue8, 8);
NIMBRA_LAYOUT(NimbraAutoBackUpConfig, szText12, 12);
NIMBRA_SIZE(NimbraAutoBackUpConfig, 32);

NIMBRA_LAYOUT(NimbraRestoreRecord, szText0, 0);
NIMBRA_LAYOUT(NimbraRestoreRecord, szText256, 256);
NIMBRA_SIZE(NimbraRestoreRecord, 384);

NIMBRA_LAYOUT(NimbraAutoBackUpFile, nValue0, 0);
NIMBRA_LAYOUT(NimbraAutoBackUpFile, llValue8, 8);
NIMBRA_LAYOUT(NimbraAutoBackUpFile, dValue16, 16);
NIMBRA_LAYOUT(NimbraAutoBackUpFile, szText24, 24);
NIMBRA_LAYOUT(NimbraAutoBackUpFile, szText280, 280);
NIMBRA_SIZE(NimbraAutoBackUpFile, 1560);

NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szItems, 0);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, nItemCount, 1280);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szText1284, 1284);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szText1304, 1304);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szText1368, 1368);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szText1432, 1432);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szText1496, 1496);
NIMBRA_LAYOUT(NimbraHttpsCertGenerate, szText1560, 1560);
NIMBRA_SIZE(NimbraHttpsCertGenerate, 1624);

NIMBRA_LAYOUT(NimbraHttpsCertImport, pBuffer1, 0);
NIMBRA_LAYOUT(NimbraHttpsCertImport, nSize1, 8);
NIMBRA_LAYOUT(NimbraHttpsCertImport, pBuffer2, 16);
NIMBRA_LAYOUT(NimbraHttpsCertImport, nSize2, 24);
NIMBRA_LAYOUT(NimbraHttpsCertImport, szText28, 28);
NIMBRA_SIZE(NimbraHttpsCertImport, 544);

NIMBRA_LAYOUT(NimbraHttpsCertDetail, nValue0, 0);
NIMBRA_LAYOUT(NimbraHttpsCertDetail, szText4, 4);
NIMBRA_LAYOUT(NimbraHttpsCertDetail, szText24, 24);
NIMBRA_LAYOUT(NimbraHttpsCertDetail, szItems, 74);
NIMBRA_LAYOUT(NimbraHttpsCertDetail, nItemCount, 1356);
NIMBRA_SIZE(NimbraHttpsCertDetail, 1360);

NIMBRA_LAYOUT(NimbraAppleCertData, nSize, 0);
NIMBRA_LAYOUT(NimbraAppleCertData, pBuffer, 8);
NIMBRA_SIZE(NimbraAppleCertData, 16);

NIMBRA_LAYOUT(NimbraAppleVoipCert, llValue0, 0);
NIMBRA_LAYOUT(NimbraAppleVoipCert, bFlag8, 8);
NIMBRA_LAYOUT(NimbraAppleVoipCert, nValue12, 12);
NIMBRA_SIZE(NimbraAppleVoipCert, 16);

NIMBRA_LAYOUT(NimbraFeatureAnalyzeServer, nValue0, 0);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeServer, szText4, 4);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeServer, szText68, 68);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeServer, szText132, 132);
NIMBRA_SIZE(NimbraFeatureAnalyzeServer, 196);

NIMBRA_LAYOUT(NimbraFeatureAnalyzeConfig, nValue0, 0);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeConfig, struServer.nValue0, 4);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeConfig, struServer.szText4, 8);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeConfig, struServer.szText68, 72);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeConfig, struServer.szText132, 136);
NIMBRA_SIZE(NimbraFeatureAnalyzeConfig, 200);

NIMBRA_LAYOUT(NimbraQuilloKey, szKey0, 0);
NIMBRA_LAYOUT(NimbraQuilloKey, szKey64, 64);
NIMBRA_SIZE(NimbraQuilloKey, 128);

NIMBRA_LAYOUT(NimbraManualBackUpEvent, szSession, 0);
NIMBRA_LAYOUT(NimbraManualBackUpEvent, szFileUrl, 64);
NIMBRA_LAYOUT(NimbraManualBackUpEvent, nValue1344, 1344);
NIMBRA_LAYOUT(NimbraManualBackUpEvent, nValue1348, 1348);
NIMBRA_SIZE(NimbraManualBackUpEvent, 1352);

NIMBRA_LAYOUT(NimbraAutoBackUpEvent, nValue0, 0);
NIMBRA_LAYOUT(NimbraAutoBackUpEvent, nValue4, 4);
NIMBRA_SIZE(NimbraAutoBackUpEvent, 8);

NIMBRA_LAYOUT(NimbraServerBaseEvent, szText0, 0);
NIMBRA_LAYOUT(NimbraServerBaseEvent, nValue252, 252);
NIMBRA_LAYOUT(NimbraServerBaseEvent, nValue256, 256);
NIMBRA_SIZE(NimbraServerBaseEvent, 260);

NIMBRA_LAYOUT(NimbraFeatureAnalyzeChangeEvent, szText0, 0);
NIMBRA_LAYOUT(NimbraFeatureAnalyzeChangeEvent, nValue256, 256);
NIMBRA_SIZE(NimbraFeatureAnalyzeChangeEvent, 260);
