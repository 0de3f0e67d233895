#include "collection/SystemConverters.h"

namespace Orvane {

void ConvertTextValueTextList(CRecord record, std::vector<FirewallIPAllow>& output) {
  AppendRecords(Elements(record, PlainList(132)), output, [](CRecord item, FirewallIPAllow& info) {
    info.id = item.Text(0, 64);
    info.address = item.Text(64, 64);
    info.type = item.Int(128);
  });
}

}  // namespace Orvane
