/*
 * Turns the platform's map answers into the map manager's records by copying fields from fixed
 * offsets. The raster list and the single raster map share one field reader, so a layout change
 * made there reaches both; the list appends to what the caller holds, while the single map
 * replaces it. The vector map reader overwrites a configuration in place, and the radar cameras
 * are appended like the raster list.
 */
#include "collection/MapConverters.h"

#include <string>

#include "Common/DataServices.h"
#include "Common/Task.h"

namespace Orvane {
namespace {

// The result is what the global URL checker returns for the 1280-byte field, not the raw text; the
// vector map's url is copied unchecked.
std::string CheckedPictureUrl(CRecord record, size_t offset) {
  return Common::CSingleton<Common::CUrlNetCheckGlobal>::GetInstance()->GetValidPicUrl(record.Text(offset, 1280),
                                                                                        false);
}

// The identifier is read 68 wide: the four bytes after its 64 belong to it in
// the list answers, though the map record leaves them unused.
void ReadRasterMapRecord(CRecord record, MapsListInfo& info) {
  record.TextInto(0, 68, info.mapId);
  record.TextInto(68, 256, info.mapName);
  info.status = record.Int(324) != 0;
  // Last field of the record: 3036 + 256 = 3292, the list stride.
  record.TextInto(3036, 256, info.extraText);
  info.pictureUrl = CheckedPictureUrl(record, 428);
  info.secondPictureUrl = CheckedPictureUrl(record, 1708);
  record.TextInto(2988, 24, info.shortText1);
  record.TextInto(3012, 24, info.shortText2);
  record.TextInto(332, 96, info.parentId);
}

}  // namespace

void ResetRasterMapInfo(MapsListInfo& info) { info = MapsListInfo(); }

void ConvertRasterMapList(CRecord record, std::vector<MapsListInfo>& output) {
  AppendRecords(Elements(record, PlainList(kRasterMapRecordSize)), output, ReadRasterMapRecord);
}

void ConvertRasterMapDetail(CRecord record, MapsListInfo& output) {
  ResetRasterMapInfo(output);
  ReadRasterMapRecord(record, output);
}

// There is no null check here, so the caller must pass a real record.
void ReadVectorMapRecord(CRecord record, MapMainConfigInfo& config) {
  record.TextInto(0, 256, config.name);
  config.readOnlyValue = record.Int(256);
  record.TextInto(260, 1280, config.url);
  config.value1 = record.Int(1540);
  config.value2 = record.Int(1544);
  config.status = record.Int(1548) != 0;
  record.TextInto(1552, 24, config.shortText1);
  record.TextInto(1576, 24, config.shortText2);
  config.value3 = record.Int(1600);
  config.value4 = record.Int(1604);
  config.value5 = record.Int(1608);
  config.value6 = record.Int(1612);
}

void ConvertRadarCameraList(CRecord record, std::vector<RadarBindCameraInfo>& output) {
  AppendRecords(Elements(record, PlainList(kRadarCameraItemSize)), output,
                [](CRecord item, RadarBindCameraInfo& camera) {
                  item.TextInto(0, 56, camera.cameraCode);
                  item.TextInto(56, 256, camera.cameraName);
                  item.TextInto(312, 64, camera.auxCode);
                  camera.auxNumber = item.Int(376);
                  item.TextInto(380, 128, camera.auxText);
                  item.TextInto(508, 256, camera.auxDescription);
                });
}

}  // namespace Orvane
