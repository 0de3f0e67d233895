#pragma once
/* System settings of the server: mail, channel binding relations, message
   storage, the outside database, FTP and LDAP. Field names are positional
   where the program only passes the value through. Gaps the layouts leave are
   explicit padding members, zero-filled with the record. */
#include "Nimbra/NimbraTypes.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Mail settings as the server returns them. */
typedef struct NimbraMailConfigRecord {
  uint8_t bEnabled;
  uint8_t abyPad1[3];
  char szText1[64];
  int32_t nNumber1;
  int32_t nNumber2;
  char szText2[320];
  char szText3[320];
} NimbraMailConfigRecord;

/* Mail settings to save. */
typedef struct NimbraMailSaveRecord {
  uint8_t bEnabled;
  char szPassword[128];
  uint8_t abyPad129[3];
  char szText1[64];
  int32_t nNumber1;
  int32_t nNumber2;
  char szText2[320];
  char szText3[320];
} NimbraMailSaveRecord;

/* Mail settings to test: no enabled flag. */
typedef struct NimbraMailTestRecord {
  char szPassword[128];
  char szText1[64];
  int32_t nNumber1;
  int32_t nNumber2;
  char szText2[320];
  char szText3[320];
} NimbraMailTestRecord;

/* One attachment of a mail: the bytes behind pData, nLength of them (none: 0 and null). */
typedef struct NimbraMailAttachment {
  char szName[256];
  int32_t nLength;
  int32_t nReserved;
  const void* pData;
} NimbraMailAttachment;

/* A mail to send. */
typedef struct NimbraMailRecord {
  int32_t nRecipientCount;
  int32_t nReserved;
  const char (*pRecipients)[320];
  char szFirstText[3001];
  char szSecondText[3001];
  uint8_t abyPad6018[2];
  int32_t nAttachmentCount;
  const NimbraMailAttachment* pAttachments;
} NimbraMailRecord;

/* Page filter of the channel binding relations. */
typedef struct NimbraChannelRelationFilter {
  int32_t nNumber1;
  int32_t nNumber2;
  char szText1[64];
  char szText2[128];
  int32_t nNumber3;
} NimbraChannelRelationFilter;

/* Binding status of channels: the count twice, then the channel ids. */
typedef struct NimbraChannelStatusRequest {
  int32_t nCount;
  int32_t nCountAgain;
  const char (*pChannelIds)[64];
} NimbraChannelStatusRequest;

/* One channel and the ids bound to it. */
typedef struct NimbraChannelBindingEntry {
  char szChannelId[64];
  int32_t nBoundCount;
  int32_t nReserved;
  const char (*pBoundIds)[64];
} NimbraChannelBindingEntry;

/* Bindings to set, one entry per channel. */
typedef struct NimbraChannelBindingUpdate {
  int32_t nCount;
  int32_t nZero;
  const NimbraChannelBindingEntry* pEntries;
} NimbraChannelBindingUpdate;

/* Channels whose bindings are deleted. */
typedef struct NimbraChannelBindingDeletion {
  int32_t nCount;
  int32_t nZero;
  const char (*pChannelIds)[64];
} NimbraChannelBindingDeletion;

/* Message storage settings: 21 values. */
typedef struct NimbraMessageStorageRecord {
  int32_t anValues[21];
} NimbraMessageStorageRecord;

/* Outside database settings, read and saved alike. */
typedef struct NimbraOutsideDataBaseRecord {
  uint8_t bEnabled;
  uint8_t abyPad1[3];
  int32_t nNumber1;
  int32_t nNumber2;
  char szText1[64];
  char szText2[250];
  char szPassword[128];
  uint8_t abyPad454[2];
} NimbraOutsideDataBaseRecord;

/* FTP settings to save. */
typedef struct NimbraFtpRecord {
  char szText1[64];
  char szText2[64];
  char szText3[250];
  char szText4[128];
} NimbraFtpRecord;

/* LDAP settings as the server returns them (no password). */
typedef struct NimbraLdapConfigRecord {
  uint8_t bEnabled;
  char szText1[128];
  uint8_t abyPad129[3];
  uint8_t bFlag1;
  char szText2[51];
  int32_t nNumber1;
  char szText3[250];
  uint8_t bFlag2;
  char szText4[15];
  uint8_t abyPad454[2];
} NimbraLdapConfigRecord;

/* LDAP settings to save. */
typedef struct NimbraLdapSaveRecord {
  uint8_t bEnabled;
  char szPassword[128];
  char szText1[128];
  uint8_t abyPad257[3];
  uint8_t bFlag1;
  char szText2[51];
  int32_t nNumber1;
  char szText3[250];
  uint8_t bFlag2;
  char szText4[15];
  uint8_t abyPad582[2];
} NimbraLdapSaveRecord;

/* LDAP settings to test: no enabled flag, flag2 or text4. */
typedef struct NimbraLdapTestRecord {
  char szPassword[128];
  char szText1[128];
  uint8_t bFlag1;
  char szText2[51];
  int32_t nNumber1;
  char szText3[250];
  uint8_t abyTail562[18];
} NimbraLdapTestRecord;

/* The DN request; its answer is a char[128] the library fills. */
typedef struct NimbraLdapDNRequest {
  char szPassword[128];
  uint8_t bFlag1;
  char szText2[51];
  int32_t nNumber1;
  char szText3[250];
  uint8_t abyTail434[18];
} NimbraLdapDNRequest;

#ifdef __cplusplus
}
#endif

NIMBRA_LAYOUT(NimbraMailConfigRecord, bEnabled, 0);
NIMBRA_LAYOUT(NimbraMailConfigRecord, abyPad1, 1);
NIMBRA_LAYOUT(NimbraMailConfigRecord, szText1, 4);
NIMBRA_LAYOUT(NimbraMailConfigRecord, nNumber1, 68);
NIMBRA_LAYOUT(NimbraMailConfigRecord, nNumber2, 72);
NIMBRA_LAYOUT(NimbraMailConfigRecord, szText2, 76);
NIMBRA_LAYOUT(NimbraMailConfigRecord, szText3, 396);
NIMBRA_SIZE(NimbraMailConfigRecord, 716);

NIMBRA_LAYOUT(NimbraMailSaveRecord, bEnabled, 0);
NIMBRA_LAYOUT(NimbraMailSaveRecord, szPassword, 1);
NIMBRA_LAYOUT(NimbraMailSaveRecord, abyPad129, 129);
NIMBRA_LAYOUT(NimbraMailSaveRecord, szText1, 132);
NIMBRA_LAYOUT(NimbraMailSaveRecord, nNumber1, 196);
NIMBRA_LAYOUT(NimbraMailSaveRecord, nNumber2, 200);
NIMBRA_LAYOUT(NimbraMailSaveRecord, szText2, 204);
NIMBRA_LAYOUT(NimbraMailSaveRecord, szText3, 524);
NIMBRA_SIZE(NimbraMailSaveRecord, 844);

NIMBRA_LAYOUT(NimbraMailTestRecord, szPassword, 0);
NIMBRA_LAYOUT(NimbraMailTestRecord, szText1, 128);
NIMBRA_LAYOUT(NimbraMailTestRecord, nNumber1, 192);
NIMBRA_LAYOUT(NimbraMailTestRecord, nNumber2, 196);
NIMBRA_LAYOUT(NimbraMailTestRecord, szText2, 200);
NIMBRA_LAYOUT(NimbraMailTestRecord, szText3, 520);
NIMBRA_SIZE(NimbraMailTestRecord, 840);

NIMBRA_LAYOUT(NimbraMailAttachment, szName, 0);
NIMBRA_LAYOUT(NimbraMailAttachment, nLength, 256);
NIMBRA_LAYOUT(NimbraMailAttachment, pData, 264);
NIMBRA_SIZE(NimbraMailAttachment, 272);

NIMBRA_LAYOUT(NimbraMailRecord, nRecipientCount, 0);
NIMBRA_LAYOUT(NimbraMailRecord, pRecipients, 8);
NIMBRA_LAYOUT(NimbraMailRecord, szFirstText, 16);
NIMBRA_LAYOUT(NimbraMailRecord, szSecondText, 3017);
NIMBRA_LAYOUT(NimbraMailRecord, abyPad6018, 6018);
NIMBRA_LAYOUT(NimbraMailRecord, nAttachmentCount, 6020);
NIMBRA_LAYOUT(NimbraMailRecord, pAttachments, 6024);
NIMBRA_SIZE(NimbraMailRecord, 6032);

NIMBRA_LAYOUT(NimbraChannelRelationFilter, nNumber1, 0);
NIMBRA_LAYOUT(NimbraChannelRelationFilter, nNumber2, 4);
NIMBRA_LAYOUT(NimbraChannelRelationFilter, szText1, 8);
NIMBRA_LAYOUT(NimbraChannelRelationFilter, szText2, 72);
NIMBRA_LAYOUT(NimbraChannelRelationFilter, nNumber3, 200);
NIMBRA_SIZE(NimbraChannelRelationFilter, 204);

NIMBRA_LAYOUT(NimbraChannelStatusRequest, nCount, 0);
NIMBRA_LAYOUT(NimbraChannelStatusRequest, nCountAgain, 4);
NIMBRA_LAYOUT(NimbraChannelStatusRequest, pChannelIds, 8);
NIMBRA_SIZE(NimbraChannelStatusRequest, 16);

NIMBRA_LAYOUT(NimbraChannelBindingEntry, szChannelId, 0);
NIMBRA_LAYOUT(NimbraChannelBindingEntry, nBoundCount, 64);
NIMBRA_LAYOUT(NimbraChannelBindingEntry, pBoundIds, 72);
NIMBRA_SIZE(NimbraChannelBindingEntry, 80);

NIMBRA_LAYOUT(NimbraChannelBindingUpdate, nCount, 0);
NIMBRA_LAYOUT(NimbraChannelBindingUpdate, nZero, 4);
NIMBRA_LAYOUT(NimbraChannelBindingUpdate, pEntries, 8);
NIMBRA_SIZE(NimbraChannelBindingUpdate, 16);

NIMBRA_LAYOUT(NimbraChannelBindingDeletion, nCount, 0);
NIMBRA_LAYOUT(NimbraChannelBindingDeletion, nZero, 4);
NIMBRA_LAYOUT(NimbraChannelBindingDeletion, pChannelIds, 8);
NIMBRA_SIZE(NimbraChannelBindingDeletion, 16);

NIMBRA_LAYOUT(NimbraMessageStorageRecord, anValues, 0);
NIMBRA_SIZE(NimbraMessageStorageRecord, 84);

NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, bEnabled, 0);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, abyPad1, 1);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, nNumber1, 4);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, nNumber2, 8);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, szText1, 12);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, szText2, 76);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, szPassword, 326);
NIMBRA_LAYOUT(NimbraOutsideDataBaseRecord, abyPad454, 454);
NIMBRA_SIZE(NimbraOutsideDataBaseRecord, 456);

NIMBRA_LAYOUT(NimbraFtpRecord, szText1, 0);
NIMBRA_LAYOUT(NimbraFtpRecord, szText2, 64);
NIMBRA_LAYOUT(NimbraFtpRecord, szText3, 128);
NIMBRA_LAYOUT(NimbraFtpRecord, szText4, 378);
NIMBRA_SIZE(NimbraFtpRecord, 506);

NIMBRA_LAYOUT(NimbraLdapConfigRecord, bEnabled, 0);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, szText1, 1);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, abyPad129, 129);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, bFlag1, 132);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, szText2, 133);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, nNumber1, 184);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, szText3, 188);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, bFlag2, 438);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, szText4, 439);
NIMBRA_LAYOUT(NimbraLdapConfigRecord, abyPad454, 454);
NIMBRA_SIZE(NimbraLdapConfigRecord, 456);

NIMBRA_LAYOUT(NimbraLdapSaveRecord, bEnabled, 0);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, szPassword, 1);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, szText1, 129);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, abyPad257, 257);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, bFlag1, 260);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, szText2, 261);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, nNumber1, 312);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, szText3, 316);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, bFlag2, 566);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, szText4, 567);
NIMBRA_LAYOUT(NimbraLdapSaveRecord, abyPad582, 582);
NIMBRA_SIZE(NimbraLdapSaveRecord, 584);

NIMBRA_LAYOUT(NimbraLdapTestRecord, szPassword, 0);
NIMBRA_LAYOUT(NimbraLdapTestRecord, szText1, 128);
NIMBRA_LAYOUT(NimbraLdapTestRecord, bFlag1, 256);
NIMBRA_LAYOUT(NimbraLdapTestRecord, szText2, 257);
NIMBRA_LAYOUT(NimbraLdapTestRecord, nNumber1, 308);
NIMBRA_LAYOUT(NimbraLdapTestRecord, szText3, 312);
NIMBRA_LAYOUT(NimbraLdapTestRecord, abyTail562, 562);
NIMBRA_SIZE(NimbraLdapTestRecord, 580);

NIMBRA_LAYOUT(NimbraLdapDNRequest, szPassword, 0);
NIMBRA_LAYOUT(NimbraLdapDNRequest, bFlag1, 128);
NIMBRA_LAYOUT(NimbraLdapDNRequest, szText2, 129);
NIMBRA_LAYOUT(NimbraLdapDNRequest, nNumber1, 180);
NIMBRA_LAYOUT(NimbraLdapDNRequest, szText3, 184);
NIMBRA_LAYOUT(NimbraLdapDNRequest, abyTail434, 434);
NIMBRA_SIZE(NimbraLdapDNRequest, 452);
