#pragma once
// What the screens see of the manager of allocation of resources to servers and organisations.
#include <boost/enable_shared_from_this.hpp>
#include <string>

namespace Orvane {

class IResourceConfigObserver {
 public:
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nRequestNum = 0;
    int nFlag = 0;
    std::string strResult;
    std::string strInfo;
    int anInfo[5] = {0, 0, 0, 0, 0};
  };
  virtual void OnNotify(const Param& param) = 0;
  virtual ~IResourceConfigObserver() = default;
};

class IResourceConfig : public boost::enable_shared_from_this<IResourceConfig> {
 public:
  virtual ~IResourceConfig() = default;
  virtual bool AddObserver(IResourceConfigObserver* pObserver) = 0;
  virtual bool RemoveObserver(IResourceConfigObserver* pObserver) = 0;
};

}  // namespace Orvane
