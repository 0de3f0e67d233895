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
