// The raster map and radar camera answers as the collector reaches them.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MapRecordBlobs.h"
#include "Orvane/IEmapManager.h"
#include "collection/Collect.h"
#include "collection/MapConverters.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Blob;
using NimbraStub::PlainList;
using Orvane::MapsListInfo;
using Orvane::RadarBindCameraInfo;

// Every field of the full record, read within its width; the identifier takes
// the four bytes after its 64 (read 68 wide); both pictures pass the host's check.
void ExpectFullRecord(const MapsListInfo& map) {
  EXPECT_EQ(map.mapId, FullField('i', 64) + "uuuu");
  EXPECT_EQ(map.mapName, FullField('n', 256));
  EXPECT_TRUE(map.status);  // 2 is nonzero
  EXPECT_EQ(map.extraText, FullField('e', 256));
  EXPECT_EQ(map.pictureUrl, "checked:" + FullField('a', 1280));
  EXPECT_EQ(map.secondPictureUrl, "checked:" + FullField('b', 1280));
  EXPECT_EQ(map.shortText1, FullField('s', 24));
  EXPECT_EQ(map.shortText2, FullField('t', 24));
  EXPECT_EQ(map.parentId, FullField('p', 96));
  EXPECT_EQ(map.unusedText, "");
}

TEST(RasterMapConvertersTest, ListAppendsOneMapPerRecordWithEveryFieldWithinItsWidth) {
  std::vector<MapsListInfo> maps(1);
  maps[0].mapId = "earlier";
  Collect(9950, PlainList({RasterMapRecord(), ShortRasterMapRecord("m2", "second")}, 3292), maps);
  ASSERT_EQ(maps.size(), 3u);
  EXPECT_EQ(maps[0].mapId, "earlier");
  ExpectFullRecord(maps[1]);
  EXPECT_EQ(maps[2].mapId, "m2");
  EXPECT_EQ(maps[2].mapName, "second");
  EXPECT_EQ(maps[2].pictureUrl, "checked:");
  EXPECT_EQ(maps[2].parentId, "");
}

TEST(RasterMapConvertersTest, AnIdentifierOf64BytesWithNoNulEndsAtTheName) {
  Blob record(3292);
  record.Text(0, 64, FullField('i', 64)).Text(68, 256, "name");
  MapsListInfo map;
  Collect(9951, record, map);
  EXPECT_EQ(map.mapId, FullField('i', 64));
  EXPECT_EQ(map.mapName, "name");
}

TEST(RasterMapConvertersTest, DetailKeepsNothingOfAnEarlierAnswer) {
  MapsListInfo map;
  Collect(9951, RasterMapRecord(), map);
  map.unusedText = "set by a screen";
  Collect(9951, ShortRasterMapRecord("m2", "second"), map);
  EXPECT_EQ(map.mapId, "m2");
  EXPECT_EQ(map.mapName, "second");
  EXPECT_TRUE(map.status);
  EXPECT_EQ(map.extraText, "");
  EXPECT_EQ(map.pictureUrl, "checked:");
  EXPECT_EQ(map.secondPictureUrl, "checked:");
  EXPECT_EQ(map.shortText1, "");
  EXPECT_EQ(map.shortText2, "");
  EXPECT_EQ(map.parentId, "");
  EXPECT_EQ(map.unusedText, "");

  Orvane::ResetRasterMapInfo(map);
  EXPECT_EQ(map.mapId, "");
  EXPECT_FALSE(map.status);
}

TEST(RadarCameraConverterTest, AppendsEveryCameraWithItsTextsWithinTheirFields) {
  std::vector<RadarBindCameraInfo> cameras;
  Collect(14001, PlainList({RadarCameraItem('c', 5), RadarCameraItem('d', -7)}, 764), cameras);
  ASSERT_EQ(cameras.size(), 2u);
  EXPECT_EQ(cameras[0].cameraCode, FullField('c', 56));
  EXPECT_EQ(cameras[0].cameraName, FullField('N', 256));
  EXPECT_EQ(cameras[0].auxCode, FullField('A', 64));
  EXPECT_EQ(cameras[0].auxNumber, 5);
  EXPECT_EQ(cameras[0].auxText, FullField('T', 128));
  EXPECT_EQ(cameras[0].auxDescription, FullField('D', 256));
  EXPECT_EQ(cameras[1].cameraCode, FullField('d', 56));
  EXPECT_EQ(cameras[1].auxNumber, -7);
  EXPECT_EQ(RadarBindCameraInfo().auxNumber, -1);
}

TEST(MapListConvertersTest, HostileCountsConvertNothing) {
  for (unsigned int code : {9950u, 14001u}) {
    const size_t stride = code == 9950 ? 3292 : 764;
    const std::vector<Blob> one = {Blob(stride)};
    for (const Blob& record : {OrvaneTest::ListWithCount(0, one, stride), OrvaneTest::ListWithCount(-1, one, stride),
                               OrvaneTest::ListWithCount(INT_MIN, one, stride),
                               OrvaneTest::ListWithCount(INT_MAX, {}, stride)}) {
      std::vector<MapsListInfo> maps;
      std::vector<RadarBindCameraInfo> cameras;
      if (code == 9950) {
        Collect(code, record, maps);
      } else {
        Collect(code, record, cameras);
      }
      EXPECT_TRUE(maps.empty()) << code;
      EXPECT_TRUE(cameras.empty()) << code;
    }
  }
}

}  // namespace
}  // namespace OrvaneTest
