#pragma once
// Records that the paged plan queries of the recording, backup and storage
// managers share: the page request and one operation log entry of a plan.
#include <cstdint>
#include <string>

namespace Orvane {

// One page of a plan list: which page, how long, and the texts to filter and
// search by. Each query sends the fields it needs; the others travel with the
// record unused.
struct QueryRecoedPlansByPageParam {
  int pageIndex = 0;
  int pageSize = 0;
  std::string filterText;
  std::string searchText;
  int queryType = 0;
};

// One entry of a plan's operation log, as the server reports it.
struct PlanOperationLog {
  std::string text1;
  std::string text2;
  std::string text3;
  int logCode = -1;
  std::string text4;
  int64_t logValue = 0;
};

}  // namespace Orvane
