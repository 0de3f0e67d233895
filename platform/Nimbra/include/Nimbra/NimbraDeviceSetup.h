#pragma once
/* Device setup and commands: initialisation, address check, import and
   export, password encoding, reboot, reset, upgrade, network change, device
   queries and the display-screen configuration. Texts are fixed-width byte
   fields; the caller zero-fills every record before it fills it. */
#include "Nimbra/NimbraTypes.h"

#define NIMBRA_DEVICE_CODE_SIZE 56
#define NIMBRA_EXPORT_DEVICE_MAX 100
#define NIMBRA_INTERCOM_TEMPLATE_SIZE 1280
#define NIMBRA_DEVICE_PWD_SIZE 123

#ifdef __cplusplus
extern "C" {
#endif

/* Device initialisation. */
typedef struct NimbraDeviceInitInfo {
  char szText1[56];
  char szReserved[4];
  char szText2[64];
  char szText3[64];
  char szText4[64];
  char szText5[320];
  char szText6[30];
  char szText7[250];
  char szText8[128];
} NimbraDeviceInitInfo;

/* Video-intercom import: the whole file content, its length, and a NUL after it. */
typedef struct NimbraVideoIntercomImport {
  int32_t nValue;
  char szText[64];
  int32_t nFileLength;
  const char* pFileData;
} NimbraVideoIntercomImport;

typedef struct NimbraVideoIntercomImportResult {
  char szReserved[64];
  int32_t nValue1;
  int32_t nValue2;
} NimbraVideoIntercomImportResult;

/* Export: the device codes, in order, in fixed fields. */
typedef struct NimbraExportDeviceList {
  char szDeviceCodes[NIMBRA_EXPORT_DEVICE_MAX][NIMBRA_DEVICE_CODE_SIZE];
} NimbraExportDeviceList;

/* Video-intercom import template, as text. */
typedef struct NimbraIntercomTemplate {
  char szTemplate[NIMBRA_INTERCOM_TEMPLATE_SIZE];
} NimbraIntercomTemplate;

/* Network change of one device. */
typedef struct NimbraDeviceNetwork {
  char szText1[56];
  char szReserved1[4];
  char szText2[64];
  char szText3[64];
  char szText4[64];
  char szText5[250];
  char szText6[128];
  char szReserved2[2];
} NimbraDeviceNetwork;

/* Upgrade of one device from a file; the answer is a text. */
typedef struct NimbraUpgradeRequest {
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE];
  char szFilePath[1024];
} NimbraUpgradeRequest;

typedef struct NimbraUpgradeAnswer {
  char szText[64];
} NimbraUpgradeAnswer;

/* Device detail in the extended form; the numbers name the fields of the
   caller's query they come from. */
typedef struct NimbraDeviceDetailRequest {
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE];
  char szReserved1[4];
  char szText2[64];
  int32_t nValue2;
  char szText3[250];
  char szText4[128];
  char szReserved2[2];
  int32_t nValue4;
  int32_t nValue5;
  int32_t nValue3;
  char szText5[64];
} NimbraDeviceDetailRequest;

/* One of the two texts of the reset information. */
typedef struct NimbraDeviceResetText {
  char szText[64];
} NimbraDeviceResetText;

typedef struct NimbraDeviceExtCommunication {
  char szText[128];
  int32_t nValue1;
  int32_t nValue2;
} NimbraDeviceExtCommunication;

/* Offline reasons: nCount consecutive device-code fields in, and an answer
   of a count followed by entries; the caller gives the answer buffer's size. */
typedef struct NimbraOfflineReasonRequest {
  int32_t nCount;
  int32_t nReserved;
  const char* pDeviceCodes;
} NimbraOfflineReasonRequest;

typedef struct NimbraOfflineReasonEntry {
  char szDeviceCode[NIMBRA_DEVICE_CODE_SIZE];
  char szReason[256];
} NimbraOfflineReasonEntry;

/* The answer with room for one entry; n entries take
   sizeof(NimbraOfflineReasonAnswer) + (n - 1) * sizeof(NimbraOfflineReasonEntry). */
typedef struct NimbraOfflineReasonAnswer {
  int32_t nCount;
  NimbraOfflineReasonEntry struEntries[1];
} NimbraOfflineReasonAnswer;

/* Display-screen configuration of a device: screens, each with two sub-lists. */
typedef struct NimbraDisplayScreenSubItem {
  int32_t nValue1;
  char szText1[512];
  char szText2[512];
  int32_t nValue2;
} NimbraDisplayScreenSubItem;

typedef struct NimbraDisplayScreenItem {
  char szTextA[64];
  char szTextB[64];
  char szTextC[64];
  char szReserved[188];
  int32_t nValue1;
  int32_t nValue2;
  int32_t nValue3;
  int32_t nSubCount1;
  NimbraDisplayScreenSubItem* pSubItems1;
  int32_t nValue4;
  int32_t nSubCount2;
  NimbraDisplayScreenSubItem* pSubItems2;
} NimbraDisplayScreenItem;

typedef struct NimbraDisplayScreenConfig {
  char szTextA[64];
  char szTextB[64];
  char szReserved[188];
  int32_t nValue1;
  int32_t nValue2;
  char szTextC[64];
  int32_t nValue3;
  int32_t nValue4;
  int32_t nValue5;
  int32_t nValue6;
  int32_t nScreenCount;
  NimbraDisplayScreenItem* pScreens;
} NimbraDisplayScreenConfig;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText1, 0);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText2, 60);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText3, 124);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText4, 188);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText5, 252);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText6, 572);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText7, 602);
NIMBRA_LAYOUT(NimbraDeviceInitInfo, szText8, 852);
NIMBRA_SIZE(NimbraDeviceInitInfo, 980);

NIMBRA_LAYOUT(NimbraVideoIntercomImport, nValue, 0);
NIMBRA_LAYOUT(NimbraVideoIntercomImport, szText, 4);
NIMBRA_LAYOUT(NimbraVideoIntercomImport, nFileLength, 68);
NIMBRA_LAYOUT(NimbraVideoIntercomImport, pFileData, 72);
NIMBRA_SIZE(NimbraVideoIntercomImport, 80);
NIMBRA_LAYOUT(NimbraVideoIntercomImportResult, nValue1, 64);
NIMBRA_LAYOUT(NimbraVideoIntercomImportResult, nValue2, 68);
NIMBRA_SIZE(NimbraVideoIntercomImportResult, 72);

NIMBRA_SIZE(NimbraExportDeviceList, 5600);
NIMBRA_SIZE(NimbraIntercomTemplate, 1280);

NIMBRA_LAYOUT(NimbraDeviceNetwork, szText1, 0);
NIMBRA_LAYOUT(NimbraDeviceNetwork, szText2, 60);
NIMBRA_LAYOUT(NimbraDeviceNetwork, szText3, 124);
NIMBRA_LAYOUT(NimbraDeviceNetwork, szText4, 188);
NIMBRA_LAYOUT(NimbraDeviceNetwork, szText5, 252);
NIMBRA_LAYOUT(NimbraDeviceNetwork, szText6, 502);
NIMBRA_SIZE(NimbraDeviceNetwork, 632);

NIMBRA_LAYOUT(NimbraUpgradeRequest, szDeviceCode, 0);
NIMBRA_LAYOUT(NimbraUpgradeRequest, szFilePath, 56);
NIMBRA_SIZE(NimbraUpgradeRequest, 1080);
NIMBRA_SIZE(NimbraUpgradeAnswer, 64);

NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szDeviceCode, 0);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText2, 60);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue2, 124);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText3, 128);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText4, 378);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue4, 508);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue5, 512);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue3, 516);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText5, 520);
NIMBRA_SIZE(NimbraDeviceDetailRequest, 584);

NIMBRA_SIZE(NimbraDeviceResetText, 64);

NIMBRA_LAYOUT(NimbraDeviceExtCommunication, szText, 0);
NIMBRA_LAYOUT(NimbraDeviceExtCommunication, nValue1, 128);
NIMBRA_LAYOUT(NimbraDeviceExtCommunication, nValue2, 132);
NIMBRA_SIZE(NimbraDeviceExtCommunication, 136);

NIMBRA_LAYOUT(NimbraOfflineReasonRequest, nCount, 0);
NIMBRA_LAYOUT(NimbraOfflineReasonRequest, pDeviceCodes, 8);
NIMBRA_SIZE(NimbraOfflineReasonRequest, 16);
NIMBRA_LAYOUT(NimbraOfflineReasonEntry, szDeviceCode, 0);
NIMBRA_LAYOUT(NimbraOfflineReasonEntry, szReason, 56);
NIMBRA_SIZE(NimbraOfflineReasonEntry, 312);
NIMBRA_LAYOUT(NimbraOfflineReasonAnswer, nCount, 0);
NIMBRA_LAYOUT(NimbraOfflineReasonAnswer, struEntries, 4);
NIMBRA_SIZE(NimbraOfflineReasonAnswer, 316);

NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, nValue1, 0);
NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, szText1, 4);
NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, szText2, 516);
NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, nValue2, 1028);
NIMBRA_SIZE(NimbraDisplayScreenSubItem, 1032);

NIMBRA_LAYOUT(NimbraDisplayScreenItem, szTextA, 0);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, szTextB, 64);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, szTextC, 128);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue1, 380);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue2, 384);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue3, 388);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nSubCount1, 392);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, pSubItems1, 400);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue4, 408);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nSubCount2, 412);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, pSubItems2, 416);
NIMBRA_SIZE(NimbraDisplayScreenItem, 424);

NIMBRA_LAYOUT(NimbraDisplayScreenConfig, szTextA, 0);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, szTextB, 64);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue1, 316);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue2, 320);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, szTextC, 324);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue3, 388);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue4, 392);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue5, 396);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue6, 400);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nScreenCount, 404);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, pScreens, 408);
NIMBRA_SIZE(NimbraDisplayScreenConfig, 416);
