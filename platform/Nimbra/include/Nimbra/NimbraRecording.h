#pragma once
/* Recording and storage plans. */
#include "Nimbra/NimbraTimeTemplate.h"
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

/* Channels whose record configurations are asked for: the count twice, then the ids. */
typedef struct NimbraChannelStatusQuery {
  int32_t nCount;
  int32_t nCountAgain;
  const char (*pChannelIds)[64];
} NimbraChannelStatusQuery;

/* A page of channels with their storage plans. */
typedef struct NimbraStoragePlanPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szFilterText[128];
  char szSearchText[512];
  int32_t nQueryType;
} NimbraStoragePlanPageQuery;

/* A record plan over several channels, as sent on add and update. */
typedef struct NimbraRecordPlanRequest {
  char szText1[250]; /* update only */
  char szPad250[2];
  int32_t nPlanType;
  int32_t nSetting2;
  int32_t nSetting1;
  uint8_t byEnable; /* 1 or 0 */
  char szPad265[3];
  int32_t nChannelCount;
  const char (*pChannelIds)[64];
  char szText3[256];
} NimbraRecordPlanRequest;

/* Copying one channel's record plan to other channels. */
typedef struct NimbraRecordPlanCopy {
  char szChannelId[64];
  int32_t nSetting;
  uint8_t byFlag; /* 1 or 0 */
  char szPad69[3];
  int32_t nChannelCount;
  int32_t nReserved76;
  const char (*pChannelIds)[64];
} NimbraRecordPlanCopy;

/* Switching several record plans: 13 bytes, no padding between the fields. */
#pragma pack(push, 1)
typedef struct NimbraRecordPlanStatus {
  uint8_t byEnable;
  int32_t nCount;
  const uint32_t* pPlanIds;
} NimbraRecordPlanStatus;
#pragma pack(pop)

/* A page of record plans. */
typedef struct NimbraRecordPlanPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szSearchText[256];
  int32_t nQueryType;
} NimbraRecordPlanPageQuery;

/* A page of channels with their record plans. */
typedef struct NimbraChannelPlanPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  int32_t nQueryType;
  char szFilterText[128];
  char szSearchText[512];
} NimbraChannelPlanPageQuery;

/* The plan of a channel for newly added devices: setting pairs and day slots 1 to n. */
typedef struct NimbraNewDeviceSetting {
  int32_t nKey;
  int32_t nValue;
} NimbraNewDeviceSetting;

typedef struct NimbraNewDevicePlan {
  int32_t nSettingCount;
  int32_t nReserved4;
  const NimbraNewDeviceSetting* pSettings;
  int32_t nDayCount;
  int32_t nReserved20;
  const NimbraDayPeriods* pDays; /* one per weekday, as a time template keeps them */
} NimbraNewDevicePlan;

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

NIMBRA_LAYOUT(NimbraChannelStatusQuery, nCount, 0);
NIMBRA_LAYOUT(NimbraChannelStatusQuery, nCountAgain, 4);
NIMBRA_LAYOUT(NimbraChannelStatusQuery, pChannelIds, 8);
NIMBRA_SIZE(NimbraChannelStatusQuery, 16);

NIMBRA_LAYOUT(NimbraStoragePlanPageQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraStoragePlanPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraStoragePlanPageQuery, szFilterText, 8);
NIMBRA_LAYOUT(NimbraStoragePlanPageQuery, szSearchText, 136);
NIMBRA_LAYOUT(NimbraStoragePlanPageQuery, nQueryType, 648);
NIMBRA_SIZE(NimbraStoragePlanPageQuery, 652);

NIMBRA_LAYOUT(NimbraRecordPlanRequest, szText1, 0);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, nPlanType, 252);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, nSetting2, 256);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, nSetting1, 260);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, byEnable, 264);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, nChannelCount, 268);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, pChannelIds, 272);
NIMBRA_LAYOUT(NimbraRecordPlanRequest, szText3, 280);
NIMBRA_SIZE(NimbraRecordPlanRequest, 536);

NIMBRA_LAYOUT(NimbraRecordPlanCopy, szChannelId, 0);
NIMBRA_LAYOUT(NimbraRecordPlanCopy, nSetting, 64);
NIMBRA_LAYOUT(NimbraRecordPlanCopy, byFlag, 68);
NIMBRA_LAYOUT(NimbraRecordPlanCopy, nChannelCount, 72);
NIMBRA_LAYOUT(NimbraRecordPlanCopy, pChannelIds, 80);
NIMBRA_SIZE(NimbraRecordPlanCopy, 88);

NIMBRA_LAYOUT(NimbraRecordPlanStatus, byEnable, 0);
NIMBRA_LAYOUT(NimbraRecordPlanStatus, nCount, 1);
NIMBRA_LAYOUT(NimbraRecordPlanStatus, pPlanIds, 5);
NIMBRA_SIZE(NimbraRecordPlanStatus, 13);

NIMBRA_LAYOUT(NimbraRecordPlanPageQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraRecordPlanPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraRecordPlanPageQuery, szSearchText, 8);
NIMBRA_LAYOUT(NimbraRecordPlanPageQuery, nQueryType, 264);
NIMBRA_SIZE(NimbraRecordPlanPageQuery, 268);

NIMBRA_LAYOUT(NimbraChannelPlanPageQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraChannelPlanPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraChannelPlanPageQuery, nQueryType, 8);
NIMBRA_LAYOUT(NimbraChannelPlanPageQuery, szFilterText, 12);
NIMBRA_LAYOUT(NimbraChannelPlanPageQuery, szSearchText, 140);
NIMBRA_SIZE(NimbraChannelPlanPageQuery, 652);

NIMBRA_LAYOUT(NimbraNewDeviceSetting, nKey, 0);
NIMBRA_LAYOUT(NimbraNewDeviceSetting, nValue, 4);
NIMBRA_SIZE(NimbraNewDeviceSetting, 8);
NIMBRA_LAYOUT(NimbraNewDevicePlan, nSettingCount, 0);
NIMBRA_LAYOUT(NimbraNewDevicePlan, pSettings, 8);
NIMBRA_LAYOUT(NimbraNewDevicePlan, nDayCount, 16);
NIMBRA_LAYOUT(NimbraNewDevicePlan, pDays, 24);
NIMBRA_SIZE(NimbraNewDevicePlan, 32);
