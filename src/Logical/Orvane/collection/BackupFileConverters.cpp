#include "collection/BackupFileConverters.h"

namespace Orvane {

void ConvertAutoBackupFileList(CRecord record, std::vector<AutoBackUpFileInfo>& output) {
  AppendRecords(Elements(record, PlainList(1560)), output, [](CRecord item, AutoBackUpFileInfo& file) {
    file.number1 = item.Int(0);
    file.number2 = item.Long(8);
    file.number3 = item.Value<double>(16);
    file.text1 = item.Text(24, 256);
    file.text2 = item.Text(280, 1280);
  });
}

}  // namespace Orvane
