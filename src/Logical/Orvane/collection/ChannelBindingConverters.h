#pragma once
// The platform's channel binding relation record (1288 bytes, with its
// 708-byte items), read one way for both answers that carry it.
#include "Orvane/SystemSettingsRecords.h"
#include "collection/RecordReader.h"

namespace Orvane {

constexpr size_t kChannelRelationRecordSize = 1288;
constexpr size_t kChannelBindingItemSize = 708;

// Code 117: one channel's relation record. The count becomes 1 and one
// relation is appended with its channel id and items only.
void ConvertVideoRelationDetail(CRecord record, ChannelBindingRelationPage& output);
// Code 118: a page of relation records. The count becomes the platform's
// total and every relation is appended whole.
void ConvertDevicePage(CRecord record, ChannelBindingRelationPage& output);

}  // namespace Orvane
