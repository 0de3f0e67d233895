#pragma once
/* Domain records and the user-data functions' needs. Field names are
   positional: the program passes and reads them without knowing their meaning. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One domain: added, updated, read alone, and the element of a page answer. */
typedef struct NimbraDomainInfo {
  char szDomainId[64];
  char szText64[128];
  char szText192[256];
  char szNumber448[24]; /* decimal number as text */
  char szText472[128];
  char szText600[256];
  char szText856[256];
  char szText1112[128];
  int32_t nValue1240;
  int32_t nUnused1244;
  char szText1248[64];
  int32_t nValue1312;
  char szText1316[250];
  char szText1566[1024];
  char szText2590[256];
  char szZero2846[2];
} NimbraDomainInfo;

/* Domains to delete: count at 0, then count 64-byte identifiers. */
typedef struct NimbraDomainIdList {
  int32_t nCount;
  int32_t nReserved;
  const char (*pIds)[64];
} NimbraDomainIdList;

/* Page query of domains. */
typedef struct NimbraDomainPageQuery {
  int32_t nValue0;
  int32_t nValue4;
  int32_t nValue8;
  int32_t nValue12;
  char szText16[128];
  char szText144[24];
  char szText168[512];
} NimbraDomainPageQuery;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraDomainInfo, szDomainId, 0);
NIMBRA_LAYOUT(NimbraDomainInfo, szText64, 64);
NIMBRA_LAYOUT(NimbraDomainInfo, szText192, 192);
NIMBRA_LAYOUT(NimbraDomainInfo, szNumber448, 448);
NIMBRA_LAYOUT(NimbraDomainInfo, szText472, 472);
NIMBRA_LAYOUT(NimbraDomainInfo, szText600, 600);
NIMBRA_LAYOUT(NimbraDomainInfo, szText856, 856);
NIMBRA_LAYOUT(NimbraDomainInfo, szText1112, 1112);
NIMBRA_LAYOUT(NimbraDomainInfo, nValue1240, 1240);
NIMBRA_LAYOUT(NimbraDomainInfo, nUnused1244, 1244);
NIMBRA_LAYOUT(NimbraDomainInfo, szText1248, 1248);
NIMBRA_LAYOUT(NimbraDomainInfo, nValue1312, 1312);
NIMBRA_LAYOUT(NimbraDomainInfo, szText1316, 1316);
NIMBRA_LAYOUT(NimbraDomainInfo, szText1566, 1566);
NIMBRA_LAYOUT(NimbraDomainInfo, szText2590, 2590);
NIMBRA_LAYOUT(NimbraDomainInfo, szZero2846, 2846);
NIMBRA_SIZE(NimbraDomainInfo, 2848);

NIMBRA_LAYOUT(NimbraDomainIdList, nCount, 0);
NIMBRA_LAYOUT(NimbraDomainIdList, pIds, 8);
NIMBRA_SIZE(NimbraDomainIdList, 16);

NIMBRA_LAYOUT(NimbraDomainPageQuery, nValue0, 0);
NIMBRA_LAYOUT(NimbraDomainPageQuery, nValue4, 4);
NIMBRA_LAYOUT(NimbraDomainPageQuery, nValue8, 8);
NIMBRA_LAYOUT(NimbraDomainPageQuery, nValue12, 12);
NIMBRA_LAYOUT(NimbraDomainPageQuery, szText16, 16);
NIMBRA_LAYOUT(NimbraDomainPageQuery, szText144, 144);
NIMBRA_LAYOUT(NimbraDomainPageQuery, szText168, 168);
NIMBRA_SIZE(NimbraDomainPageQuery, 680);
