#pragma once
// The platform's case records that adding and changing a case send. The fill
// routines attach newly allocated, zero-filled arrays to the record (none for
// an empty list); the release routines give them back and null the pointers,
// so releasing twice is harmless. A failed allocation leaves what was attached
// before it in the record, for the release routine to give back.
#include "Nimbra/NimbraInvestigation.h"
#include "Orvane/InvestigationRecords.h"

namespace Orvane {

void FillCaseAdd(const AddCaseInfo& info, NimbraCaseRecord* pRecord);
// The change lists, then the case at the record's start.
void FillCaseModify(const ModifyCaseInfo& info, NimbraCaseUpdateRecord* pRecord);
void ReleaseCaseRequestBuffers(NimbraCaseRecord* pRecord);
void ReleaseCaseUpdateRequestBuffers(NimbraCaseUpdateRecord* pRecord);

// The length an operation log sends for content of `contentSize` bytes (its
// NUL included); false when that does not fit the platform's 32-bit length.
bool CaseLogContentLength(size_t contentSize, int32_t& length);

// Owns a zero-filled record of either kind and releases its arrays however the
// handler ends.
template <class Record, void (*pfnRelease)(Record*)>
class CCaseRequest {
 public:
  CCaseRequest() : m_record() {}
  ~CCaseRequest() { pfnRelease(&m_record); }
  CCaseRequest(const CCaseRequest&) = delete;
  CCaseRequest& operator=(const CCaseRequest&) = delete;
  Record* Get() { return &m_record; }

 private:
  Record m_record;
};

using CCaseAddRequest = CCaseRequest<NimbraCaseRecord, ReleaseCaseRequestBuffers>;
using CCaseUpdateRequest = CCaseRequest<NimbraCaseUpdateRecord, ReleaseCaseUpdateRequestBuffers>;

}  // namespace Orvane
