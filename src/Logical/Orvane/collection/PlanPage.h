#pragma once
// What a paged plan answer collects into: the total the platform reports and
// the converted rows.
#include <cstdint>
#include <vector>

namespace Orvane {

template <class Row>
struct PlanPage {
  int32_t total = 0;
  std::vector<Row> rows;
};

}  // namespace Orvane
