#pragma once
// What the screens see of the manager of raster and vector maps and radar cameras.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

namespace Orvane {

// One raster map.
struct MapsListInfo {
  std::string mapId;
  std::string mapName;
  bool status = false;
  std::string extraText;
  std::string pictureUrl;        // as the host's picture-address check returned it
  std::string secondPictureUrl;  // the same
  std::string shortText1;
  std::string shortText2;
  std::string parentId;
  std::string unusedText;  // never filled or sent
};

// The vector map configuration.
struct MapMainConfigInfo {
  std::string url;
  int value1 = 0;
  int value2 = 0;
  bool status = false;
  std::string shortText1;
  std::string shortText2;
  int value3 = 0;
  int value4 = 0;
  int value5 = 0;
  int value6 = 0;
  int readOnlyValue = 0;  // read, never sent
  std::string name;       // read, never sent
};

// One camera bound to a radar.
struct RadarBindCameraInfo {
  std::string cameraCode;
  std::string cameraName;
  std::string auxCode;
  int auxNumber = -1;
  std::string auxText;
  std::string auxDescription;
};

class IEmapManagerObserver {
 public:
  enum Operation {
    eQueryMapsListInfo = 0,
    eQueryMapInfo = 1,
    eAddBitMap = 2,
    eDeleteBitMap = 3,
    eQueryMapConfig = 4,
    eUpdateBitMap = 6,
    eUpdateMapConfig = 7,
    eSetMapStatus = 8,
    eSetVectorMapStatus = 9,
    eDeleteImages = 10,
    ePlatformEvent = 11,
    eGetRadarBindCamera = 12,
  };

  struct Param {
    int managerId = 0;
    int operation = 0;
    int errorCode = 0;
    std::string queryKey;  // the text argument of the three map queries
    int resultState = 1;
    int requestNumber = 0;
    bool userFlag = true;  // the caller's flag for the radar query
    std::string eventText;
    std::vector<RadarBindCameraInfo> radarCameras;
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IEmapManagerObserver() = default;
};

// Request operations return the request number, or -1 when the manager is not
// ready; the three map queries leave their answers for the getters.
class IEmapManager : public boost::enable_shared_from_this<IEmapManager> {
 public:
  virtual ~IEmapManager() = default;
  virtual int QueryMapInfo(std::string strMapId) = 0;
  virtual void GetMapInfo(MapsListInfo& info) = 0;
  virtual int QueryMapsListInfo(std::string strParentId) = 0;
  virtual void GetMapsList(std::vector<MapsListInfo>& maps) = 0;
  virtual int AddBitMap(const MapsListInfo& info) = 0;
  virtual int DeleteBitMap(std::string strMapId) = 0;
  virtual int QueryMapConfig(std::string strParentId) = 0;
  virtual void GetMapConfig(MapMainConfigInfo& config) = 0;
  virtual int UpdateBitMap(const MapsListInfo& info, std::string strMapId) = 0;
  virtual int UpdateMapConfig(const MapMainConfigInfo& config) = 0;
  virtual int SetMapStatus(std::string strMapId, bool bStatus) = 0;
  virtual int SetVectorMapStatus(bool bStatus) = 0;
  virtual int DeleteImages(const std::vector<std::string>& vecPictureUrls) = 0;
  virtual int GetRadarBindCamera(std::string strRadarId, bool bFlag) = 0;
  virtual bool AddObserver(IEmapManagerObserver* pObserver) = 0;
  virtual bool RemoveObserver(IEmapManagerObserver* pObserver) = 0;
};

}  // namespace Orvane
