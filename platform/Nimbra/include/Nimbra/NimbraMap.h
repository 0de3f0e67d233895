#pragma once
/* Maps: raster maps, the vector map configuration, map pictures, radar
   cameras and the map event payload. Field names are positional where the
   program only passes the value through. */
#include <stdbool.h>

#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One raster map: added, updated, and the element of the list answers. */
typedef struct NimbraRasterMapRecord {
  char szMapId[64];
  int32_t nUnused64; /* zero */
  char szName[256];
  int32_t nStatus; /* nonzero: true */
  int32_t nValue328; /* sent as 0, never read */
  char szParentId[96];
  char szPictureUrl[1280];
  char szSecondPictureUrl[1280];
  char szShortText1[24];
  char szShortText2[24];
  char szExtraText[256];
} NimbraRasterMapRecord;

/* The raster maps under a parent. */
typedef struct NimbraRasterMapListRequest {
  char szParentId[96];
  int32_t nValue96; /* always 0 */
} NimbraRasterMapListRequest;

/* Map pictures to delete. The layout is the library's usual list header:
   count at 0, pointer to count 1280-byte addresses at 8 (null when empty). */
typedef struct NimbraMapImagesRequest {
  int32_t nCount;
  int32_t nReserved;
  const char (*pImages)[1280];
} NimbraMapImagesRequest;

/* The vector map configuration. */
typedef struct NimbraVectorMapRecord {
  char szName[256];
  int32_t nLeadingValue;
  char szUrl[1280];
  int32_t nValue1;
  int32_t nValue2;
  int32_t nStatus; /* nonzero: true */
  char szShortText1[24];
  char szShortText2[24];
  int32_t nValue3;
  int32_t nValue4;
  int32_t nValue5;
  int32_t nValue6;
} NimbraVectorMapRecord;

/* Payload of the map event message: 16 bytes, the text's address in the second 8. */
typedef struct NimbraMapEventPayload {
  uint8_t abyUnused[8];
  const char* szText;
} NimbraMapEventPayload;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraRasterMapRecord, szMapId, 0);
NIMBRA_LAYOUT(NimbraRasterMapRecord, nUnused64, 64);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szName, 68);
NIMBRA_LAYOUT(NimbraRasterMapRecord, nStatus, 324);
NIMBRA_LAYOUT(NimbraRasterMapRecord, nValue328, 328);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szParentId, 332);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szPictureUrl, 428);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szSecondPictureUrl, 1708);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szShortText1, 2988);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szShortText2, 3012);
NIMBRA_LAYOUT(NimbraRasterMapRecord, szExtraText, 3036);
NIMBRA_SIZE(NimbraRasterMapRecord, 3292);

NIMBRA_LAYOUT(NimbraRasterMapListRequest, szParentId, 0);
NIMBRA_LAYOUT(NimbraRasterMapListRequest, nValue96, 96);
NIMBRA_SIZE(NimbraRasterMapListRequest, 100);

NIMBRA_LAYOUT(NimbraMapImagesRequest, nCount, 0);
NIMBRA_LAYOUT(NimbraMapImagesRequest, pImages, 8);
NIMBRA_SIZE(NimbraMapImagesRequest, 16);

NIMBRA_LAYOUT(NimbraVectorMapRecord, szName, 0);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nLeadingValue, 256);
NIMBRA_LAYOUT(NimbraVectorMapRecord, szUrl, 260);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nValue1, 1540);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nValue2, 1544);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nStatus, 1548);
NIMBRA_LAYOUT(NimbraVectorMapRecord, szShortText1, 1552);
NIMBRA_LAYOUT(NimbraVectorMapRecord, szShortText2, 1576);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nValue3, 1600);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nValue4, 1604);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nValue5, 1608);
NIMBRA_LAYOUT(NimbraVectorMapRecord, nValue6, 1612);
NIMBRA_SIZE(NimbraVectorMapRecord, 1616);

NIMBRA_LAYOUT(NimbraMapEventPayload, abyUnused, 0);
NIMBRA_LAYOUT(NimbraMapEventPayload, szText, 8);
NIMBRA_SIZE(NimbraMapEventPayload, 16);
