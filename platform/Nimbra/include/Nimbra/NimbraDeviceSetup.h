#pragma once
/* Device setup and commands: the sizes of the buffers the caller hands to the
   library for its answers, and the offline-reason answer. The request records
   are in NimbraDevice.h. */
#include "Nimbra/NimbraDevice.h"
#include "Nimbra/NimbraTypes.h"

/* Fixed sizes of the caller's answer buffers, in bytes. */
#define NIMBRA_DEVICE_CODE_SIZE 56
#define NIMBRA_EXPORT_DEVICE_MAX 100
#define NIMBRA_INTERCOM_TEMPLATE_SIZE 1280
#define NIMBRA_DEVICE_PWD_SIZE 123
#define NIMBRA_UPGRADE_ANSWER_SIZE 64
#define NIMBRA_RESET_TEXT_SIZE 64

#ifdef __cplusplus
extern "C" {
#endif

/* The offline-reason answer with room for one entry; n entries take
   sizeof(NimbraOfflineReasonAnswer) + (n - 1) * sizeof(NimbraOfflineReasonEntry). */
typedef struct NimbraOfflineReasonAnswer {
  int32_t nCount;
  NimbraOfflineReasonEntry struEntries[1];
} NimbraOfflineReasonAnswer;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraOfflineReasonAnswer, nCount, 0);
NIMBRA_LAYOUT(NimbraOfflineReasonAnswer, struEntries, 4);
NIMBRA_SIZE(NimbraOfflineReasonAnswer, 316);
