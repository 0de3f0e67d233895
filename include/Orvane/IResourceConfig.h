#pragma once
// What the screens see of the manager of allocation of resources to servers and
// organisations: allocation by hand or automatic, the servers with the
// resources allocated to each, the resources of organisations, the guidance
// flag, and the allocation progress the server pushes.
#include <string>
#include <vector>

#include <boost/enable_shared_from_this.hpp>

namespace Orvane {

// One server and the devices to allocate to it.
struct AllocateParam {
  std::string strServerCode;
  std::vector<std::string> vecDeviceCodes;
};

struct AutoAllocate {
  std::vector<int> vecIds;
  std::vector<std::string> vecCodes;
};

struct QueryOrgParam {
  int nValue = 0;
  std::vector<std::string> vecOrgCodes;
};

// One allocation progress report pushed by the server.
struct AllocateBackInfo {
  std::string strInfo;
  int anInfo[5] = {0, 0, 0, 0, 0};
};

struct ResourceItem {
  std::string strCode;
  std::string strName;
  int nType = 1;
  int nValue = 0;
};

// A server with its allocated resources, sorted by item type.
struct ServerResourceInfo {
  std::string strCode;
  std::string strName;
  std::string strInfo;
  int nValue1 = 1;
  int nValue2 = 2;
  std::vector<ResourceItem> vecType1;
  std::vector<ResourceItem> vecType5;
  std::vector<ResourceItem> vecType8;
  std::vector<ResourceItem> vecType34;
  std::vector<ResourceItem> vecType21;
  std::vector<ResourceItem> vecType43;
  std::vector<ResourceItem> vecType51;
};

struct ServerResourceSummary {
  std::string strCode;
  std::string strName;
  std::string strInfo;
  int nValue1 = 1;
  int nValue2 = 2;
  int nTotal = 0;
  int nCountType1 = 0;
  int nCountType5 = 0;
  int nCountType8 = 0;
  int nCountType34 = 0;
  int nCountType21 = 0;
  int nCountType43 = 0;
  int nCountType51 = 0;
};

struct ServerBriefInfo {
  std::string strCode;
  std::string strName;
  std::string strInfo;
};

struct ServerResourceLists {
  std::vector<ResourceItem> vecType1;
  std::vector<ResourceItem> vecType5;
  std::vector<ResourceItem> vecType8;
  std::vector<ResourceItem> vecType34;
  std::vector<ResourceItem> vecType21;
  std::vector<ResourceItem> vecType43;
  std::vector<ResourceItem> vecType51;
};

class IResourceConfigObserver {
 public:
  enum Operation {
    eQueryServerResourceConfig = 0,
    eQueryOrgDeviceList = 1,
    eQueryGuidanceFlag = 2,
    eSetGuidanceFlag = 3,
    eAllocateDevices = 4,
    eAutoAllocateDevices = 5,
    eAllocateBackInfo = 6,  // a progress report of the server
  };

  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nRequestNum = 0;        // the two list queries only
    int nFlag = 0;              // the guidance flag read
    std::string strResult;      // the platform's answer text of an allocation
    std::string strInfo;        // progress report
    int anInfo[5] = {0, 0, 0, 0, 0};  // progress report
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IResourceConfigObserver() = default;
};

class IResourceConfig : public boost::enable_shared_from_this<IResourceConfig> {
 public:
  virtual ~IResourceConfig() = default;
  // The two list queries return the request number; their answers are read
  // with the getters below once notified. The others return 0. All return -1
  // when the manager is not ready.
  virtual int QueryServerResourceConfig() = 0;
  virtual int QueryOrgDeviceList(const QueryOrgParam& param) = 0;
  virtual int QueryGuidanceFlag() = 0;
  virtual int SetGuidanceFlag(int nFlag) = 0;
  virtual int AllocateDevices(const std::vector<AllocateParam>& vecParams) = 0;
  virtual int AutoAllocateDevices(const AutoAllocate& param) = 0;
  // Append to out: one entry per server of the last successful server query.
  virtual void GetServerResourceSummaries(std::vector<ServerResourceSummary>& out) = 0;
  virtual void GetServerList(std::vector<ServerBriefInfo>& out) = 0;
  // Replace out's lists with those of the server of that code; out stays as it is when none has it.
  virtual void GetServerResources(const std::string& strCode, ServerResourceLists& out) = 0;
  // Replace out with the answer of that organisation query, if it is the last one answered.
  virtual void GetOrgDeviceList(int nRequestNum, std::vector<ResourceItem>& out) = 0;
  virtual bool IsResourceAllocated(const std::string& strServerCode, const std::string& strCode) = 0;
  virtual bool AddObserver(IResourceConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IResourceConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
