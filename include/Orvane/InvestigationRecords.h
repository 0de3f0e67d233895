#pragma once
// Records of the investigation manager: its requests, and the answers the
// list collector fills.
#include <cstdint>
#include <string>
#include <vector>

namespace Orvane {

struct IncidentType {
  std::string typeId;
  std::string typeName;
};

struct IncidentLogo {
  int logoId = 0;
  std::string logoPicture;
};

// The platform's answer to changing a case: two lists of identifiers.
struct ModifyIncidentResult {
  std::vector<std::string> firstIds;
  std::vector<std::string> secondIds;
};

// One page of the case list to read.
struct QueryIncidentParam {
  int pageFirst = 0;
  int pageSecond = 0;
  std::string searchText;  // sent as char[512]
  std::string typeText;    // sent as char[64]
  int filter1 = 0;
  int filter2 = 0;
  int filter3 = 0;
};

struct CaseItem {
  int itemNumber = 0;
  std::string itemId;
  std::string itemName;
};

struct CaseAttachment {
  std::string attachmentName;
  std::string attachmentText;
  int attachmentValue1 = 0;
  int attachmentValue2 = 0;
};

// The fields a case opens with, sent when adding and read with its details.
struct CaseFields {
  std::string caseId;
  std::string caseText2;
  std::string caseText3;
  std::string caseText4;
  std::string caseText5;
  int caseValue1 = 0;
  int64_t caseValue2 = 0;
  int64_t caseValue3 = 0;
  std::string caseText6;
  std::string caseText7;
  std::string caseText8;
  bool caseValue4 = false;
};

// A case to add. caseText2, caseText5 and caseValue4 are not sent.
struct AddCaseInfo : CaseFields {
  std::vector<CaseItem> caseList1;
  std::vector<CaseItem> caseList2;
  std::vector<CaseItem> caseList3;
  std::vector<CaseItem> caseList4;
  std::vector<CaseItem> caseList5;
  std::vector<CaseItem> caseList6;
  std::vector<CaseItem> caseList7;
  std::vector<CaseAttachment> caseAttachments;
};

// A change of the case that caseId names, with its eight change lists.
struct ModifyCaseInfo : AddCaseInfo {
  std::vector<std::string> changeList1;
  std::vector<std::string> changeList2;
  std::vector<std::string> changeList3;
  std::vector<std::string> changeList4;
  std::vector<std::string> changeList5;
  std::vector<std::string> changeList6;
  std::vector<std::string> changeList7;
  std::vector<std::string> changeList8;
};

struct IncidentLog {
  std::string logText1;
  std::string logText2;
  std::string logText3;
  std::string logText4;
  int64_t logTime = 0;  // as the platform gives it
  std::string caseId;
  int logKind = 1;
  std::string logContent;  // any bytes, NULs included
};

// Records the platform reports deleted.
struct DeletedRecordInfo {
  int kind = 0;
  std::vector<std::string> ids;
};

// One case of the paged list.
struct IncidentSummary {
  std::string caseId;
  std::string summaryText2;
  std::string summaryText3;
  std::string summaryText4;
  std::string summaryText5;
  int summaryValue1 = 0;
  int64_t summaryValue2 = 0;
  int64_t summaryValue3 = 0;
  bool summaryFlag = false;
};

// What a page of 720-byte entries is collected into: the caller's list and
// the page's total. Nothing is collected while the list pointer is null.
struct IncidentSummaryPage {
  std::vector<IncidentSummary>* summaries = nullptr;
  int totalCount = 0;
};

struct DetailRecord1 {
  std::string detailText1;
  std::string detailText2;
  std::string detailText3;
  int detailValue1 = 0;
  std::string detailText4;
  int detailValue2 = 0;
  int detailValue3 = 2;
  int64_t detailValue4 = 0;
};

struct DetailRecord2 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  std::string detailText5;
  std::string detailText6;
  std::string detailText7;
  std::string detailText8;
  std::string detailText9;
  std::string detailText10;
  std::string detailText11;
  std::string detailText12;
  std::string detailText13;
  std::string detailText14;
  std::vector<std::string> detailTexts1;
  int detailValue2 = 0;
  std::string detailText15;
  std::string detailText16;
  std::string detailText17;
  std::string detailText18;
  std::string detailText19;
};

struct DetailSubRecord {
  std::string subText;
  int subValue1 = 0;
  int subValue2 = 0;
  int subValue3 = 0;
  int subValue4 = 0;
  int subValue5 = 0;
  int subValue6 = 0;
  int subValue7 = 0;
};

struct DetailRecord3 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  int detailValue2 = 0;
  int detailValue3 = 0;
  std::vector<std::string> detailTexts1;
  std::string detailText5;
  std::string detailText6;
  int detailValue4 = 0;
  std::vector<DetailSubRecord> subRecords;
};

struct DetailRecord4 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  std::string detailText5;
  std::vector<std::string> detailTexts1;
  std::string detailText6;
  std::string detailText7;
  int detailValue2 = 0;
  int detailValue3 = 0;
  int detailValue4 = 0;
  int detailValue5 = 0;
  int detailValue6 = 0;
  int detailValue7 = 0;
  int detailValue8 = 0;
  int detailValue9 = 0;
  int detailValue10 = 0;
  int detailValue11 = 0;
  int detailValue12 = 0;
  int detailValue13 = 0;
};

struct DetailRecord5 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  std::string detailText5;
  std::string detailText6;
  std::string detailText7;
  std::vector<std::string> detailTexts1;
  std::string detailText8;
  int detailValue2 = 0;
  int detailValue3 = 0;
  int detailValue4 = 0;
  int detailValue5 = 0;
  std::string detailText9;
  std::string detailText10;
  std::string detailText11;
  std::string detailText12;
  std::string detailText13;
  std::string detailText14;
  std::string detailText15;
  std::vector<std::string> detailTexts2;
  std::vector<std::string> detailTexts3;
};

struct DetailRecord6 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  std::vector<std::string> detailTexts1;
  std::string detailText5;
  std::string detailText6;
  std::string detailText7;
  int detailValue2 = 0;
  bool detailFlag = false;
  int detailValue3 = 1;
  int detailValue4 = 1;
  int detailValue5 = 0;
  int detailValue6 = 0;
  int detailValue7 = 0;
  int detailValue8 = 0;
  std::string detailText8;
  std::string detailText9;
  std::string detailText10;
  std::string detailText11;
  std::string detailText12;
  std::string detailText13;
  std::string detailText14;
  std::string detailText15;
};

struct DetailRecord7 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  std::vector<std::string> detailTexts1;
  std::string detailText5;
  std::string detailText6;
};

struct DetailRecord8 {
  std::string detailText1;
  std::string detailText2;
  int64_t detailValue1 = 0;
  std::string detailText3;
  std::string detailText4;
  std::string detailText5;
  std::string detailText6;
  std::string detailText7;
  std::string detailText8;
  std::string detailText9;
  int detailValue2 = 0;
  int detailValue3 = 0;
  int detailValue4 = 0;
  int detailValue5 = 0;
  int detailValue6 = 0;
};

// One case's details; caseText5 is never filled.
struct IncidentDetail : CaseFields {
  std::vector<DetailRecord1> detailList1;
  std::vector<DetailRecord2> detailList2;
  std::vector<DetailRecord3> detailList3;
  std::vector<DetailRecord4> detailList4;
  std::vector<DetailRecord5> detailList5;
  std::vector<DetailRecord6> detailList6;
  std::vector<DetailRecord7> detailList7;
  std::vector<DetailRecord8> detailList8;
};

}  // namespace Orvane
