#pragma once
/* Real-time inspection. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NimbraInspectPlanPageRequest {
  int32_t nNumber1;
  int32_t nNumber2;
  char szText[512];
  int32_t nNumber3;
  int32_t nNumber4;
  int32_t nNumber5;
} NimbraInspectPlanPageRequest;

typedef struct NimbraLastPointRecordRequest {
  char szText1[64];
  char szText2[64];
  char szText3[64];
} NimbraLastPointRecordRequest;

typedef struct NimbraLastPointRecordData {
  char szText1[64];
  char szText2[64];
  char szText3[250];
  char szText4[250];
  char szText5[250];
  char szText6[250];
  char szText18[64];
  char szText7[64];
  char szText8[64];
  int32_t nNumber1;
  int32_t nNumber2;
  int64_t llNumber3;
  char szText9[768];
  char szText10[1280];
  char szText11[1280];
  char szText12[64];
  char szText13[316];
  int32_t nNumber4;
  char szText14[2048];
  char szText15[128];
  char szText16[128];
  char szText17[128];
  char szText19[64];
  char szText20[64];
  int32_t nNumber6;
  int32_t nNumber7;
  int32_t nNumber5;
  char reserved[4];
} NimbraLastPointRecordData;

typedef struct NimbraPointRecordAuditRequest {
  int32_t nCount;
  int32_t nReserved;
  const char (*pIds)[64];
  int32_t nNumber;
  char szText1[2048];
  char szText2[128];
  char szText3[128];
  char reserved[4];
} NimbraPointRecordAuditRequest;

/* The answer of Nimbra_GetPlanProgress. Its layout and result type are this
   stand-in's own choice (nothing else fixes them); the collector reads them
   only from here:
     header: int32 number at 0, int32 group count at 4, pointer at 8 to the groups;
     group (336 bytes): char[64] at 0, char[256] at 64, int32 at 320,
       int32 item count at 324, pointer at 328 to the items;
     item (656 bytes): int32 at 0, 4 and 8, char[64] at 12, char[64] at 76,
       char[256] at 140, char[256] at 396. */
#define NIMBRA_PLAN_PROGRESS_RESULT 14100

typedef struct NimbraInspectPointItem {
  int32_t nNumber1;
  int32_t nNumber2;
  int32_t nNumber3;
  char szText1[64];
  char szText2[64];
  char szText3[256];
  char szText4[256];
  char reserved[4];
} NimbraInspectPointItem;

typedef struct NimbraInspectPointGroup {
  char szText1[64];
  char szText2[256];
  int32_t nNumber;
  int32_t nItemCount;
  const NimbraInspectPointItem* pItems;
} NimbraInspectPointGroup;

typedef struct NimbraInspectPlanProgress {
  int32_t nNumber;
  int32_t nGroupCount;
  const NimbraInspectPointGroup* pGroups;
} NimbraInspectPlanProgress;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraInspectPlanPageRequest, nNumber1, 0);
NIMBRA_LAYOUT(NimbraInspectPlanPageRequest, nNumber2, 4);
NIMBRA_LAYOUT(NimbraInspectPlanPageRequest, szText, 8);
NIMBRA_LAYOUT(NimbraInspectPlanPageRequest, nNumber3, 520);
NIMBRA_LAYOUT(NimbraInspectPlanPageRequest, nNumber4, 524);
NIMBRA_LAYOUT(NimbraInspectPlanPageRequest, nNumber5, 528);
NIMBRA_SIZE(NimbraInspectPlanPageRequest, 532);
NIMBRA_LAYOUT(NimbraLastPointRecordRequest, szText1, 0);
NIMBRA_LAYOUT(NimbraLastPointRecordRequest, szText2, 64);
NIMBRA_LAYOUT(NimbraLastPointRecordRequest, szText3, 128);
NIMBRA_SIZE(NimbraLastPointRecordRequest, 192);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText1, 0);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText2, 64);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText3, 128);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText4, 378);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText5, 628);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText6, 878);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText18, 1128);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText7, 1192);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText8, 1256);
NIMBRA_LAYOUT(NimbraLastPointRecordData, nNumber1, 1320);
NIMBRA_LAYOUT(NimbraLastPointRecordData, nNumber2, 1324);
NIMBRA_LAYOUT(NimbraLastPointRecordData, llNumber3, 1328);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText9, 1336);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText10, 2104);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText11, 3384);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText12, 4664);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText13, 4728);
NIMBRA_LAYOUT(NimbraLastPointRecordData, nNumber4, 5044);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText14, 5048);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText15, 7096);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText16, 7224);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText17, 7352);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText19, 7480);
NIMBRA_LAYOUT(NimbraLastPointRecordData, szText20, 7544);
NIMBRA_LAYOUT(NimbraLastPointRecordData, nNumber6, 7608);
NIMBRA_LAYOUT(NimbraLastPointRecordData, nNumber7, 7612);
NIMBRA_LAYOUT(NimbraLastPointRecordData, nNumber5, 7616);
NIMBRA_SIZE(NimbraLastPointRecordData, 7624);
NIMBRA_LAYOUT(NimbraPointRecordAuditRequest, nCount, 0);
NIMBRA_LAYOUT(NimbraPointRecordAuditRequest, pIds, 8);
NIMBRA_LAYOUT(NimbraPointRecordAuditRequest, nNumber, 16);
NIMBRA_LAYOUT(NimbraPointRecordAuditRequest, szText1, 20);
NIMBRA_LAYOUT(NimbraPointRecordAuditRequest, szText2, 2068);
NIMBRA_LAYOUT(NimbraPointRecordAuditRequest, szText3, 2196);
NIMBRA_SIZE(NimbraPointRecordAuditRequest, 2328);
NIMBRA_LAYOUT(NimbraInspectPointItem, nNumber1, 0);
NIMBRA_LAYOUT(NimbraInspectPointItem, nNumber2, 4);
NIMBRA_LAYOUT(NimbraInspectPointItem, nNumber3, 8);
NIMBRA_LAYOUT(NimbraInspectPointItem, szText1, 12);
NIMBRA_LAYOUT(NimbraInspectPointItem, szText2, 76);
NIMBRA_LAYOUT(NimbraInspectPointItem, szText3, 140);
NIMBRA_LAYOUT(NimbraInspectPointItem, szText4, 396);
NIMBRA_SIZE(NimbraInspectPointItem, 656);
NIMBRA_LAYOUT(NimbraInspectPointGroup, szText1, 0);
NIMBRA_LAYOUT(NimbraInspectPointGroup, szText2, 64);
NIMBRA_LAYOUT(NimbraInspectPointGroup, nNumber, 320);
NIMBRA_LAYOUT(NimbraInspectPointGroup, nItemCount, 324);
NIMBRA_LAYOUT(NimbraInspectPointGroup, pItems, 328);
NIMBRA_SIZE(NimbraInspectPointGroup, 336);
NIMBRA_LAYOUT(NimbraInspectPlanProgress, nNumber, 0);
NIMBRA_LAYOUT(NimbraInspectPlanProgress, nGroupCount, 4);
NIMBRA_LAYOUT(NimbraInspectPlanProgress, pGroups, 8);
NIMBRA_SIZE(NimbraInspectPlanProgress, 16);
