#pragma once
/* Storage: disks, disk groups, RAID. */
#include "Nimbra/NimbraTypes.h"

#define NIMBRA_STORAGE_ID_SIZE 64
#define NIMBRA_DISK_SLOT_SIZE 1024
#define NIMBRA_DISK_STATISTICS_TEXT_SIZE 24
#define NIMBRA_DISK_STATISTICS_TEXT_COUNT 16

#ifdef __cplusplus
extern "C" {
#endif

/* Answer of Nimbra_GetDiskStatistics: sixteen short texts. */
typedef struct NimbraDiskStatistics {
  char szTexts[NIMBRA_DISK_STATISTICS_TEXT_COUNT][NIMBRA_DISK_STATISTICS_TEXT_SIZE];
} NimbraDiskStatistics;

typedef struct NimbraNetDiskAddRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nReserved;
  char szDiskId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nDiskValue;
  char szDiskText[250];
  char szDiskText2[128];
} NimbraNetDiskAddRequest;

typedef struct NimbraNetDiskDeleteRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nReserved;
  char szDiskId[NIMBRA_STORAGE_ID_SIZE];
} NimbraNetDiskDeleteRequest;

/* Type change and take-over of local and network disks: the value is the new
   type or the take-over kind. */
typedef struct NimbraDiskChangeRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nValue;
  char szDiskId[NIMBRA_DISK_SLOT_SIZE];
} NimbraDiskChangeRequest;

typedef struct NimbraLocalVirtualDiskDeleteRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  char szDiskId[NIMBRA_DISK_SLOT_SIZE];
} NimbraLocalVirtualDiskDeleteRequest;

typedef char NimbraDiskSlot[NIMBRA_DISK_SLOT_SIZE];

typedef struct NimbraLocalFormatRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nCount;
  int32_t nReserved;
  const NimbraDiskSlot* pDisks;
} NimbraLocalFormatRequest;

typedef struct NimbraNetFormatRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nReserved;
  char szNetDiskId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nCount;
  const NimbraDiskSlot* pDisks;
} NimbraNetFormatRequest;

/* Disk groups: the request of add and update. */
typedef char NimbraStorageId[NIMBRA_STORAGE_ID_SIZE];
typedef struct NimbraDiskGroupRecord {
  char szName[250];
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nDiskCount;
  const NimbraDiskSlot* pDiskIds;
  int32_t nChannelCount;
  const NimbraStorageId* pChannelIds;
} NimbraDiskGroupRecord;

typedef struct NimbraDiskGroupIdList {
  int32_t nCount;
  const NimbraStorageId* pIds;
} NimbraDiskGroupIdList;

typedef struct NimbraChannelCheckRequest {
  int32_t nCheckType;
  int32_t nCount;
  const NimbraStorageId* pChannelIds;
} NimbraChannelCheckRequest;

/* RAID and hot standby */
typedef struct NimbraRaidCreateRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nRaidType;
  int32_t nCount;
  const NimbraDiskSlot* pDiskIds;
} NimbraRaidCreateRequest;

typedef struct NimbraRaidDetailRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nValue;
  char szRaidName[NIMBRA_DISK_SLOT_SIZE];
} NimbraRaidDetailRequest;

typedef struct NimbraRaidDeleteRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  char szRaidName[NIMBRA_DISK_SLOT_SIZE];
} NimbraRaidDeleteRequest;

typedef struct NimbraHotStandbyRequest {
  char szServerId[NIMBRA_STORAGE_ID_SIZE];
  int32_t nValue;
  char szDiskId[NIMBRA_DISK_SLOT_SIZE];
  char szRaidName[NIMBRA_DISK_SLOT_SIZE];
} NimbraHotStandbyRequest;

/* Storage positions of devices */
typedef struct NimbraStoragePosition {
  char szDeviceId[56];
  char szText1[250];
  char szText2[128];
  char szText3[256];
  uint8_t bFlag1;
  int32_t nValue1;
  int32_t nValue2;
  uint8_t bFlag2;
  int32_t nValue3;
} NimbraStoragePosition;

typedef struct NimbraStoragePositionUpdate {
  char szDeviceId[56];
  int32_t nValue1;
  int32_t nValue2;
  uint8_t bFlag2;
  int32_t nValue3;
} NimbraStoragePositionUpdate;

typedef struct NimbraStoragePositionPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szFilterText[128];
  char szSearchText[512];
} NimbraStoragePositionPageQuery;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraDiskStatistics, szTexts, 0);
NIMBRA_SIZE(NimbraDiskStatistics, 384);
NIMBRA_LAYOUT(NimbraNetDiskAddRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraNetDiskAddRequest, nReserved, 64);
NIMBRA_LAYOUT(NimbraNetDiskAddRequest, szDiskId, 68);
NIMBRA_LAYOUT(NimbraNetDiskAddRequest, nDiskValue, 132);
NIMBRA_LAYOUT(NimbraNetDiskAddRequest, szDiskText, 136);
NIMBRA_LAYOUT(NimbraNetDiskAddRequest, szDiskText2, 386);
NIMBRA_SIZE(NimbraNetDiskAddRequest, 516);
NIMBRA_LAYOUT(NimbraNetDiskDeleteRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraNetDiskDeleteRequest, nReserved, 64);
NIMBRA_LAYOUT(NimbraNetDiskDeleteRequest, szDiskId, 68);
NIMBRA_SIZE(NimbraNetDiskDeleteRequest, 132);
NIMBRA_LAYOUT(NimbraDiskChangeRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraDiskChangeRequest, nValue, 64);
NIMBRA_LAYOUT(NimbraDiskChangeRequest, szDiskId, 68);
NIMBRA_SIZE(NimbraDiskChangeRequest, 1092);
NIMBRA_LAYOUT(NimbraLocalVirtualDiskDeleteRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraLocalVirtualDiskDeleteRequest, szDiskId, 64);
NIMBRA_SIZE(NimbraLocalVirtualDiskDeleteRequest, 1088);
NIMBRA_SIZE(NimbraDiskSlot, 1024);
NIMBRA_LAYOUT(NimbraLocalFormatRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraLocalFormatRequest, nCount, 64);
NIMBRA_LAYOUT(NimbraLocalFormatRequest, pDisks, 72);
NIMBRA_SIZE(NimbraLocalFormatRequest, 80);
NIMBRA_LAYOUT(NimbraNetFormatRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraNetFormatRequest, nReserved, 64);
NIMBRA_LAYOUT(NimbraNetFormatRequest, szNetDiskId, 68);
NIMBRA_LAYOUT(NimbraNetFormatRequest, nCount, 132);
NIMBRA_LAYOUT(NimbraNetFormatRequest, pDisks, 136);
NIMBRA_SIZE(NimbraNetFormatRequest, 144);
NIMBRA_LAYOUT(NimbraDiskGroupRecord, szName, 0);
NIMBRA_LAYOUT(NimbraDiskGroupRecord, szServerId, 250);
NIMBRA_LAYOUT(NimbraDiskGroupRecord, nDiskCount, 316);
NIMBRA_LAYOUT(NimbraDiskGroupRecord, pDiskIds, 320);
NIMBRA_LAYOUT(NimbraDiskGroupRecord, nChannelCount, 328);
NIMBRA_LAYOUT(NimbraDiskGroupRecord, pChannelIds, 336);
NIMBRA_SIZE(NimbraDiskGroupRecord, 344);
NIMBRA_LAYOUT(NimbraDiskGroupIdList, nCount, 0);
NIMBRA_LAYOUT(NimbraDiskGroupIdList, pIds, 8);
NIMBRA_SIZE(NimbraDiskGroupIdList, 16);
NIMBRA_LAYOUT(NimbraChannelCheckRequest, nCheckType, 0);
NIMBRA_LAYOUT(NimbraChannelCheckRequest, nCount, 4);
NIMBRA_LAYOUT(NimbraChannelCheckRequest, pChannelIds, 8);
NIMBRA_SIZE(NimbraChannelCheckRequest, 16);
NIMBRA_LAYOUT(NimbraRaidCreateRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraRaidCreateRequest, nRaidType, 64);
NIMBRA_LAYOUT(NimbraRaidCreateRequest, nCount, 68);
NIMBRA_LAYOUT(NimbraRaidCreateRequest, pDiskIds, 72);
NIMBRA_SIZE(NimbraRaidCreateRequest, 80);
NIMBRA_LAYOUT(NimbraRaidDetailRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraRaidDetailRequest, nValue, 64);
NIMBRA_LAYOUT(NimbraRaidDetailRequest, szRaidName, 68);
NIMBRA_SIZE(NimbraRaidDetailRequest, 1092);
NIMBRA_LAYOUT(NimbraRaidDeleteRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraRaidDeleteRequest, szRaidName, 64);
NIMBRA_SIZE(NimbraRaidDeleteRequest, 1088);
NIMBRA_LAYOUT(NimbraHotStandbyRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraHotStandbyRequest, nValue, 64);
NIMBRA_LAYOUT(NimbraHotStandbyRequest, szDiskId, 68);
NIMBRA_LAYOUT(NimbraHotStandbyRequest, szRaidName, 1092);
NIMBRA_SIZE(NimbraHotStandbyRequest, 2116);
NIMBRA_LAYOUT(NimbraStoragePosition, szDeviceId, 0);
NIMBRA_LAYOUT(NimbraStoragePosition, szText1, 56);
NIMBRA_LAYOUT(NimbraStoragePosition, szText2, 306);
NIMBRA_LAYOUT(NimbraStoragePosition, szText3, 434);
NIMBRA_LAYOUT(NimbraStoragePosition, bFlag1, 690);
NIMBRA_LAYOUT(NimbraStoragePosition, nValue1, 692);
NIMBRA_LAYOUT(NimbraStoragePosition, nValue2, 696);
NIMBRA_LAYOUT(NimbraStoragePosition, bFlag2, 700);
NIMBRA_LAYOUT(NimbraStoragePosition, nValue3, 704);
NIMBRA_SIZE(NimbraStoragePosition, 708);
NIMBRA_LAYOUT(NimbraStoragePositionUpdate, szDeviceId, 0);
NIMBRA_LAYOUT(NimbraStoragePositionUpdate, nValue1, 56);
NIMBRA_LAYOUT(NimbraStoragePositionUpdate, nValue2, 60);
NIMBRA_LAYOUT(NimbraStoragePositionUpdate, bFlag2, 64);
NIMBRA_LAYOUT(NimbraStoragePositionUpdate, nValue3, 68);
NIMBRA_SIZE(NimbraStoragePositionUpdate, 72);
NIMBRA_LAYOUT(NimbraStoragePositionPageQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraStoragePositionPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraStoragePositionPageQuery, szFilterText, 8);
NIMBRA_LAYOUT(NimbraStoragePositionPageQuery, szSearchText, 136);
NIMBRA_SIZE(NimbraStoragePositionPageQuery, 648);
