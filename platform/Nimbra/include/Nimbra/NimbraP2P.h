#pragma once
/* P2P port mappings of devices. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NimbraP2PMappingRequest {
  int32_t nParam1;
  int32_t nParam2;
  int32_t nParam3;
  char szDeviceCode[56];
  char szExtra1[64];
  char szExtra2[64];
  char szExtra3[128];
} NimbraP2PMappingRequest;

typedef struct NimbraP2PMappingAnswer {
  char szResult[124];
  int32_t nResult1;
  int32_t nReserved1;
  int32_t nResult2;
  int32_t nReserved2;
  int32_t nResult3;
  int32_t nReserved3;
  int32_t nResult4;
} NimbraP2PMappingAnswer;

typedef struct NimbraP2PMappingKey {
  char szCode[56];
} NimbraP2PMappingKey;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraP2PMappingRequest, nParam1, 0);
NIMBRA_LAYOUT(NimbraP2PMappingRequest, nParam2, 4);
NIMBRA_LAYOUT(NimbraP2PMappingRequest, nParam3, 8);
NIMBRA_LAYOUT(NimbraP2PMappingRequest, szDeviceCode, 12);
NIMBRA_LAYOUT(NimbraP2PMappingRequest, szExtra1, 68);
NIMBRA_LAYOUT(NimbraP2PMappingRequest, szExtra2, 132);
NIMBRA_LAYOUT(NimbraP2PMappingRequest, szExtra3, 196);
NIMBRA_SIZE(NimbraP2PMappingRequest, 324);
NIMBRA_LAYOUT(NimbraP2PMappingAnswer, szResult, 0);
NIMBRA_LAYOUT(NimbraP2PMappingAnswer, nResult1, 124);
NIMBRA_LAYOUT(NimbraP2PMappingAnswer, nResult2, 132);
NIMBRA_LAYOUT(NimbraP2PMappingAnswer, nResult3, 140);
NIMBRA_LAYOUT(NimbraP2PMappingAnswer, nResult4, 148);
NIMBRA_SIZE(NimbraP2PMappingAnswer, 152);
NIMBRA_SIZE(NimbraP2PMappingKey, 56);
