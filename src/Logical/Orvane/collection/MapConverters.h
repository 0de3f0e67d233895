#pragma once
// The platform's raster map record (3292 bytes), vector map record (1616
// bytes) and radar camera item (764 bytes), read into the map manager's records.
#include <vector>

#include "Orvane/IEmapManager.h"
#include "collection/RecordReader.h"

namespace Orvane {

constexpr size_t kRasterMapRecordSize = 3292;
constexpr size_t kRadarCameraItemSize = 764;

// Every text empty, the status false.
void ResetRasterMapInfo(MapsListInfo& info);

// Code 9950: raster map records, one MapsListInfo each.
void ConvertRasterMapList(CRecord record, std::vector<MapsListInfo>& output);
// Code 9951: one raster map record; the output is reset first, so nothing of
// an earlier answer survives.
void ConvertRasterMapDetail(CRecord record, MapsListInfo& output);
// Every member of the vector map configuration from the platform's 1616-byte
// record, texts within their fields, status true when nonzero.
void ReadVectorMapRecord(CRecord record, MapMainConfigInfo& config);

// Code 14001: the cameras bound to a radar.
void ConvertRadarCameraList(CRecord record, std::vector<RadarBindCameraInfo>& output);

}  // namespace Orvane
