#pragma once
/* Investigation cases. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct NimbraPageCaseRequest {
  int32_t nPageFirst;
  int32_t nPageSecond;
  int32_t nFilter3;
  int32_t nFilter2;
  int32_t nFilter1;
  char szTypeText[64];
  char szSearchText[512];
} NimbraPageCaseRequest;

typedef struct NimbraCaseItem {
  int32_t nId;
  char szFirst[64];
  char szSecond[64];
} NimbraCaseItem;

typedef struct NimbraCaseItemList {
  int32_t nCount;
  int32_t nReserved;
  NimbraCaseItem* pItems;
} NimbraCaseItemList;

typedef struct NimbraCaseAttachment {
  char szName[250];
  char szText[1280];
  char reserved[2];
  int32_t nValue2;
  int32_t nValue1;
} NimbraCaseAttachment;

typedef struct NimbraCaseAttachmentList {
  int32_t nCount;
  int32_t nReserved;
  NimbraCaseAttachment* pItems;
} NimbraCaseAttachmentList;

#define NIMBRA_CASE_ITEM_LISTS 7

/* A case to add, and the head of a case update. */
typedef struct NimbraCaseRecord {
  char szCaseId[64];
  char szText3[250];
  char szText4[64];
  int32_t nValue1;
  int64_t llValue2;
  int64_t llValue3;
  char szText6[256];
  char szText7[768];
  char szText8[1280];
  NimbraCaseItemList struItems[NIMBRA_CASE_ITEM_LISTS];
  NimbraCaseAttachmentList struAttachments;
} NimbraCaseRecord;

/* Counted 64-byte texts: case ids to delete, and the change lists of an update. */
typedef struct NimbraCaseTextList {
  int32_t nCount;
  int32_t nReserved;
  const char (*pTexts)[64];
} NimbraCaseTextList;

#define NIMBRA_CASE_CHANGE_LISTS 8

typedef struct NimbraCaseUpdateRecord {
  NimbraCaseRecord struCase;
  NimbraCaseTextList struChanges[NIMBRA_CASE_CHANGE_LISTS];
} NimbraCaseUpdateRecord;

typedef struct NimbraCaseTypeRecord {
  char szTypeId[64];
  char szTypeName[250];
} NimbraCaseTypeRecord;

typedef struct NimbraCaseOperateLogRecord {
  char szCaseId[64];
  int32_t nLogKind;
  int32_t nLength; /* of the content buffer, its NUL included */
  char* pContent;
} NimbraCaseOperateLogRecord;

typedef struct NimbraCaseCountRecord {
  int32_t nValues[3];
} NimbraCaseCountRecord;

/* Push of deleted records: their kind and their ids. */
typedef struct NimbraDeletedRecords {
  int32_t nKind;
  int32_t nCount;
  const char (*pIds)[64];
} NimbraDeletedRecords;

/* The case detail answer (result type 10009) is read by offset only: its
   last list pointer ends at 3920, and its full size is not known. */

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraPageCaseRequest, nPageFirst, 0);
NIMBRA_LAYOUT(NimbraPageCaseRequest, nPageSecond, 4);
NIMBRA_LAYOUT(NimbraPageCaseRequest, nFilter3, 8);
NIMBRA_LAYOUT(NimbraPageCaseRequest, nFilter2, 12);
NIMBRA_LAYOUT(NimbraPageCaseRequest, nFilter1, 16);
NIMBRA_LAYOUT(NimbraPageCaseRequest, szTypeText, 20);
NIMBRA_LAYOUT(NimbraPageCaseRequest, szSearchText, 84);
NIMBRA_SIZE(NimbraPageCaseRequest, 596);
NIMBRA_LAYOUT(NimbraCaseItem, nId, 0);
NIMBRA_LAYOUT(NimbraCaseItem, szFirst, 4);
NIMBRA_LAYOUT(NimbraCaseItem, szSecond, 68);
NIMBRA_SIZE(NimbraCaseItem, 132);
NIMBRA_LAYOUT(NimbraCaseItemList, nCount, 0);
NIMBRA_LAYOUT(NimbraCaseItemList, pItems, 8);
NIMBRA_SIZE(NimbraCaseItemList, 16);
NIMBRA_LAYOUT(NimbraCaseAttachment, szName, 0);
NIMBRA_LAYOUT(NimbraCaseAttachment, szText, 250);
NIMBRA_LAYOUT(NimbraCaseAttachment, nValue2, 1532);
NIMBRA_LAYOUT(NimbraCaseAttachment, nValue1, 1536);
NIMBRA_SIZE(NimbraCaseAttachment, 1540);
NIMBRA_LAYOUT(NimbraCaseAttachmentList, nCount, 0);
NIMBRA_LAYOUT(NimbraCaseAttachmentList, pItems, 8);
NIMBRA_SIZE(NimbraCaseAttachmentList, 16);
NIMBRA_LAYOUT(NimbraCaseRecord, szCaseId, 0);
NIMBRA_LAYOUT(NimbraCaseRecord, szText3, 64);
NIMBRA_LAYOUT(NimbraCaseRecord, szText4, 314);
NIMBRA_LAYOUT(NimbraCaseRecord, nValue1, 380);
NIMBRA_LAYOUT(NimbraCaseRecord, llValue2, 384);
NIMBRA_LAYOUT(NimbraCaseRecord, llValue3, 392);
NIMBRA_LAYOUT(NimbraCaseRecord, szText6, 400);
NIMBRA_LAYOUT(NimbraCaseRecord, szText7, 656);
NIMBRA_LAYOUT(NimbraCaseRecord, szText8, 1424);
NIMBRA_LAYOUT(NimbraCaseRecord, struItems, 2704);
NIMBRA_LAYOUT(NimbraCaseRecord, struAttachments, 2816);
NIMBRA_SIZE(NimbraCaseRecord, 2832);
NIMBRA_LAYOUT(NimbraCaseTextList, nCount, 0);
NIMBRA_LAYOUT(NimbraCaseTextList, pTexts, 8);
NIMBRA_SIZE(NimbraCaseTextList, 16);
NIMBRA_LAYOUT(NimbraCaseUpdateRecord, struCase, 0);
NIMBRA_LAYOUT(NimbraCaseUpdateRecord, struChanges, 2832);
NIMBRA_SIZE(NimbraCaseUpdateRecord, 2960);
NIMBRA_LAYOUT(NimbraCaseTypeRecord, szTypeId, 0);
NIMBRA_LAYOUT(NimbraCaseTypeRecord, szTypeName, 64);
NIMBRA_SIZE(NimbraCaseTypeRecord, 314);
NIMBRA_LAYOUT(NimbraCaseOperateLogRecord, szCaseId, 0);
NIMBRA_LAYOUT(NimbraCaseOperateLogRecord, nLogKind, 64);
NIMBRA_LAYOUT(NimbraCaseOperateLogRecord, nLength, 68);
NIMBRA_LAYOUT(NimbraCaseOperateLogRecord, pContent, 72);
NIMBRA_SIZE(NimbraCaseOperateLogRecord, 80);
NIMBRA_SIZE(NimbraCaseCountRecord, 12);
NIMBRA_LAYOUT(NimbraDeletedRecords, nKind, 0);
NIMBRA_LAYOUT(NimbraDeletedRecords, nCount, 4);
NIMBRA_LAYOUT(NimbraDeletedRecords, pIds, 8);
NIMBRA_SIZE(NimbraDeletedRecords, 16);
