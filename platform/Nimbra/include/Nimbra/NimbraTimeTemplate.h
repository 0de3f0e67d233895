/*
 * Lays out a weekly time template for the C interface: one fixed record with seven inline day
 * slots, each pointing to its own array of periods. Copying the record therefore copies the
 * pointers, not the periods.
 */
#pragma once
/* Time templates. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One period of a day: begin and end time as texts. */
typedef struct NimbraTimePeriod {
  char szBegin[15];
  char szEnd[15];
} NimbraTimePeriod;

/* The periods of one day. */
typedef struct NimbraDayPeriods {
  int32_t nCount;
  /* Fills bytes 4 to 7 so that the pointer starts at 8. */
  int32_t nReserved;
  NimbraTimePeriod* pPeriods;
} NimbraDayPeriods;

#define NIMBRA_WEEK_DAYS 7

typedef struct NimbraTimeTemplate {
  int32_t nType;
  uint32_t nId;
  char szName[256];
  NimbraDayPeriods struDays[NIMBRA_WEEK_DAYS];
} NimbraTimeTemplate;

/* Push of deleted templates: their ids. */
typedef struct NimbraTimeTemplateIdList {
  int32_t nCount;
  int32_t nReserved;
  const int32_t* pIds;
} NimbraTimeTemplateIdList;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraTimePeriod, szBegin, 0);
NIMBRA_LAYOUT(NimbraTimePeriod, szEnd, 15);
/* Only char fields, so no padding: consecutive periods lie 30 bytes apart. */
NIMBRA_SIZE(NimbraTimePeriod, 30);
NIMBRA_LAYOUT(NimbraDayPeriods, nCount, 0);
NIMBRA_LAYOUT(NimbraDayPeriods, pPeriods, 8);
NIMBRA_SIZE(NimbraDayPeriods, 16);
NIMBRA_LAYOUT(NimbraTimeTemplate, nType, 0);
NIMBRA_LAYOUT(NimbraTimeTemplate, nId, 4);
NIMBRA_LAYOUT(NimbraTimeTemplate, szName, 8);
NIMBRA_LAYOUT(NimbraTimeTemplate, struDays, 264);
/* 264 + 7 * 16 = 376; a build with 4-byte pointers fails here. */
NIMBRA_SIZE(NimbraTimeTemplate, 376);
NIMBRA_LAYOUT(NimbraTimeTemplateIdList, nCount, 0);
NIMBRA_LAYOUT(NimbraTimeTemplateIdList, pIds, 8);
NIMBRA_SIZE(NimbraTimeTemplateIdList, 16);
