/*
 * Declares the manager that carries out map requests on the platform, and the delegate that offers
 * it through the IEmapManager interface. Each request method is paired with a Handle method that
 * does the work and notifies the observers, in the order they were added. Query answers are read
 * afterwards with the getters, which share one mutex with the handlers.
 */
#pragma once
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/IEmapManager.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

// Raster maps, the vector map configuration, map pictures and the cameras
// bound to a radar. The three map queries keep their answers in caches for
// the getters; only the radar cameras travel in the notification.
class CEmapManager : public CManagerBase<CEmapManager, IEmapManagerObserver, Common::ObserverOrder::OldestFirst> {
 public:
  // Log name passed to the logging macros by the handlers.
  static constexpr char kLogFile[] = "Logical/Orvane/EmapManager";
  explicit CEmapManager(int nPlatformHandle);

  // A query and its getter form a pair: call the getter once the notification reports success,
  // since before that it returns the earlier content.
  int QueryMapInfo(const std::string& strMapId);
  void GetMapInfo(MapsListInfo& info);
  int QueryMapsListInfo(const std::string& strParentId);
  void GetMapsList(std::vector<MapsListInfo>& maps);
  int AddBitMap(const MapsListInfo& info);
  int DeleteBitMap(const std::string& strMapId);
  int QueryMapConfig(const std::string& strParentId);
  void GetMapConfig(MapMainConfigInfo& config);
  int UpdateBitMap(const MapsListInfo& info, const std::string& strMapId);
  int UpdateMapConfig(const MapMainConfigInfo& config);
  int SetMapStatus(const std::string& strMapId, bool bStatus);
  int SetVectorMapStatus(bool bStatus);
  int DeleteImages(const std::vector<std::string>& vecPictureUrls);
  int GetRadarBindCamera(const std::string& strRadarId, bool bFlag);

  // Server messages the registry routes here.
  void OnPlatformEvent(const void* pData, int nDataLen);  // 366

  // Each handler takes the platform handle first, the arguments of its request method next and the
  // request number last. Changing a request's parameters means changing both, as
  // QueryMapInfo(strMapId) leads to HandleQueryMapInfo(handle, strMapId, nRequestNum).
  int HandleQueryMapsListInfo(int nPlatformHandle, const std::string& strParentId, int nRequestNum);
  int HandleQueryMapInfo(int nPlatformHandle, const std::string& strMapId, int nRequestNum);
  int HandleAddBitMap(int nPlatformHandle, const MapsListInfo& info, int nRequestNum);
  int HandleDeleteBitMap(int nPlatformHandle, const std::string& strMapId, int nRequestNum);
  int HandleQueryMapConfig(int nPlatformHandle, const std::string& strParentId, int nRequestNum);
  int HandleUpdateBitMap(int nPlatformHandle, const MapsListInfo& info, const std::string& strMapId, int nRequestNum);
  int HandleUpdateMapConfig(int nPlatformHandle, const MapMainConfigInfo& config, int nRequestNum);
  int HandleSetMapStatus(int nPlatformHandle, const std::string& strMapId, bool bStatus, int nRequestNum);
  int HandleSetVectorMapStatus(int nPlatformHandle, bool bStatus, int nRequestNum);
  int HandleDeleteImages(int nPlatformHandle, const std::vector<std::string>& vecPictureUrls, int nRequestNum);
  int HandleGetRadarBindCamera(int nPlatformHandle, const std::string& strRadarId, bool bFlag, int nRequestNum);

 private:
  // Used by the handlers except the one for radar cameras, which builds its own record.
  void NotifyMapResult(int nOperation, int nErrorCode, int nRequestNum, const std::string& strQueryKey);

  boost::mutex m_cacheMutex;  // guards the three caches below
  // Written only by a QueryMapInfo whose two platform calls both succeeded.
  MapsListInfo m_currentMap;
  // Shared by all three map queries: the last one to store wins, whatever parent it asked for.
  std::vector<MapsListInfo> m_mapsList;
  // Written only by a QueryMapConfig whose two platform calls both succeeded.
  MapMainConfigInfo m_mapConfig;
};

// Adapts the manager to the interface by plain forwarding and keeps no map state itself, so
// delegates of one manager see the same caches.
class CEmapManagerDelegate : public CDelegateBase<IEmapManager, CEmapManager> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryMapInfo(std::string strMapId) override;
  void GetMapInfo(MapsListInfo& info) override;
  int QueryMapsListInfo(std::string strParentId) override;
  void GetMapsList(std::vector<MapsListInfo>& maps) override;
  int AddBitMap(const MapsListInfo& info) override;
  int DeleteBitMap(std::string strMapId) override;
  int QueryMapConfig(std::string strParentId) override;
  void GetMapConfig(MapMainConfigInfo& config) override;
  int UpdateBitMap(const MapsListInfo& info, std::string strMapId) override;
  int UpdateMapConfig(const MapMainConfigInfo& config) override;
  int SetMapStatus(std::string strMapId, bool bStatus) override;
  int SetVectorMapStatus(bool bStatus) override;
  int DeleteImages(const std::vector<std::string>& vecPictureUrls) override;
  int GetRadarBindCamera(std::string strRadarId, bool bFlag) override;
};

}  // namespace Orvane
