#pragma once
/* Shops: the paged query, batch deletion and batch move. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NimbraShopQuery {
  int32_t nValue1;
  int32_t nValue2;
  char szOrgCode[128];
  char szText[50];
  char szReserved[2];
} NimbraShopQuery;

/* One shop of the page answer (a NimbraPage over these). */
typedef struct NimbraShopInfo {
  char szText1[64];
  char szText2[256];
  char szText3[128];
  char szText4[256];
  char szText5[1024];
} NimbraShopInfo;

typedef struct NimbraShopList {
  int32_t nCount;
  int32_t nReserved;
  const char (*pShopIds)[64];
} NimbraShopList;

typedef struct NimbraShopMove {
  NimbraShopList struShops;
  char szDestOrgCode[128];
} NimbraShopMove;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraShopQuery, nValue1, 0);
NIMBRA_LAYOUT(NimbraShopQuery, nValue2, 4);
NIMBRA_LAYOUT(NimbraShopQuery, szOrgCode, 8);
NIMBRA_LAYOUT(NimbraShopQuery, szText, 136);
NIMBRA_SIZE(NimbraShopQuery, 188);
NIMBRA_LAYOUT(NimbraShopInfo, szText1, 0);
NIMBRA_LAYOUT(NimbraShopInfo, szText2, 64);
NIMBRA_LAYOUT(NimbraShopInfo, szText3, 320);
NIMBRA_LAYOUT(NimbraShopInfo, szText4, 448);
NIMBRA_LAYOUT(NimbraShopInfo, szText5, 704);
NIMBRA_SIZE(NimbraShopInfo, 1728);
NIMBRA_LAYOUT(NimbraShopList, nCount, 0);
NIMBRA_LAYOUT(NimbraShopList, pShopIds, 8);
NIMBRA_SIZE(NimbraShopList, 16);
NIMBRA_LAYOUT(NimbraShopMove, struShops, 0);
NIMBRA_LAYOUT(NimbraShopMove, szDestOrgCode, 16);
NIMBRA_SIZE(NimbraShopMove, 144);
