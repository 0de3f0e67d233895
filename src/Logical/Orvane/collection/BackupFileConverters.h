#pragma once
// Converter of the automatic backup file list (code 4500).
#include <vector>

#include "Orvane/SystemServiceRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// Files of 1560 bytes: value at 0, 64-bit value at 8, double at 16 (bit for
// bit), texts at 24 (256) and 280 (1280).
void ConvertAutoBackupFileList(CRecord record, std::vector<AutoBackUpFileInfo>& output);

}  // namespace Orvane
