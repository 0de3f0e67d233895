/*
 * Turns each map request into one or two Nimbra platform calls and reports the outcome to the
 * observers through the user-interface loop. A public request method passes its arguments to
 * Request along with the member pointer of a handler; the handler prepares the platform arguments,
 * makes the call, logs the result and posts a notification with the request number. The map
 * queries store a successful answer under m_cacheMutex before they notify, so an observer that
 * then calls a getter finds that answer or a newer one. Requests that change something on the
 * platform leave the caches as they were.
 */
#include "map/EmapManager.h"

#include <cstring>
#include <utility>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/MapConverters.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

// Size of the zeroed arrays in which the handlers pass a map id to calls that take a bare id
// instead of a record.
const int kMapIdWidth = 64;

using Op = IEmapManagerObserver::Operation;

// Adding and updating fill the same fields; the caller sets identifier and parent.
void FillRasterMapRecord(const MapsListInfo& info, NimbraRasterMapRecord& record) {
  // Identifier and parent are left out because their sources differ: an add takes the parent from
  // info.mapId, an update takes it from info.parentId and the identifier from a separate argument.
  // Each copy is bounded by the sizeof of its target, which works only while these fields are
  // arrays; for a pointer it would give the pointer's size.
  tovi::DStr::strcpy_x(record.szName, sizeof(record.szName), info.mapName);
  record.nStatus = info.status ? 1 : 0;
  record.nValue328 = 0;
  tovi::DStr::strcpy_x(record.szPictureUrl, sizeof(record.szPictureUrl), info.pictureUrl);
  tovi::DStr::strcpy_x(record.szSecondPictureUrl, sizeof(record.szSecondPictureUrl), info.secondPictureUrl);
  tovi::DStr::strcpy_x(record.szShortText1, sizeof(record.szShortText1), info.shortText1);
  tovi::DStr::strcpy_x(record.szShortText2, sizeof(record.szShortText2), info.shortText2);
  tovi::DStr::strcpy_x(record.szExtraText, sizeof(record.szExtraText), info.extraText);
}

// The raster maps under a parent, into `maps`; returns the call's result.
int GetRasterMaps(int nPlatformHandle, const std::string& strParentId, std::vector<MapsListInfo>& maps) {
  NimbraRasterMapListRequest request{};
  tovi::DStr::strcpy_x(request.szParentId, sizeof(request.szParentId), strParentId);
  request.nValue96 = 0;
  // The vector's address goes along as the context of the callback, and the handlers read the
  // vector as soon as this returns. They use its content only when the result is 0, so whatever a
  // failed call left in it is thrown away.
  return Nimbra_GetRasterMaps(nPlatformHandle, &request, CollectListResult, &maps);
}

}  // namespace

CEmapManager::CEmapManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CEmapManager") {}

// The handler is a template argument of Request, and its last parameter, the request number, is
// not passed here but supplied by Request. The platform handle is read at this point and given to
// the handler, which works with that value and does not ask for the current one again.
int CEmapManager::QueryMapInfo(const std::string& strMapId) {
  return Request<&CEmapManager::HandleQueryMapInfo>(CurrentPlatformHandle(), strMapId);
}

// A success replaces the list GetMapsList returns; a failure leaves the previous one in place, and
// only the error code in the notification tells the two apart.
int CEmapManager::QueryMapsListInfo(const std::string& strParentId) {
  return Request<&CEmapManager::HandleQueryMapsListInfo>(CurrentPlatformHandle(), strParentId);
}

// info.mapId must hold the id of the parent the new map goes under; info.parentId is not read on
// this path.
int CEmapManager::AddBitMap(const MapsListInfo& info) {
  return Request<&CEmapManager::HandleAddBitMap>(CurrentPlatformHandle(), info);
}

int CEmapManager::DeleteBitMap(const std::string& strMapId) {
  return Request<&CEmapManager::HandleDeleteBitMap>(CurrentPlatformHandle(), strMapId);
}

int CEmapManager::QueryMapConfig(const std::string& strParentId) {
  return Request<&CEmapManager::HandleQueryMapConfig>(CurrentPlatformHandle(), strParentId);
}

// strMapId alone selects the map to change; info.mapId is not read on this path.
int CEmapManager::UpdateBitMap(const MapsListInfo& info, const std::string& strMapId) {
  return Request<&CEmapManager::HandleUpdateBitMap>(CurrentPlatformHandle(), info, strMapId);
}

int CEmapManager::UpdateMapConfig(const MapMainConfigInfo& config) {
  return Request<&CEmapManager::HandleUpdateMapConfig>(CurrentPlatformHandle(), config);
}

int CEmapManager::SetMapStatus(const std::string& strMapId, bool bStatus) {
  return Request<&CEmapManager::HandleSetMapStatus>(CurrentPlatformHandle(), strMapId, bStatus);
}

int CEmapManager::SetVectorMapStatus(bool bStatus) {
  return Request<&CEmapManager::HandleSetVectorMapStatus>(CurrentPlatformHandle(), bStatus);
}

int CEmapManager::DeleteImages(const std::vector<std::string>& vecPictureUrls) {
  return Request<&CEmapManager::HandleDeleteImages>(CurrentPlatformHandle(), vecPictureUrls);
}

// bFlag is not sent to the platform. It comes back to the observers as userFlag.
int CEmapManager::GetRadarBindCamera(const std::string& strRadarId, bool bFlag) {
  return Request<&CEmapManager::HandleGetRadarBindCamera>(CurrentPlatformHandle(), strRadarId, bFlag);
}

// Copies under the lock, so a query finishing on another thread cannot replace the cache halfway
// through the copy. Until a QueryMapInfo has succeeded, the caller gets a default-constructed
// MapsListInfo.
void CEmapManager::GetMapInfo(MapsListInfo& info) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  info = m_currentMap;
}

// The list belongs to whichever map query last stored one, not to a particular parent. For
// example, a successful QueryMapsListInfo for "A" followed by a successful QueryMapInfo for "B"
// leaves the children of "B" here; queryKey in the notification says which id an answer was for.
void CEmapManager::GetMapsList(std::vector<MapsListInfo>& maps) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  maps = m_mapsList;
}

// Values sent with UpdateMapConfig do not appear here until a later QueryMapConfig has succeeded.
void CEmapManager::GetMapConfig(MapMainConfigInfo& config) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  config = m_mapConfig;
}

// The common ending of the handlers whose notification carries no data of its own. strQueryKey is
// the id asked about for the three map queries and empty for the changes. The record is a named
// object, so Notify copies it once into the posted task.
void CEmapManager::NotifyMapResult(int nOperation, int nErrorCode, int nRequestNum, const std::string& strQueryKey) {
  Param param = NewParam(nOperation, nErrorCode);
  param.requestNumber = nRequestNum;
  param.queryKey = strQueryKey;
  Notify(param);
}

// The length must match exactly: a shorter or longer message is dropped without a notification.
void CEmapManager::OnPlatformEvent(const void* pData, int nDataLen) {
  // Only the 16-byte payload is read, and only when its text pointer is set.
  if (!pData || nDataLen != static_cast<int>(sizeof(NimbraMapEventPayload))) return;
  // Copying into a local struct avoids reading through pData as a NimbraMapEventPayload, which
  // would require it to be suitably aligned.
  NimbraMapEventPayload payload;
  std::memcpy(&payload, pData, sizeof(payload));
  if (!payload.szText) return;
  Param param = NewParam(Op::ePlatformEvent, 0);
  // No request stands behind a platform event, so there is no number to report.
  param.requestNumber = 0;
  param.eventText = payload.szText;
  Notify(param);
}

int CEmapManager::HandleQueryMapsListInfo(int nPlatformHandle, const std::string& strParentId, int nRequestNum) {
  std::vector<MapsListInfo> maps;
  const int ret = GetRasterMaps(nPlatformHandle, strParentId, maps);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleQueryMapsListInfo", ret, "Nimbra_GetRasterMaps success.",
                    "Nimbra_GetRasterMaps failed. error code = %d");
  if (ret == 0) {
    // The lock ends with this block, so the mutex is not held while the notification is posted. On
    // failure the old list stays.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_mapsList = std::move(maps);
  }
  NotifyMapResult(Op::eQueryMapsListInfo, ret, nRequestNum, strParentId);
  return ret;
}

// The map itself, then its child maps. The map is cached only when its own
// call succeeded too, and a failure of that call is what the screen hears.
int CEmapManager::HandleQueryMapInfo(int nPlatformHandle, const std::string& strMapId, int nRequestNum) {
  static const char kFunction[] = "Orvane::CEmapManager::HandleQueryMapInfo";
  char szMapId[kMapIdWidth] = {};
  tovi::DStr::strcpy_x(szMapId, kMapIdWidth, strMapId);
  MapsListInfo map;
  // The answer is collected into a single MapsListInfo here, not a vector, and stays local until
  // both results are known.
  const int mapRet = Nimbra_GetRasterMap(nPlatformHandle, szMapId, CollectListResult, &map);
  if (mapRet != 0) ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetRasterMap failed. error code = %d", mapRet);
  std::vector<MapsListInfo> children;
  // The same id now serves as the parent. This call is made even when the first one failed, so the
  // child list can still be refreshed.
  const int listRet = GetRasterMaps(nPlatformHandle, strMapId, children);
  ORVANE_LOG_RESULT(kLogFile, kFunction, listRet, "Nimbra_GetRasterMaps success.",
                    "Nimbra_GetRasterMaps failed. error code = %d");
  if (listRet == 0) {
    // One lock covers both stores, so the results of another query cannot land between them.
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    if (mapRet == 0) m_currentMap = std::move(map);
    m_mapsList = std::move(children);
  }
  // With mapRet 5 and listRet 0, the children are stored, the old map stays and 5 is reported.
  // With 0 and 7, nothing is stored, not even the map that was fetched, and 7 is reported. With 5
  // and 7, 5 is reported and 7 appears only in the log.
  const int ret = mapRet != 0 ? mapRet : listRet;
  NotifyMapResult(Op::eQueryMapInfo, ret, nRequestNum, strMapId);
  return ret;
}

int CEmapManager::HandleAddBitMap(int nPlatformHandle, const MapsListInfo& info, int nRequestNum) {
  // Zeroed first because szMapId is not filled on an add.
  NimbraRasterMapRecord record{};
  FillRasterMapRecord(info, record);
  // The add sends the record's first member as the parent.
  tovi::DStr::strcpy_x(record.szParentId, sizeof(record.szParentId), info.mapId);
  // The call takes an output array, but the new id reaches neither the observers nor the caches; a
  // screen that needs it has to query the list again.
  char szNewMapId[64] = {};  // not read
  const int ret = Nimbra_AddRasterMap(nPlatformHandle, &record, szNewMapId);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleAddBitMap", ret, "Nimbra_AddBitMap success.",
                    "Nimbra_AddBitMap failed. error code = %d");
  NotifyMapResult(Op::eAddBitMap, ret, nRequestNum, std::string());
  return ret;
}

int CEmapManager::HandleDeleteBitMap(int nPlatformHandle, const std::string& strMapId, int nRequestNum) {
  char szMapId[kMapIdWidth] = {};
  tovi::DStr::strcpy_x(szMapId, kMapIdWidth, strMapId);
  // The cached list is not edited: a deleted map can still be returned by GetMapsList until a map
  // query stores a new list.
  const int ret = Nimbra_DeleteRasterMap(nPlatformHandle, szMapId);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleDeleteBitMap", ret, "Nimbra_DeleteRasterMap success.",
                    "Nimbra_DeleteRasterMap failed. error code = %d");
  NotifyMapResult(Op::eDeleteBitMap, ret, nRequestNum, std::string());
  return ret;
}

// The vector map, then the raster maps under the parent. The configuration is
// cached only when its own call succeeded too, and a failure of that call is
// what the screen hears.
int CEmapManager::HandleQueryMapConfig(int nPlatformHandle, const std::string& strParentId, int nRequestNum) {
  static const char kFunction[] = "Orvane::CEmapManager::HandleQueryMapConfig";
  NimbraVectorMapRecord record{};
  // This call takes no id: the vector map is addressed by the platform handle alone, and
  // strParentId matters only for the raster list below.
  const int configRet = Nimbra_GetVectorMap(nPlatformHandle, &record);
  if (configRet != 0)
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetVectorMap failed. error code = %d", configRet);
  std::vector<MapsListInfo> maps;
  const int listRet = GetRasterMaps(nPlatformHandle, strParentId, maps);
  ORVANE_LOG_RESULT(kLogFile, kFunction, listRet, "Nimbra_QueryMapConfig success.",
                    "Nimbra_QueryMapConfig failed. error code = %d");
  if (listRet == 0) {
    MapMainConfigInfo config;
    // The conversion works on a local object before the lock is taken, so the getters wait only
    // for the two moves.
    if (configRet == 0) ReadVectorMapRecord(CRecord(&record), config);
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    if (configRet == 0) m_mapConfig = std::move(config);
    m_mapsList = std::move(maps);
  }
  // With configRet 3 and listRet 0, the raster list is stored, the old configuration stays and 3
  // is reported. With 0 and 4, neither is stored and 4 is reported.
  const int ret = configRet != 0 ? configRet : listRet;
  NotifyMapResult(Op::eQueryMapConfig, ret, nRequestNum, strParentId);
  return ret;
}

int CEmapManager::HandleUpdateBitMap(int nPlatformHandle, const MapsListInfo& info, const std::string& strMapId,
                                     int nRequestNum) {
  NimbraRasterMapRecord record{};
  // Set apart from FillRasterMapRecord, which leaves the identifier empty; without this line the
  // record would not say which map to update.
  tovi::DStr::strcpy_x(record.szMapId, sizeof(record.szMapId), strMapId);
  FillRasterMapRecord(info, record);
  tovi::DStr::strcpy_x(record.szParentId, sizeof(record.szParentId), info.parentId);
  const int ret = Nimbra_UpdateRasterMap(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleUpdateBitMap", ret, "Nimbra_UpdateRasterMap success.",
                    "Nimbra_UpdateRasterMap failed. error code = %d");
  NotifyMapResult(Op::eUpdateBitMap, ret, nRequestNum, std::string());
  return ret;
}

// Name and leading value are the server's: they stay zero.
int CEmapManager::HandleUpdateMapConfig(int nPlatformHandle, const MapMainConfigInfo& config, int nRequestNum) {
  // The record goes out whole, with nothing to mark which values changed. A caller that alters one
  // value should therefore start from a complete configuration, such as the one GetMapConfig
  // returns after a successful query.
  NimbraVectorMapRecord record{};
  tovi::DStr::strcpy_x(record.szUrl, sizeof(record.szUrl), config.url);
  record.nValue1 = config.value1;
  record.nValue2 = config.value2;
  record.nStatus = config.status ? 1 : 0;
  tovi::DStr::strcpy_x(record.szShortText1, sizeof(record.szShortText1), config.shortText1);
  tovi::DStr::strcpy_x(record.szShortText2, sizeof(record.szShortText2), config.shortText2);
  record.nValue3 = config.value3;
  record.nValue4 = config.value4;
  record.nValue5 = config.value5;
  record.nValue6 = config.value6;
  const int ret = Nimbra_UpdateVectorMap(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleUpdateMapConfig", ret, "Nimbra_UpdateVectorMap success.",
                    "Nimbra_UpdateVectorMap failed. error code = %d");
  NotifyMapResult(Op::eUpdateMapConfig, ret, nRequestNum, std::string());
  return ret;
}

int CEmapManager::HandleSetMapStatus(int nPlatformHandle, const std::string& strMapId, bool bStatus,
                                     int nRequestNum) {
  char szMapId[kMapIdWidth] = {};
  tovi::DStr::strcpy_x(szMapId, kMapIdWidth, strMapId);
  // Only the status travels here, so a map can be switched without resending its name and pictures
  // as an update would. The status in the cached maps stays as it was last queried.
  const int ret = Nimbra_SetRasterMapStatus(nPlatformHandle, szMapId, bStatus);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleSetMapStatus", ret, "Nimbra_SetRasterMapStatus success.",
                    "Nimbra_SetRasterMapStatus failed. error code = %d");
  NotifyMapResult(Op::eSetMapStatus, ret, nRequestNum, std::string());
  return ret;
}

int CEmapManager::HandleSetVectorMapStatus(int nPlatformHandle, bool bStatus, int nRequestNum) {
  // No map id is involved, and the status held in m_mapConfig is not changed by a success.
  const int ret = Nimbra_SetVectorMapStatus(nPlatformHandle, bStatus);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleSetVectorMapStatus", ret,
                    "Nimbra_SetVectorMapStatus success.", "Nimbra_SetVectorMapStatus failed. error code = %d");
  NotifyMapResult(Op::eSetVectorMapStatus, ret, nRequestNum, std::string());
  return ret;
}

int CEmapManager::HandleDeleteImages(int nPlatformHandle, const std::vector<std::string>& vecPictureUrls,
                                     int nRequestNum) {
  // No addresses: a count of 0 and no array.
  const CFixedTextsFor<decltype(NimbraMapImagesRequest::pImages)> images(vecPictureUrls);
  NimbraMapImagesRequest request{};
  // The request only borrows the array through pImages, so images has to stay alive until the
  // platform call has returned.
  request.nCount = images.Count();
  request.pImages = images.Data();
  const int ret = Nimbra_DeleteMapImages(nPlatformHandle, &request);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleDeleteImages", ret, "Nimbra_DeleteMapImages success.",
                    "Nimbra_DeleteMapImages failed. error code = %d");
  NotifyMapResult(Op::eDeleteImages, ret, nRequestNum, std::string());
  return ret;
}

// The list goes out as the collector left it, whatever the result.
int CEmapManager::HandleGetRadarBindCamera(int nPlatformHandle, const std::string& strRadarId, bool bFlag,
                                           int nRequestNum) {
  std::vector<RadarBindCameraInfo> cameras;
  const int ret = Nimbra_GetRadarBindCamera(nPlatformHandle, strRadarId.c_str(), CollectListResult, &cameras);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEmapManager::HandleGetRadarBindCamera", ret,
                    "Nimbra_GetRadarBindCamera success.", "Nimbra_GetRadarBindCamera failed. error code = %d");
  // Built here and not through NotifyMapResult because it carries the cameras and the caller's
  // flag. queryKey is not set, so observers match the answer by its request number.
  Param param = NewParam(Op::eGetRadarBindCamera, ret);
  param.requestNumber = nRequestNum;
  param.userFlag = bFlag;
  // Moved because the local list is not needed again; there is no cache of cameras, which makes
  // this notification the only way they reach a screen.
  param.radarCameras = std::move(cameras);
  Notify(param);
  return ret;
}

// The delegate methods add no logic or locking of their own. m_pManager is used without a check,
// so it must point to a manager whenever one of them is called. Strings arrive by value, as the
// interface declares them, and go on by reference.
int CEmapManagerDelegate::QueryMapInfo(std::string strMapId) { return m_pManager->QueryMapInfo(strMapId); }
void CEmapManagerDelegate::GetMapInfo(MapsListInfo& info) { m_pManager->GetMapInfo(info); }
int CEmapManagerDelegate::QueryMapsListInfo(std::string strParentId) {
  return m_pManager->QueryMapsListInfo(strParentId);
}
void CEmapManagerDelegate::GetMapsList(std::vector<MapsListInfo>& maps) { m_pManager->GetMapsList(maps); }
int CEmapManagerDelegate::AddBitMap(const MapsListInfo& info) { return m_pManager->AddBitMap(info); }
int CEmapManagerDelegate::DeleteBitMap(std::string strMapId) { return m_pManager->DeleteBitMap(strMapId); }
int CEmapManagerDelegate::QueryMapConfig(std::string strParentId) { return m_pManager->QueryMapConfig(strParentId); }
// Like the other two getters, this answers at once from the cache and starts no request.
void CEmapManagerDelegate::GetMapConfig(MapMainConfigInfo& config) { m_pManager->GetMapConfig(config); }
int CEmapManagerDelegate::UpdateBitMap(const MapsListInfo& info, std::string strMapId) {
  return m_pManager->UpdateBitMap(info, strMapId);
}
int CEmapManagerDelegate::UpdateMapConfig(const MapMainConfigInfo& config) {
  return m_pManager->UpdateMapConfig(config);
}
int CEmapManagerDelegate::SetMapStatus(std::string strMapId, bool bStatus) {
  return m_pManager->SetMapStatus(strMapId, bStatus);
}
int CEmapManagerDelegate::SetVectorMapStatus(bool bStatus) { return m_pManager->SetVectorMapStatus(bStatus); }
int CEmapManagerDelegate::DeleteImages(const std::vector<std::string>& vecPictureUrls) {
  return m_pManager->DeleteImages(vecPictureUrls);
}
int CEmapManagerDelegate::GetRadarBindCamera(std::string strRadarId, bool bFlag) {
  return m_pManager->GetRadarBindCamera(strRadarId, bFlag);
}

}  // namespace Orvane
