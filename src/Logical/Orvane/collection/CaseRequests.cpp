#include "collection/CaseRequests.h"

#include <cstdint>
#include <string>
#include <vector>

#include "frame/FixedTextArray.h"

namespace Orvane {
namespace {

// What an item list sends of each item.
enum ItemFields { kIdOnly, kIdAndName, kAll };

void FillItems(const std::vector<CaseItem>& items, ItemFields fields, NimbraCaseItemList& list) {
  if (items.empty()) return;
  list.pItems = new NimbraCaseItem[items.size()]();
  list.nCount = static_cast<int32_t>(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    NimbraCaseItem& item = list.pItems[i];
    if (fields == kAll) item.nId = items[i].itemNumber;
    PutFixedText(item.szFirst, items[i].itemId);
    if (fields != kIdOnly) PutFixedText(item.szSecond, items[i].itemName);
  }
}

void FillAttachments(const std::vector<CaseAttachment>& attachments, NimbraCaseAttachmentList& list) {
  if (attachments.empty()) return;
  list.pItems = new NimbraCaseAttachment[attachments.size()]();
  list.nCount = static_cast<int32_t>(attachments.size());
  for (size_t i = 0; i < attachments.size(); ++i) {
    NimbraCaseAttachment& item = list.pItems[i];
    PutFixedText(item.szName, attachments[i].attachmentName);
    PutFixedText(item.szText, attachments[i].attachmentText);
    item.nValue1 = attachments[i].attachmentValue1;
    item.nValue2 = attachments[i].attachmentValue2;
  }
}

void FillTexts(const std::vector<std::string>& texts, NimbraCaseTextList& list) {
  if (texts.empty()) return;
  char(*fields)[64] = new char[texts.size()][64]();
  list.pTexts = fields;
  list.nCount = static_cast<int32_t>(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) PutFixedText(fields[i], texts[i]);
}

template <class List>
void ReleaseList(List& list) {
  delete[] list.pItems;
  list.pItems = nullptr;
  list.nCount = 0;
}

void ReleaseTexts(NimbraCaseTextList& list) {
  delete[] list.pTexts;
  list.pTexts = nullptr;
  list.nCount = 0;
}

}  // namespace

void FillCaseAdd(const AddCaseInfo& info, NimbraCaseRecord* pRecord) {
  if (!pRecord) return;
  NimbraCaseRecord& r = *pRecord;
  PutFixedText(r.szCaseId, info.caseId);
  PutFixedText(r.szText3, info.caseText3);
  PutFixedText(r.szText4, info.caseText4);
  r.nValue1 = info.caseValue1;
  r.llValue2 = info.caseValue2;
  r.llValue3 = info.caseValue3;
  PutFixedText(r.szText6, info.caseText6);
  PutFixedText(r.szText7, info.caseText7);
  PutFixedText(r.szText8, info.caseText8);
  FillItems(info.caseList4, kIdOnly, r.struItems[3]);
  FillItems(info.caseList3, kIdAndName, r.struItems[2]);
  FillItems(info.caseList5, kAll, r.struItems[4]);
  FillItems(info.caseList2, kIdAndName, r.struItems[1]);
  FillItems(info.caseList1, kIdOnly, r.struItems[0]);
  FillItems(info.caseList6, kIdOnly, r.struItems[5]);
  FillItems(info.caseList7, kIdOnly, r.struItems[6]);
  FillAttachments(info.caseAttachments, r.struAttachments);
}

void FillCaseModify(const ModifyCaseInfo& info, NimbraCaseUpdateRecord* pRecord) {
  if (!pRecord) return;
  NimbraCaseTextList* changes = pRecord->struChanges;
  FillTexts(info.changeList4, changes[3]);
  FillTexts(info.changeList5, changes[4]);
  FillTexts(info.changeList2, changes[1]);
  FillTexts(info.changeList1, changes[0]);
  FillTexts(info.changeList3, changes[2]);
  FillTexts(info.changeList6, changes[5]);
  // The platform keeps the last two lists the other way round.
  FillTexts(info.changeList8, changes[6]);
  FillTexts(info.changeList7, changes[7]);
  FillCaseAdd(info, &pRecord->struCase);
}

void ReleaseCaseRequestBuffers(NimbraCaseRecord* pRecord) {
  if (!pRecord) return;
  for (NimbraCaseItemList& list : pRecord->struItems) ReleaseList(list);
  ReleaseList(pRecord->struAttachments);
}

void ReleaseCaseUpdateRequestBuffers(NimbraCaseUpdateRecord* pRecord) {
  if (!pRecord) return;
  for (NimbraCaseTextList& list : pRecord->struChanges) ReleaseTexts(list);
  ReleaseCaseRequestBuffers(&pRecord->struCase);
}

bool CaseLogContentLength(size_t contentSize, int32_t& length) {
  if (contentSize >= static_cast<size_t>(INT32_MAX)) return false;
  length = static_cast<int32_t>(contentSize + 1);
  return true;
}

}  // namespace Orvane
