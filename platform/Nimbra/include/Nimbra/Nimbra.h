#pragma once
/* The platform client library: C functions that return 0 on success.
   Records by area live in the headers included below; the functions are
   declared from one table, NimbraFunctions.def. */
#include "Nimbra/NimbraTypes.h"
#include "Nimbra/NimbraP2P.h"
#include "Nimbra/NimbraResourceAllocation.h"
#include "Nimbra/NimbraShop.h"
#include "Nimbra/NimbraDomain.h"
#include "Nimbra/NimbraDevice.h"
#include "Nimbra/NimbraDeviceSetup.h"
#include "Nimbra/NimbraTimeTemplate.h"
#include "Nimbra/NimbraEvent.h"
#include "Nimbra/NimbraRecording.h"
#include "Nimbra/NimbraBackup.h"
#include "Nimbra/NimbraStorage.h"
#include "Nimbra/NimbraSystem.h"
#include "Nimbra/NimbraSettings.h"
#include "Nimbra/NimbraServer.h"
#include "Nimbra/NimbraMap.h"
#include "Nimbra/NimbraInvestigation.h"
#include "Nimbra/NimbraInspection.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Hands back a buffer the library allocated for an answer. */
void Nimbra_ReleaseDataBuffer(void* pBuffer);

#define NIMBRA_FUNCTION(name, params, args) int name params;
#include "Nimbra/NimbraFunctions.def"
#undef NIMBRA_FUNCTION

#ifdef __cplusplus
}
#endif
