#pragma once
// The platform's domain record (2848 bytes), read the one way both the page
// converter and the domain manager's single query need.
#include "Orvane/IDomainManager.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Size of one platform domain record, and the stride of a page's elements.
constexpr size_t kDomainRecordSize = 2848;

// Fills every field of `info` from one platform domain record. The decimal
// text at 448 gives 0 when it holds no number and clamps to 32 bits: it never
// throws.
void ReadDomainRecord(CRecord record, DomainInfo& info);

// Code 9608: paged list of domain records. Needs elements: without an element
// pointer the page is left as it was; otherwise the total is taken and one
// domain per delivered element is appended.
void ConvertDomainPage(CRecord record, DomainPageInfo& output);

}  // namespace Orvane
