#pragma once
/* Common types of the platform client library. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define NIMBRA_LAYOUT(type, member, offset) \
  static_assert(offsetof(type, member) == (offset), #type "." #member " must be at " #offset)
#define NIMBRA_SIZE(type, size) static_assert(sizeof(type) == (size), "sizeof(" #type ") must be " #size)
#else
#define NIMBRA_LAYOUT(type, member, offset)
#define NIMBRA_SIZE(type, size)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The list callback: result-type code, the library's record (valid during the
   call only), a value the library sets non-zero for a valid answer (only the
   device lists read it), and the output pointer the caller passed. */
typedef void (*NimbraListCallback)(unsigned int nType, const void* pRecord, intptr_t nReserved, void* pUser);

/* Plain list header: count at 0, first element at 8. */
typedef struct NimbraList {
  int32_t nCount;
  int32_t nReserved;
  const void* pItems;
} NimbraList;

/* Paged list header: total at 0, delivered count at 4, first element at 8. */
typedef struct NimbraPage {
  int32_t nTotal;
  int32_t nCount;
  const void* pItems;
} NimbraPage;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraList, nCount, 0);
NIMBRA_LAYOUT(NimbraList, pItems, 8);
NIMBRA_SIZE(NimbraList, 16);
NIMBRA_LAYOUT(NimbraPage, nTotal, 0);
NIMBRA_LAYOUT(NimbraPage, nCount, 4);
NIMBRA_LAYOUT(NimbraPage, pItems, 8);
NIMBRA_SIZE(NimbraPage, 16);
