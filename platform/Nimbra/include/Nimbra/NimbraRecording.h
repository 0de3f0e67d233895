#pragma once
/* Recording and storage plans. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* A storage plan as sent on add and update. */
typedef struct NimbraStoragePlanRequest {
  int32_t nPlanType;
  int32_t nSetting2;
  int32_t nSetting1;
  uint8_t byEnable; /* 1 or 0 */
  char szChannelId[64];
  char szText3[256];
  char szZero333[3];
} NimbraStoragePlanRequest;

/* A storage plan as the platform reports it: alone, or as a list element. */
typedef struct NimbraStoragePlanRecord {
  int32_t nPlanId;
  char szChannelId[64];
  int32_t nPlanType;
  char szText2[250];
  char szPad322[2];
  int32_t nSetting2;
  char szText5[250];
  char szPad578[2];
  int32_t nSetting1;
  char szText4[250];
  uint8_t byEnable; /* any value but 0 is on */
  char szText3[256];
  char szPad1091[1];
} NimbraStoragePlanRecord;

/* Switching one plan of a channel on or off (storage and backup plans). */
typedef struct NimbraPlanStatus {
  char szChannelId[64];
  uint32_t nPlanId;
  uint8_t byEnable; /* 1 or 0 */
  char szZero69[3];
} NimbraPlanStatus;

/* Copying one storage plan to channels. */
typedef struct NimbraStoragePlanCopy {
  uint32_t nPlanId;
  int32_t nChannelCount;
  const char (*pChannelIds)[64];
} NimbraStoragePlanCopy;

/* Plan ids for a batch (storage, record, backup and file backup plans). */
typedef struct NimbraPlanIdList {
  int32_t nCount;
  int32_t nReserved;
  const uint32_t* pPlanIds;
} NimbraPlanIdList;

/* One period of a plan: begin and end texts. */
typedef struct NimbraPlanPeriod {
  char szBegin[20];
  char szEnd[20];
} NimbraPlanPeriod;

/* One page of a plan's operation logs. */
typedef struct NimbraPlanLogQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  uint32_t nPlanId;
} NimbraPlanLogQuery;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraStoragePlanRequest, nPlanType, 0);
NIMBRA_LAYOUT(NimbraStoragePlanRequest, nSetting2, 4);
NIMBRA_LAYOUT(NimbraStoragePlanRequest, nSetting1, 8);
NIMBRA_LAYOUT(NimbraStoragePlanRequest, byEnable, 12);
NIMBRA_LAYOUT(NimbraStoragePlanRequest, szChannelId, 13);
NIMBRA_LAYOUT(NimbraStoragePlanRequest, szText3, 77);
NIMBRA_LAYOUT(NimbraStoragePlanRequest, szZero333, 333);
NIMBRA_SIZE(NimbraStoragePlanRequest, 336);

NIMBRA_LAYOUT(NimbraStoragePlanRecord, nPlanId, 0);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szChannelId, 4);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, nPlanType, 68);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szText2, 72);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szPad322, 322);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, nSetting2, 324);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szText5, 328);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szPad578, 578);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, nSetting1, 580);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szText4, 584);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, byEnable, 834);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szText3, 835);
NIMBRA_LAYOUT(NimbraStoragePlanRecord, szPad1091, 1091);
NIMBRA_SIZE(NimbraStoragePlanRecord, 1092);

NIMBRA_LAYOUT(NimbraPlanStatus, szChannelId, 0);
NIMBRA_LAYOUT(NimbraPlanStatus, nPlanId, 64);
NIMBRA_LAYOUT(NimbraPlanStatus, byEnable, 68);
NIMBRA_SIZE(NimbraPlanStatus, 72);

NIMBRA_LAYOUT(NimbraStoragePlanCopy, nPlanId, 0);
NIMBRA_LAYOUT(NimbraStoragePlanCopy, nChannelCount, 4);
NIMBRA_LAYOUT(NimbraStoragePlanCopy, pChannelIds, 8);
NIMBRA_SIZE(NimbraStoragePlanCopy, 16);

NIMBRA_LAYOUT(NimbraPlanIdList, nCount, 0);
NIMBRA_LAYOUT(NimbraPlanIdList, pPlanIds, 8);
NIMBRA_SIZE(NimbraPlanIdList, 16);

NIMBRA_LAYOUT(NimbraPlanPeriod, szBegin, 0);
NIMBRA_LAYOUT(NimbraPlanPeriod, szEnd, 20);
NIMBRA_SIZE(NimbraPlanPeriod, 40);

NIMBRA_LAYOUT(NimbraPlanLogQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraPlanLogQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraPlanLogQuery, nPlanId, 8);
NIMBRA_SIZE(NimbraPlanLogQuery, 12);
