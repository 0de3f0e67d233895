#pragma once
// The live time template: the latest record of one id under its own mutex,
// refreshed by the time template manager, telling its observers when a refresh
// changes the name or the periods.
#include <map>
#include <string>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Orvane/ITimeTemplate.h"
#include "frame/DelegateBase.h"
#include "frame/Notifier.h"

namespace Orvane {

class CTimeTemplate final : public CNotifier<CTimeTemplate, ITimeTemplateObserver, Common::ObserverOrder::NewestFirst,
                                             &ITimeTemplateObserver::OnTimeTemplateNotify> {
 public:
  CTimeTemplate(int nSdkHandle, const TimeTemplateInfo& info);

  unsigned int GetId();
  std::string GetName();
  int GetType();
  void GetDayPeriods(int nDay, std::vector<TimePeriod>& periods);
  void GetPeriods(std::map<int, std::vector<TimePeriod>>& periods);

  // Takes the new record and notifies a name change, then a change of the
  // periods (each day compared as a multiset: order ignored, repeats counted).
  // A change of the type alone tells nobody.
  void UpdateInfo(const TimeTemplateInfo& info);

 private:
  void NotifyChange(int nOperation, unsigned int nId, const std::string& strName);

  const int m_sdkHandle;
  boost::mutex m_mutex;
  TimeTemplateInfo m_info;
};

class CTimeTemplateDelegate final : public CDelegateBase<ITimeTemplate, CTimeTemplate> {
 public:
  using CDelegateBase::CDelegateBase;

  unsigned int GetId() override;
  std::string GetName() override;
  int GetType() override;
  void GetDayPeriods(int nDay, std::vector<TimePeriod>& periods) override;
  void GetPeriods(std::map<int, std::vector<TimePeriod>>& periods) override;
};

// Whether two weeks differ: a day in one only, or a day whose periods are not
// the same multiset.
bool PeriodsDiffer(const std::map<int, std::vector<TimePeriod>>& oldWeek,
                   const std::map<int, std::vector<TimePeriod>>& newWeek);

}  // namespace Orvane
