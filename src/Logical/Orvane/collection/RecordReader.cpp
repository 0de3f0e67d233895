#include "collection/RecordReader.h"

#include "tovi/DStr.h"

namespace Orvane {

int CRecord::Decimal(size_t offset, size_t width) const {
  // The field may be full to its width with no NUL: parse a bounded copy.
  return tovi::DStr::atoi(Text(offset, width));
}

void AppendTexts(const CElements& elements, size_t width, std::vector<std::string>& output) {
  for (CRecord element : elements) output.push_back(element.Text(0, width));
}

}  // namespace Orvane
