#pragma once
#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/IResourceConfig.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CResourceConfig : public CManagerBase<CResourceConfig, IResourceConfigObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/ResourceConfig";
  explicit CResourceConfig(int nPlatformHandle);

  // Every request goes to the platform handle the user manager reports when it is made.
  int QueryServerResourceConfig();
  int QueryOrgDeviceList(const QueryOrgParam& param);
  int QueryGuidanceFlag();
  int SetGuidanceFlag(int nFlag);
  int AllocateDevices(const std::vector<AllocateParam>& vecParams);
  int AutoAllocateDevices(const AutoAllocate& param);

  void GetServerResourceSummaries(std::vector<ServerResourceSummary>& out);
  void GetServerList(std::vector<ServerBriefInfo>& out);
  void GetServerResources(const std::string& strCode, ServerResourceLists& out);
  void GetOrgDeviceList(int nRequestNum, std::vector<ResourceItem>& out);
  bool IsResourceAllocated(const std::string& strServerCode, const std::string& strCode);

  // Server messages the registry routes here.
  void OnAllocateBackInfo(const void* pData, int nDataLen);  // 331

  int HandleQueryServerResourceConfig(int nPlatformHandle, int nRequestNum);
  int HandleQueryOrgDeviceList(int nPlatformHandle, const QueryOrgParam& param, int nRequestNum);
  int HandleQueryGuidanceFlag(int nPlatformHandle);
  int HandleSetGuidanceFlag(int nPlatformHandle, int nFlag);
  int HandleAllocateDevices(int nPlatformHandle, const std::vector<AllocateParam>& vecParams);
  int HandleAutoAllocateDevices(int nPlatformHandle, const AutoAllocate& param);
  void NotifyAllocateBackInfo(const AllocateBackInfo& info);

  // The list callback of the two list queries: list type, list answer, count,
  // and the collecting vector (of ResourceItem for type 10252, of
  // ServerResourceInfo for type 10253).
  static void ResourceListCallback(int nType, const void* pList, int nCount, void* pUser);

 private:
  // Both allocations: notify with the answer text, whatever the call returned.
  void NotifyAllocation(int nOperation, int nErrorCode, const char* szAnswer, size_t nAnswerSize);
  // The first cached server of that code, or null; the cache lock must be held.
  const ServerResourceInfo* FindServer(const std::string& strCode) const;

  boost::mutex m_cacheMutex;  // guards the two caches below
  std::vector<ServerResourceInfo> m_vecServers;
  std::map<int, std::vector<ResourceItem>> m_mapOrgDevices;  // the last organisation answer, by request number
};

class CResourceConfigDelegate : public CDelegateBase<IResourceConfig, CResourceConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  int QueryServerResourceConfig() override;
  int QueryOrgDeviceList(const QueryOrgParam& param) override;
  int QueryGuidanceFlag() override;
  int SetGuidanceFlag(int nFlag) override;
  int AllocateDevices(const std::vector<AllocateParam>& vecParams) override;
  int AutoAllocateDevices(const AutoAllocate& param) override;
  void GetServerResourceSummaries(std::vector<ServerResourceSummary>& out) override;
  void GetServerList(std::vector<ServerBriefInfo>& out) override;
  void GetServerResources(const std::string& strCode, ServerResourceLists& out) override;
  void GetOrgDeviceList(int nRequestNum, std::vector<ResourceItem>& out) override;
  bool IsResourceAllocated(const std::string& strServerCode, const std::string& strCode) override;
};

}  // namespace Orvane
