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
