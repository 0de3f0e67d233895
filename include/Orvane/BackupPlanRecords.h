#pragma once
// Records of the manager of backup plans of channels and devices.
#include <string>
#include <vector>

#include "Orvane/PlanPageRecords.h"
#include "Orvane/TimeTemplateRecords.h"

namespace Orvane {

// The plan part that channel and batch backup plans share.
struct BackupPlanInfo {
  std::vector<TimePeriod> periods;
  unsigned int planId = 0xFFFFFFFFu;  // no id yet
  std::string text1;                   // never exchanged with the platform
  int setting1 = 0;
  bool enable = false;
  int setting2 = 0;
  std::string text2;  // never exchanged with the platform
};

// The backup plan of one channel.
struct ChannelBackupPlan {
  std::string channelId;
  BackupPlanInfo plan;
};

// One backup plan over several channels.
struct BatchBackupPlan {
  std::vector<std::string> channelIds;
  BackupPlanInfo plan;
};

// One row of a page of channels with their backup plans.
struct ChannelBackupPlanItem {
  std::string channelId;
  std::string text1;
  std::string deviceId;
  std::string text2;
  std::string text3;
  std::string text4;
  int planId = -1;
  std::string text5;  // not reported
  int setting1 = 0;
  std::string text6;  // not reported
  bool enable = false;
  int setting2 = 0;
  std::vector<TimePeriod> periods;
};

// The file backup plan of one device.
struct FileBackPlanBaseInfo {
  int planId = -1;
  int setting1 = 0;
  int setting2 = 0;
  int setting3 = 0;
  std::vector<TimePeriod> periods;
  std::string deviceId;
  std::string text1;  // filled by the paged query only; never sent
  std::string text2;
  std::string text3;
};

// One file backup plan for several devices: planId, deviceId and the texts of plan are not sent.
struct FileBatchAddBackPlan {
  FileBackPlanBaseInfo plan;
  std::vector<std::string> deviceIds;
};

// One page of file backup plans.
struct SearchFileBackupParam {
  int pageIndex = 0;
  int pageSize = 0;
  std::string filterText;
  std::string searchText;
};

}  // namespace Orvane
