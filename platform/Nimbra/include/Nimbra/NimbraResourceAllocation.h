#pragma once
/* Resource allocation: devices allocated to servers, the servers with their
   resources, the resources of organisations, and the progress reports. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* List callback of the two resource queries: list type, the list answer
   (count at 0, records at 8), a count, and the caller's output pointer. */
typedef void (*NimbraResourceListCallback)(int nType, const void* pList, int nCount, void* pUser);

/* List types delivered to the resource callback. */
enum { NIMBRA_RESOURCE_ORG_ITEMS = 10252, NIMBRA_RESOURCE_SERVERS = 10253 };

/* One server and the devices to allocate to it. */
typedef struct NimbraAllocateEntry {
  char szServerCode[64];
  int32_t nDeviceCount;
  int32_t nReserved;
  const char (*pDeviceCodes)[56]; /* null when the count is 0 */
} NimbraAllocateEntry;

typedef struct NimbraAllocateRequest {
  int32_t nCount;
  int32_t nReserved;
  const NimbraAllocateEntry* pEntries; /* null when the count is 0 */
} NimbraAllocateRequest;

typedef struct NimbraAutoAllocateRequest {
  int32_t nIdCount;
  int32_t nReserved1;
  const int32_t* pIds; /* null when empty */
  int32_t nCodeCount;
  int32_t nReserved2;
  const char (*pCodes)[64]; /* null when empty */
} NimbraAutoAllocateRequest;

typedef struct NimbraOrgDeviceRequest {
  int32_t nValue;
  int32_t nOrgCount;
  const char (*pOrgCodes)[128]; /* null when empty */
} NimbraOrgDeviceRequest;

/* An organisation's resource (list type 10252) and a server's child. */
typedef struct NimbraResourceItem {
  int32_t nType;
  int32_t nValue;
  char szCode[64];
  char szName[252];
} NimbraResourceItem;

/* A server with its allocated resources (list type 10253). */
typedef struct NimbraServerResource {
  char szName[64];
  char szCode[64];
  char szInfo[252];
  int32_t nValue1;
  int32_t nValue2;
  int32_t nChildCount;
  const NimbraResourceItem* pChildren;
} NimbraServerResource;

/* Server message 331: allocation progress. */
typedef struct NimbraAllocateBackInfo {
  char szInfo[64];
  int32_t anInfo[5];
} NimbraAllocateBackInfo;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraAllocateEntry, szServerCode, 0);
NIMBRA_LAYOUT(NimbraAllocateEntry, nDeviceCount, 64);
NIMBRA_LAYOUT(NimbraAllocateEntry, pDeviceCodes, 72);
NIMBRA_SIZE(NimbraAllocateEntry, 80);
NIMBRA_LAYOUT(NimbraAllocateRequest, nCount, 0);
NIMBRA_LAYOUT(NimbraAllocateRequest, pEntries, 8);
NIMBRA_SIZE(NimbraAllocateRequest, 16);
NIMBRA_LAYOUT(NimbraAutoAllocateRequest, nIdCount, 0);
NIMBRA_LAYOUT(NimbraAutoAllocateRequest, pIds, 8);
NIMBRA_LAYOUT(NimbraAutoAllocateRequest, nCodeCount, 16);
NIMBRA_LAYOUT(NimbraAutoAllocateRequest, pCodes, 24);
NIMBRA_SIZE(NimbraAutoAllocateRequest, 32);
NIMBRA_LAYOUT(NimbraOrgDeviceRequest, nValue, 0);
NIMBRA_LAYOUT(NimbraOrgDeviceRequest, nOrgCount, 4);
NIMBRA_LAYOUT(NimbraOrgDeviceRequest, pOrgCodes, 8);
NIMBRA_SIZE(NimbraOrgDeviceRequest, 16);
NIMBRA_LAYOUT(NimbraResourceItem, nType, 0);
NIMBRA_LAYOUT(NimbraResourceItem, nValue, 4);
NIMBRA_LAYOUT(NimbraResourceItem, szCode, 8);
NIMBRA_LAYOUT(NimbraResourceItem, szName, 72);
NIMBRA_SIZE(NimbraResourceItem, 324);
NIMBRA_LAYOUT(NimbraServerResource, szName, 0);
NIMBRA_LAYOUT(NimbraServerResource, szCode, 64);
NIMBRA_LAYOUT(NimbraServerResource, szInfo, 128);
NIMBRA_LAYOUT(NimbraServerResource, nValue1, 380);
NIMBRA_LAYOUT(NimbraServerResource, nValue2, 384);
NIMBRA_LAYOUT(NimbraServerResource, nChildCount, 388);
NIMBRA_LAYOUT(NimbraServerResource, pChildren, 392);
NIMBRA_SIZE(NimbraServerResource, 400);
NIMBRA_LAYOUT(NimbraAllocateBackInfo, szInfo, 0);
NIMBRA_LAYOUT(NimbraAllocateBackInfo, anInfo, 64);
NIMBRA_SIZE(NimbraAllocateBackInfo, 84);
