#pragma once
// Records of the manager of storage plans and record plans of channels.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Orvane/PlanPageRecords.h"
#include "Orvane/TimeTemplateRecords.h"

namespace Orvane {

// One recording plan. A storage plan belongs to the channel it names; a
// record plan lists its channels beside it and uses this for its settings.
// Type 5 marks a motion-detection plan.
struct RecordPlanInfo {
  std::string channelId;
  int planId = -1;
  std::string text1;
  int planType = 1;
  std::string text2;
  bool enable = false;
  std::string text3;
  int setting1 = -1;
  std::string text4;
  int setting2 = 0;
  std::string text5;
};

// The storage plans of one channel.
struct ChannelRecordPlans {
  std::string channelId;
  std::vector<RecordPlanInfo> plans;
};

// Which record configurations a channel has: each flag is true when the
// platform reports exactly 1 for it.
struct ChannelRecordConfigStatus {
  std::string channelId;
  bool status1 = false;
  bool status2 = false;
  bool status3 = false;
};

// One row of a page of channels with their plans and descriptive texts.
struct ChannelRecordPlanItem {
  std::string channelId;
  std::string text1;
  std::string deviceId;
  std::string text2;
  std::string text3;
  RecordPlanInfo plan;
};

// A record plan over several channels.
struct BatchRecordPlanInfo {
  unsigned int planId = 0xFFFFFFFFu;
  std::vector<std::string> channelIds;
  RecordPlanInfo plan;
};

// A status change for several record plans: only plan.enable is used.
struct BatchRecordPlanIdInfo {
  std::vector<unsigned int> planIds;
  RecordPlanInfo plan;
};

// A copy of one channel's record plan to other channels.
struct CopyToChannelRecordPlanInfo {
  std::string channelId;
  std::vector<std::string> channelIds;
  int setting = 0;
  int flag = 0;  // any value but 0 is sent as 1
};

// Where record plans are kept; the platform fixes the values, which are passed on as they are.
enum RecordPostion : int32_t {};

// The plan a channel gets for newly added devices: three settings and a week
// of periods by day number 1 to 7.
struct DeviceNewRecordInfo {
  std::string channelId;
  std::string extraText;
  std::map<int, int> settings;
  std::map<int, std::vector<TimePeriod>> periods;
};

}  // namespace Orvane
