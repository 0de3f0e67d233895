#pragma once
// Converters of the platform's device answers: one device's detail, device
// type lists, display-screen configurations and capability
// lists. Same form as the other converters: platform record, caller's output.
#include <vector>

#include "Orvane/IRemoteDevice.h"
#include "Orvane/ValueRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

// One device record of 3144 bytes: the top-level fields are assigned, the
// twenty nested lists appended to.
void ConvertDeviceDetail(CRecord record, DeviceDetailInfo& output);
// Device types, 272-byte elements, each with its items (324 bytes: number at
// 320, text at 68); only when the list has elements.
void ConvertDeviceTypeList(CRecord record, std::vector<DeviceTypeInfo>& output);
// The same with 260-byte items (number at 0, text at 4).
void ConvertDeviceTypeListCompact(CRecord record, std::vector<DeviceTypeInfo>& output);
// One display-screen configuration with its screens and their two sub-lists.
void ConvertDisplayScreenConfig(CRecord record, DisplayScreenConfigInfo& output);
// 580-byte elements: texts at 0 (64), 64 (256), 320 (256), number at 576.
void ConvertTextTripleValueList(CRecord record, std::vector<TextTripleValueInfo>& output);

}  // namespace Orvane
