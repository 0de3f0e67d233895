#pragma once
/* Device records of the platform client library: the requests the device
   manager fills. Answers delivered to the list callbacks are read by offset. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One device code (or device text) in its fixed 56-byte field. */
typedef struct NimbraDeviceText {
  char szText[56];
} NimbraDeviceText;

/* Adding devices found by a search. */
typedef struct NimbraDeviceAddRecord {
  int32_t nDeviceCount;
  int32_t nReserved;
  const char (*pDevices)[56]; /* null when the count is 0 */
  char szText2[64];
  char szText1[128];
  char szText3[250];
  char szText4[128];
  char szPad[2];
  int32_t nValue;
} NimbraDeviceAddRecord;

/* Head of the password change; the library is told its size together with the
   device fields that follow it in the same block. */
typedef struct NimbraDevicePasswordRecord {
  int32_t nDeviceCount;
  int32_t nReserved;
  const char (*pDevices)[56]; /* null when the count is 0 */
  char szText1[128];
  char szText2[128];
} NimbraDevicePasswordRecord;

/* Sleep state for several devices. */
typedef struct NimbraSleepRegulationRecord {
  int32_t nValue;
  int32_t nDeviceCount;
  const char (*pDevices)[56]; /* null when the count is 0 */
} NimbraSleepRegulationRecord;

/* Confirmation of one sleeping device. */
typedef struct NimbraSleepConfirmationRecord {
  char szText1[128];
  int32_t nValue1;
  int32_t nValue2;
  char szText2[64];
} NimbraSleepConfirmationRecord;

/* Device initialisation. */
typedef struct NimbraDeviceInitRecord {
  char szText1[56];
  char szPad1[4];
  char szText2[64];
  char szText3[64];
  char szText4[64];
  char szText5[320];
  char szText6[30];
  char szText7[250];
  char szText8[128];
} NimbraDeviceInitRecord;

/* Import of a video-intercom device file. */
typedef struct NimbraVideoIntercomImportRecord {
  int32_t nValue;
  char szText2[64];
  int32_t nFileLength;
  const char* pFileContent;
} NimbraVideoIntercomImportRecord;

typedef struct NimbraVideoIntercomImportAnswer {
  char szReserved[64];
  int32_t nValue1;
  int32_t nValue2;
} NimbraVideoIntercomImportAnswer;

/* The device codes of an export: at most 100. */
typedef struct NimbraExportDeviceList {
  NimbraDeviceText codes[100];
} NimbraExportDeviceList;

/* Network settings of one device. */
typedef struct NimbraDeviceNetworkRecord {
  char szText1[56];
  char szPad1[4];
  char szText2[64];
  char szText3[64];
  char szText4[64];
  char szText5[250];
  char szText6[128];
  char szPad2[2];
} NimbraDeviceNetworkRecord;

/* Upgrade of one device from a file. */
typedef struct NimbraDeviceUpgradeRecord {
  char szDeviceCode[56];
  char szFilePath[1024];
} NimbraDeviceUpgradeRecord;

/* Request of one device's full detail. */
typedef struct NimbraDeviceDetailRequest {
  char szDeviceCode[56];
  char szPad1[4];
  char szText2[64];
  int32_t nValue2;
  char szText3[250];
  char szText4[128];
  char szPad2[2];
  int32_t nValue4;
  int32_t nValue5;
  int32_t nValue3;
  char szText5[64];
} NimbraDeviceDetailRequest;

/* Offline reasons of several devices; the answer is a 32-bit count followed
   by entries of NimbraOfflineReasonEntry. */
typedef struct NimbraOfflineReasonRequest {
  int32_t nDeviceCount;
  int32_t nReserved;
  const char (*pDevices)[56]; /* null when the count is 0 */
} NimbraOfflineReasonRequest;

typedef struct NimbraOfflineReasonEntry {
  char szDeviceCode[56];
  char szReason[256];
} NimbraOfflineReasonEntry;

/* Extended communication answer of one device. */
typedef struct NimbraDeviceExtCommunicationAnswer {
  char szText[128];
  int32_t nValue1;
  int32_t nValue2;
} NimbraDeviceExtCommunicationAnswer;

/* Display-screen configuration of one device. */
typedef struct NimbraDisplayScreenSubItem {
  int32_t nValue1;
  char szText1[512];
  char szText2[512];
  int32_t nValue2;
} NimbraDisplayScreenSubItem;

typedef struct NimbraDisplayScreenItem {
  char szText0[64];
  char szText64[64];
  char szText128[64];
  char szReserved[188];
  int32_t nValue380;
  int32_t nValue384;
  int32_t nValue388;
  int32_t nSubCount1;
  NimbraDisplayScreenSubItem* pSubItems1;
  int32_t nValue408;
  int32_t nSubCount2;
  NimbraDisplayScreenSubItem* pSubItems2;
} NimbraDisplayScreenItem;

typedef struct NimbraDisplayScreenConfig {
  char szText0[64];
  char szText64[64];
  char szReserved[188];
  int32_t nValue316;
  int32_t nValue320;
  char szText324[64];
  int32_t nValue388;
  int32_t nValue392;
  int32_t nValue396;
  int32_t nValue400;
  int32_t nScreenCount;
  NimbraDisplayScreenItem* pScreens;
} NimbraDisplayScreenConfig;

/* Discovery of devices on the network. */
typedef struct NimbraDiscoverRequest {
  int32_t nValue1;
  int32_t nValue2;
  int32_t nValue4;
  int32_t nValue3;
  int32_t nValue6;
  int32_t nValue5;
  int32_t nValue8;
  int32_t nReserved;
  char szText1[64];
  char szPad1[4];
  char szText2[64];
  int32_t nValue7;
} NimbraDiscoverRequest;

#ifdef __cplusplus
}
#endif

NIMBRA_SIZE(NimbraDeviceText, 56);

NIMBRA_LAYOUT(NimbraDeviceAddRecord, nDeviceCount, 0);
NIMBRA_LAYOUT(NimbraDeviceAddRecord, pDevices, 8);
NIMBRA_LAYOUT(NimbraDeviceAddRecord, szText2, 16);
NIMBRA_LAYOUT(NimbraDeviceAddRecord, szText1, 80);
NIMBRA_LAYOUT(NimbraDeviceAddRecord, szText3, 208);
NIMBRA_LAYOUT(NimbraDeviceAddRecord, szText4, 458);
NIMBRA_LAYOUT(NimbraDeviceAddRecord, nValue, 588);
NIMBRA_SIZE(NimbraDeviceAddRecord, 592);

NIMBRA_LAYOUT(NimbraDevicePasswordRecord, nDeviceCount, 0);
NIMBRA_LAYOUT(NimbraDevicePasswordRecord, pDevices, 8);
NIMBRA_LAYOUT(NimbraDevicePasswordRecord, szText1, 16);
NIMBRA_LAYOUT(NimbraDevicePasswordRecord, szText2, 144);
NIMBRA_SIZE(NimbraDevicePasswordRecord, 272);

NIMBRA_LAYOUT(NimbraSleepRegulationRecord, nValue, 0);
NIMBRA_LAYOUT(NimbraSleepRegulationRecord, nDeviceCount, 4);
NIMBRA_LAYOUT(NimbraSleepRegulationRecord, pDevices, 8);
NIMBRA_SIZE(NimbraSleepRegulationRecord, 16);

NIMBRA_LAYOUT(NimbraSleepConfirmationRecord, szText1, 0);
NIMBRA_LAYOUT(NimbraSleepConfirmationRecord, nValue1, 128);
NIMBRA_LAYOUT(NimbraSleepConfirmationRecord, nValue2, 132);
NIMBRA_LAYOUT(NimbraSleepConfirmationRecord, szText2, 136);
NIMBRA_SIZE(NimbraSleepConfirmationRecord, 200);

NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText1, 0);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szPad1, 56);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText2, 60);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText3, 124);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText4, 188);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText5, 252);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText6, 572);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText7, 602);
NIMBRA_LAYOUT(NimbraDeviceInitRecord, szText8, 852);
NIMBRA_SIZE(NimbraDeviceInitRecord, 980);

NIMBRA_LAYOUT(NimbraVideoIntercomImportRecord, nValue, 0);
NIMBRA_LAYOUT(NimbraVideoIntercomImportRecord, szText2, 4);
NIMBRA_LAYOUT(NimbraVideoIntercomImportRecord, nFileLength, 68);
NIMBRA_LAYOUT(NimbraVideoIntercomImportRecord, pFileContent, 72);
NIMBRA_SIZE(NimbraVideoIntercomImportRecord, 80);
NIMBRA_LAYOUT(NimbraVideoIntercomImportAnswer, nValue1, 64);
NIMBRA_LAYOUT(NimbraVideoIntercomImportAnswer, nValue2, 68);
NIMBRA_SIZE(NimbraVideoIntercomImportAnswer, 72);

NIMBRA_SIZE(NimbraExportDeviceList, 5600);

NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szText1, 0);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szPad1, 56);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szText2, 60);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szText3, 124);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szText4, 188);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szText5, 252);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szText6, 502);
NIMBRA_LAYOUT(NimbraDeviceNetworkRecord, szPad2, 630);
NIMBRA_SIZE(NimbraDeviceNetworkRecord, 632);

NIMBRA_LAYOUT(NimbraDeviceUpgradeRecord, szDeviceCode, 0);
NIMBRA_LAYOUT(NimbraDeviceUpgradeRecord, szFilePath, 56);
NIMBRA_SIZE(NimbraDeviceUpgradeRecord, 1080);

NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szDeviceCode, 0);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szPad1, 56);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText2, 60);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue2, 124);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText3, 128);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText4, 378);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szPad2, 506);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue4, 508);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue5, 512);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, nValue3, 516);
NIMBRA_LAYOUT(NimbraDeviceDetailRequest, szText5, 520);
NIMBRA_SIZE(NimbraDeviceDetailRequest, 584);

NIMBRA_LAYOUT(NimbraOfflineReasonRequest, nDeviceCount, 0);
NIMBRA_LAYOUT(NimbraOfflineReasonRequest, pDevices, 8);
NIMBRA_LAYOUT(NimbraOfflineReasonEntry, szDeviceCode, 0);
NIMBRA_LAYOUT(NimbraOfflineReasonEntry, szReason, 56);
NIMBRA_SIZE(NimbraOfflineReasonEntry, 312);

NIMBRA_LAYOUT(NimbraDeviceExtCommunicationAnswer, szText, 0);
NIMBRA_LAYOUT(NimbraDeviceExtCommunicationAnswer, nValue1, 128);
NIMBRA_LAYOUT(NimbraDeviceExtCommunicationAnswer, nValue2, 132);
NIMBRA_SIZE(NimbraDeviceExtCommunicationAnswer, 136);

NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, nValue1, 0);
NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, szText1, 4);
NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, szText2, 516);
NIMBRA_LAYOUT(NimbraDisplayScreenSubItem, nValue2, 1028);
NIMBRA_SIZE(NimbraDisplayScreenSubItem, 1032);

NIMBRA_LAYOUT(NimbraDisplayScreenItem, szText0, 0);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, szText64, 64);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, szText128, 128);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue380, 380);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue384, 384);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue388, 388);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nSubCount1, 392);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, pSubItems1, 400);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nValue408, 408);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, nSubCount2, 412);
NIMBRA_LAYOUT(NimbraDisplayScreenItem, pSubItems2, 416);
NIMBRA_SIZE(NimbraDisplayScreenItem, 424);

NIMBRA_LAYOUT(NimbraDisplayScreenConfig, szText0, 0);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, szText64, 64);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue316, 316);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue320, 320);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, szText324, 324);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue388, 388);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue392, 392);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue396, 396);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nValue400, 400);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, nScreenCount, 404);
NIMBRA_LAYOUT(NimbraDisplayScreenConfig, pScreens, 408);
NIMBRA_SIZE(NimbraDisplayScreenConfig, 416);

NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue1, 0);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue2, 4);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue4, 8);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue3, 12);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue6, 16);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue5, 20);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue8, 24);
NIMBRA_LAYOUT(NimbraDiscoverRequest, szText1, 32);
NIMBRA_LAYOUT(NimbraDiscoverRequest, szText2, 100);
NIMBRA_LAYOUT(NimbraDiscoverRequest, nValue7, 164);
NIMBRA_SIZE(NimbraDiscoverRequest, 168);
