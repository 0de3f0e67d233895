#pragma once
/* Backup plans. Periods, plan id lists, the status record and the log page
   query are those of the recording plans (NimbraRecording.h). */
#include "Nimbra/NimbraRecording.h"
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The backup plan of one channel: sent on add and update, and the element the
   channel plan answers deliver. */
typedef struct NimbraChannelPatchPlan {
  uint32_t nPlanId;
  int32_t nSetting2;
  char szChannelId[64];
  int32_t nEnable; /* 1 or 0 */
  int32_t nSetting1;
  int32_t nPeriodCount;
  int32_t nReserved84;
  const NimbraPlanPeriod* pPeriods;
} NimbraChannelPatchPlan;

/* A backup plan over several channels. */
typedef struct NimbraBatchPatchPlan {
  uint32_t nPlanId;
  int32_t nSetting2;
  int32_t nEnable; /* 1 or 0 */
  int32_t nSetting1;
  int32_t nChannelCount;
  int32_t nReserved20;
  const char (*pChannelIds)[64];
  int32_t nPeriodCount;
  int32_t nReserved36;
  const NimbraPlanPeriod* pPeriods;
} NimbraBatchPatchPlan;

/* The file backup plan of one device. */
typedef struct NimbraDeviceFilePatchPlan {
  int32_t nPlanId;
  int32_t nSetting1;
  int32_t nSetting2;
  int32_t nSetting3;
  char szDeviceId[56];
  int32_t nPeriodCount;
  int32_t nReserved76;
  const NimbraPlanPeriod* pPeriods;
} NimbraDeviceFilePatchPlan;

/* One file backup plan for several devices. */
typedef struct NimbraFilePatchPlan {
  int32_t nZero;
  int32_t nSetting1;
  int32_t nSetting2;
  int32_t nSetting3;
  int32_t nDeviceCount;
  int32_t nReserved20;
  const char (*pDeviceIds)[56];
  int32_t nPeriodCount;
  int32_t nReserved36;
  const NimbraPlanPeriod* pPeriods;
} NimbraFilePatchPlan;

/* A page of batch backup plans. */
typedef struct NimbraPatchPlanPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szSearchText[256];
} NimbraPatchPlanPageQuery;

/* A page of channel backup plans or of file backup plans. */
typedef struct NimbraFilteredPageQuery {
  int32_t nPageIndex;
  int32_t nPageSize;
  char szFilterText[128];
  char szSearchText[512];
} NimbraFilteredPageQuery;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraChannelPatchPlan, nPlanId, 0);
NIMBRA_LAYOUT(NimbraChannelPatchPlan, nSetting2, 4);
NIMBRA_LAYOUT(NimbraChannelPatchPlan, szChannelId, 8);
NIMBRA_LAYOUT(NimbraChannelPatchPlan, nEnable, 72);
NIMBRA_LAYOUT(NimbraChannelPatchPlan, nSetting1, 76);
NIMBRA_LAYOUT(NimbraChannelPatchPlan, nPeriodCount, 80);
NIMBRA_LAYOUT(NimbraChannelPatchPlan, pPeriods, 88);
NIMBRA_SIZE(NimbraChannelPatchPlan, 96);

NIMBRA_LAYOUT(NimbraBatchPatchPlan, nPlanId, 0);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, nSetting2, 4);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, nEnable, 8);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, nSetting1, 12);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, nChannelCount, 16);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, pChannelIds, 24);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, nPeriodCount, 32);
NIMBRA_LAYOUT(NimbraBatchPatchPlan, pPeriods, 40);
NIMBRA_SIZE(NimbraBatchPatchPlan, 48);

NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, nPlanId, 0);
NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, nSetting1, 4);
NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, nSetting2, 8);
NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, nSetting3, 12);
NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, szDeviceId, 16);
NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, nPeriodCount, 72);
NIMBRA_LAYOUT(NimbraDeviceFilePatchPlan, pPeriods, 80);
NIMBRA_SIZE(NimbraDeviceFilePatchPlan, 88);

NIMBRA_LAYOUT(NimbraFilePatchPlan, nZero, 0);
NIMBRA_LAYOUT(NimbraFilePatchPlan, nSetting1, 4);
NIMBRA_LAYOUT(NimbraFilePatchPlan, nSetting2, 8);
NIMBRA_LAYOUT(NimbraFilePatchPlan, nSetting3, 12);
NIMBRA_LAYOUT(NimbraFilePatchPlan, nDeviceCount, 16);
NIMBRA_LAYOUT(NimbraFilePatchPlan, pDeviceIds, 24);
NIMBRA_LAYOUT(NimbraFilePatchPlan, nPeriodCount, 32);
NIMBRA_LAYOUT(NimbraFilePatchPlan, pPeriods, 40);
NIMBRA_SIZE(NimbraFilePatchPlan, 48);

NIMBRA_LAYOUT(NimbraPatchPlanPageQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraPatchPlanPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraPatchPlanPageQuery, szSearchText, 8);
NIMBRA_SIZE(NimbraPatchPlanPageQuery, 264);

NIMBRA_LAYOUT(NimbraFilteredPageQuery, nPageIndex, 0);
NIMBRA_LAYOUT(NimbraFilteredPageQuery, nPageSize, 4);
NIMBRA_LAYOUT(NimbraFilteredPageQuery, szFilterText, 8);
NIMBRA_LAYOUT(NimbraFilteredPageQuery, szSearchText, 136);
NIMBRA_SIZE(NimbraFilteredPageQuery, 648);
