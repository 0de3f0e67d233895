#pragma once
/* Server configuration: the records of the server roster calls and of the
   server lists of the system configuration. Field names are positional where
   the program passes or reads a field without knowing its meaning. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One server of a list answer (codes 10201 and 10202, in a NimbraPage). */
typedef struct NimbraServerRecord {
  char szId[64];
  char szText64[68];
  char szText132[64];
  char szText196[256];
  int32_t nValue452;
  int32_t nValue456;
  int32_t nValue460;
  int32_t nValue464;
} NimbraServerRecord;

/* One entry of the two lists of a server's details. */
typedef struct NimbraServerDetailEntryRecord {
  char szId[64];
  char szUnread64[68];
  char szText132[64];
  char szText196[256];
  int32_t nValue452;
  char szText456[64];
  char szText520[256];
} NimbraServerDetailEntryRecord;

/* One server's details (code 10200). The platform gives no size; this is the
   least that holds the second list's pointer at 488. */
typedef struct NimbraServerDetailRecord {
  char szId[64];
  char szUnread64[68];
  char szText132[64];
  char szText196[256];
  int32_t nValue452;
  int32_t nValue456;
  int32_t nValue460;
  int32_t nSecondCount;
  int32_t nReserved468;
  const NimbraServerDetailEntryRecord* pSecondEntries;
  int32_t nFirstCount;
  int32_t nReserved484;
  const NimbraServerDetailEntryRecord* pFirstEntries;
} NimbraServerDetailRecord;

/* One server of the log-server page answer (code 10204, in a NimbraPage). */
typedef struct NimbraLogServerRecord {
  char szId[64];
  char szText64[256];
  char szText320[64];
  char szText384[260];
  char szText644[64];
  int32_t nValue708;
  int32_t nValue712;
} NimbraLogServerRecord;

typedef struct NimbraServerPageRequest {
  int32_t nPageFirst;
  int32_t nPageSecond;
} NimbraServerPageRequest;

typedef struct NimbraLogServerPageRequest {
  int32_t nPageFirst;
  int32_t nPageSecond;
  char szQueryText[512];
} NimbraLogServerPageRequest;

typedef struct NimbraServerUpdateRequest {
  char szServerId[64];
  char szConfigText[256];
  int32_t nConfigValue;
  int32_t nFirstCount;
  const char (*pFirstIds)[64];
  int32_t nSecondCount;
  int32_t nReserved340;
  const char (*pSecondIds)[64];
} NimbraServerUpdateRequest;

typedef struct NimbraServerSwitchRequest {
  int32_t nSwitchValue;
  char szFirstText[64];
  char szSecondText[64];
} NimbraServerSwitchRequest;

/* The platform gives the value at 128 eight bytes and no type: a 64-bit integer. */
typedef struct NimbraDebugLogExportRequest {
  char szText1[128];
  int64_t nExportValue;
  char szText2[128];
} NimbraDebugLogExportRequest;

/* The buffer lists of the system configuration: a count at 0, then the entries from 4. */
typedef struct NimbraServerBaseEntry {
  char szName[252];
  int32_t nValue252;
  int32_t nValue256;
} NimbraServerBaseEntry;

typedef struct NimbraMediaServerEntry {
  char szKey[64];
  char szText64[250];
} NimbraMediaServerEntry;

typedef struct NimbraServerFunctionEntry {
  char szName[252];
  int32_t nValue252;
} NimbraServerFunctionEntry;

enum {
  NIMBRA_SERVER_BASE_LIST_SIZE = 26004,   /* 100 entries of 260 */
  NIMBRA_MEDIA_SERVER_LIST_SIZE = 31406,  /* 100 entries of 314 */
  NIMBRA_SERVER_FUNCTION_QUERY_SIZE = 2564 /* 10 entries of 256 */
};

/* One server of the servers-list answer (code 10205, in a NimbraList). */
typedef struct NimbraServersListRecord {
  char szText0[128];
  char szText128[64];
  char szText192[252];
  int32_t nValue444;
  int32_t nValue448;
} NimbraServersListRecord;

/* The answer of Nimbra_GetAvailableServers. The platform leaves both the
   result type and the layout open; chosen here, and read by the collector
   under this type: a NimbraList of entries of two texts, char[64] at 0 and
   char[250] at 64 (the layout of the other two-text lists). */
enum { NIMBRA_AVAILABLE_SERVERS_RESULT = 10206 };

typedef struct NimbraAvailableServerRecord {
  char szText0[64];
  char szText64[250];
} NimbraAvailableServerRecord;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraServerRecord, szId, 0);
NIMBRA_LAYOUT(NimbraServerRecord, szText64, 64);
NIMBRA_LAYOUT(NimbraServerRecord, szText132, 132);
NIMBRA_LAYOUT(NimbraServerRecord, szText196, 196);
NIMBRA_LAYOUT(NimbraServerRecord, nValue452, 452);
NIMBRA_LAYOUT(NimbraServerRecord, nValue456, 456);
NIMBRA_LAYOUT(NimbraServerRecord, nValue460, 460);
NIMBRA_LAYOUT(NimbraServerRecord, nValue464, 464);
NIMBRA_SIZE(NimbraServerRecord, 468);

NIMBRA_LAYOUT(NimbraServerDetailEntryRecord, szId, 0);
NIMBRA_LAYOUT(NimbraServerDetailEntryRecord, szText132, 132);
NIMBRA_LAYOUT(NimbraServerDetailEntryRecord, szText196, 196);
NIMBRA_LAYOUT(NimbraServerDetailEntryRecord, nValue452, 452);
NIMBRA_LAYOUT(NimbraServerDetailEntryRecord, szText456, 456);
NIMBRA_LAYOUT(NimbraServerDetailEntryRecord, szText520, 520);
NIMBRA_SIZE(NimbraServerDetailEntryRecord, 776);

NIMBRA_LAYOUT(NimbraServerDetailRecord, szId, 0);
NIMBRA_LAYOUT(NimbraServerDetailRecord, szText132, 132);
NIMBRA_LAYOUT(NimbraServerDetailRecord, szText196, 196);
NIMBRA_LAYOUT(NimbraServerDetailRecord, nValue452, 452);
NIMBRA_LAYOUT(NimbraServerDetailRecord, nValue456, 456);
NIMBRA_LAYOUT(NimbraServerDetailRecord, nValue460, 460);
NIMBRA_LAYOUT(NimbraServerDetailRecord, nSecondCount, 464);
NIMBRA_LAYOUT(NimbraServerDetailRecord, pSecondEntries, 472);
NIMBRA_LAYOUT(NimbraServerDetailRecord, nFirstCount, 480);
NIMBRA_LAYOUT(NimbraServerDetailRecord, pFirstEntries, 488);
NIMBRA_SIZE(NimbraServerDetailRecord, 496);

NIMBRA_LAYOUT(NimbraLogServerRecord, szId, 0);
NIMBRA_LAYOUT(NimbraLogServerRecord, szText64, 64);
NIMBRA_LAYOUT(NimbraLogServerRecord, szText320, 320);
NIMBRA_LAYOUT(NimbraLogServerRecord, szText384, 384);
NIMBRA_LAYOUT(NimbraLogServerRecord, szText644, 644);
NIMBRA_LAYOUT(NimbraLogServerRecord, nValue708, 708);
NIMBRA_LAYOUT(NimbraLogServerRecord, nValue712, 712);
NIMBRA_SIZE(NimbraLogServerRecord, 716);

NIMBRA_LAYOUT(NimbraServerPageRequest, nPageFirst, 0);
NIMBRA_LAYOUT(NimbraServerPageRequest, nPageSecond, 4);
NIMBRA_SIZE(NimbraServerPageRequest, 8);

NIMBRA_LAYOUT(NimbraLogServerPageRequest, nPageFirst, 0);
NIMBRA_LAYOUT(NimbraLogServerPageRequest, nPageSecond, 4);
NIMBRA_LAYOUT(NimbraLogServerPageRequest, szQueryText, 8);
NIMBRA_SIZE(NimbraLogServerPageRequest, 520);

NIMBRA_LAYOUT(NimbraServerUpdateRequest, szServerId, 0);
NIMBRA_LAYOUT(NimbraServerUpdateRequest, szConfigText, 64);
NIMBRA_LAYOUT(NimbraServerUpdateRequest, nConfigValue, 320);
NIMBRA_LAYOUT(NimbraServerUpdateRequest, nFirstCount, 324);
NIMBRA_LAYOUT(NimbraServerUpdateRequest, pFirstIds, 328);
NIMBRA_LAYOUT(NimbraServerUpdateRequest, nSecondCount, 336);
NIMBRA_LAYOUT(NimbraServerUpdateRequest, pSecondIds, 344);
NIMBRA_SIZE(NimbraServerUpdateRequest, 352);

NIMBRA_LAYOUT(NimbraServerSwitchRequest, nSwitchValue, 0);
NIMBRA_LAYOUT(NimbraServerSwitchRequest, szFirstText, 4);
NIMBRA_LAYOUT(NimbraServerSwitchRequest, szSecondText, 68);
NIMBRA_SIZE(NimbraServerSwitchRequest, 132);

NIMBRA_LAYOUT(NimbraDebugLogExportRequest, szText1, 0);
NIMBRA_LAYOUT(NimbraDebugLogExportRequest, nExportValue, 128);
NIMBRA_LAYOUT(NimbraDebugLogExportRequest, szText2, 136);
NIMBRA_SIZE(NimbraDebugLogExportRequest, 264);


NIMBRA_LAYOUT(NimbraServerBaseEntry, szName, 0);
NIMBRA_LAYOUT(NimbraServerBaseEntry, nValue252, 252);
NIMBRA_LAYOUT(NimbraServerBaseEntry, nValue256, 256);
NIMBRA_SIZE(NimbraServerBaseEntry, 260);
NIMBRA_SIZE(NimbraMediaServerEntry, 314);
NIMBRA_LAYOUT(NimbraMediaServerEntry, szText64, 64);
NIMBRA_LAYOUT(NimbraServerFunctionEntry, nValue252, 252);
NIMBRA_SIZE(NimbraServerFunctionEntry, 256);
#ifdef __cplusplus
static_assert(4 + 100 * sizeof(NimbraServerBaseEntry) == NIMBRA_SERVER_BASE_LIST_SIZE, "100 base entries from 4");
static_assert(4 + 100 * sizeof(NimbraMediaServerEntry) + 2 == NIMBRA_MEDIA_SERVER_LIST_SIZE, "100 media entries from 4");
static_assert(4 + 10 * sizeof(NimbraServerFunctionEntry) == NIMBRA_SERVER_FUNCTION_QUERY_SIZE, "10 functions from 4");
#endif

NIMBRA_LAYOUT(NimbraServersListRecord, szText0, 0);
NIMBRA_LAYOUT(NimbraServersListRecord, szText128, 128);
NIMBRA_LAYOUT(NimbraServersListRecord, szText192, 192);
NIMBRA_LAYOUT(NimbraServersListRecord, nValue444, 444);
NIMBRA_LAYOUT(NimbraServersListRecord, nValue448, 448);
NIMBRA_SIZE(NimbraServersListRecord, 452);


NIMBRA_LAYOUT(NimbraAvailableServerRecord, szText64, 64);
NIMBRA_SIZE(NimbraAvailableServerRecord, 314);
