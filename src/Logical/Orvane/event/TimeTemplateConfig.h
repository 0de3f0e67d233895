#pragma once
// The manager of weekly time templates of one platform login: add, delete,
// modify and query on the request road, the query results kept per request,
// and one live CTimeTemplate per template id that a query or a server notice
// has delivered.
#include <map>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include "Orvane/ITimeTemplateConfig.h"
#include "event/TimeTemplate.h"
#include "frame/DelegateBase.h"
#include "frame/ManagerBase.h"

namespace Orvane {

class CTimeTemplateConfig final
    : public CManagerBase<CTimeTemplateConfig, ITimeTemplateConfigObserver, Common::ObserverOrder::NewestFirst,
                          &ITimeTemplateConfigObserver::OnTimeTemplateConfigNotify> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/TimeTemplateConfig";
  explicit CTimeTemplateConfig(int nPlatformHandle);
  ~CTimeTemplateConfig();

  void GetTimeTemplateIds(std::vector<int>& ids);
  int AddTimeTemplate(const TimeTemplateInfo& info);
  int DelTimeTemplate(const unsigned int& timeTemplateId);
  bool GetQueryTimeTemplateResult(int nRequestNum, std::vector<TimeTemplateInfo>& templates);
  boost::shared_ptr<ITimeTemplate> GetTimeTemplate(const unsigned int& timeTemplateId);
  int ModifyTimeTemplate(const TimeTemplateInfo& info);
  // The registry calls it with an empty name for server messages 0 and 2.
  int QueryTimeTemplate(const std::string& strName);

  // Server messages the registry routes here, each (data, length in bytes).
  void OnTimeTemplateChanged(const void* pData, int nDataLen);   // 115 and 116: one template record
  void OnTimeTemplatesDeleted(const void* pData, int nDataLen);  // 117: the deleted ids

  int HandleAddTimeTemplate(int nPlatformHandle, const TimeTemplateInfo& info, int nRequestNum);
  int HandleDelTimeTemplate(int nPlatformHandle, const unsigned int& timeTemplateId, int nRequestNum);
  int HandleModifyTimeTemplate(int nPlatformHandle, const TimeTemplateInfo& info, int nRequestNum);
  int HandleQueryTimeTemplate(int nPlatformHandle, const std::string& strName, int nRequestNum);

  // The live cache: a new id gets a new object silently, a known one is refreshed.
  void UpdateTimeTemplateCache(const TimeTemplateInfo& info);
  // Drops each id and tells the observers, cached or not.
  void RemoveTimeTemplates(const std::vector<int>& ids);

 private:
  void NotifyTemplate(int nOperation, unsigned int nId, int nErrorCode, int nRequestNum);

  boost::mutex m_mutex;  // guards the three maps
  std::map<unsigned int, boost::shared_ptr<CTimeTemplate>> m_timeTemplates;
  std::map<unsigned int, boost::shared_ptr<ITimeTemplate>> m_timeTemplateDelegates;
  std::map<int, std::vector<TimeTemplateInfo>> m_queryResults;
};

class CTimeTemplateConfigDelegate final : public CDelegateBase<ITimeTemplateConfig, CTimeTemplateConfig> {
 public:
  using CDelegateBase::CDelegateBase;

  void GetTimeTemplateIds(std::vector<int>& ids) override;
  int AddTimeTemplate(const TimeTemplateInfo& info) override;
  int DelTimeTemplate(const unsigned int& timeTemplateId) override;
  bool GetQueryTimeTemplateResult(int nRequestNum, std::vector<TimeTemplateInfo>& templates) override;
  boost::shared_ptr<ITimeTemplate> GetTimeTemplate(const unsigned int& timeTemplateId) override;
  int ModifyTimeTemplate(const TimeTemplateInfo& info) override;
  int QueryTimeTemplate(std::string strName) override;
};

}  // namespace Orvane
