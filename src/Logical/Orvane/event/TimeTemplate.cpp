/*
 * Keeps one time template in memory behind a mutex and tells observers when its name or its weekly
 * periods change. The getters copy data out under the lock, so callers never hold references into
 * the shared state. UpdateInfo compares the new data with the old, replaces it, then posts one
 * notification for each kind of change. The delegate holds no data of its own and passes its calls
 * on to m_pManager.
 */
#include "event/TimeTemplate.h"

#include <algorithm>

#include <boost/thread/locks.hpp>

#include "frame/ParamFields.h"

namespace Orvane {
namespace {

bool SamePeriod(const TimePeriod& a, const TimePeriod& b) {
  return a.beginTime == b.beginTime && a.endTime == b.endTime;
}

}  // namespace

// The order of periods within a day does not matter, but the set of day keys does: a day with an
// empty list and a day that is missing count as different.
bool PeriodsDiffer(const std::map<int, std::vector<TimePeriod>>& oldWeek,
                   const std::map<int, std::vector<TimePeriod>>& newWeek) {
  if (oldWeek.size() != newWeek.size()) return true;
  for (const auto& day : oldWeek) {
    auto other = newWeek.find(day.first);
    // The maps have the same size at this point, so finding every old day in the new week proves
    // that the keys are the same; no search in the other direction is needed.
    if (other == newWeek.end()) return true;
    const std::vector<TimePeriod>& a = day.second;
    const std::vector<TimePeriod>& b = other->second;
    // The sizes are compared first because this form of is_permutation takes no end for the second
    // range and would read past a shorter b. Periods 8-12, 13-17 equal 13-17, 8-12, but repeats
    // count: A, A, B differs from A, B, B.
    if (a.size() != b.size() || !std::is_permutation(a.begin(), a.end(), b.begin(), SamePeriod)) return true;
  }
  return false;
}

CTimeTemplate::CTimeTemplate(int nSdkHandle, const TimeTemplateInfo& info) : m_sdkHandle(nSdkHandle), m_info(info) {}

unsigned int CTimeTemplate::GetId() {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  return m_info.timeTemplateId;
}

std::string CTimeTemplate::GetName() {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  return m_info.name;
}

int CTimeTemplate::GetType() {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  return m_info.type;
}

void CTimeTemplate::GetDayPeriods(int nDay, std::vector<TimePeriod>& periods) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  auto found = m_info.periods.find(nDay);
  // A day without an entry leaves periods as the caller passed it, whereas GetPeriods always
  // overwrites its output.
  if (found != m_info.periods.end()) periods = found->second;
}

void CTimeTemplate::GetPeriods(std::map<int, std::vector<TimePeriod>>& periods) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  periods = m_info.periods;
}

void CTimeTemplate::UpdateInfo(const TimeTemplateInfo& info) {
  boost::lock_guard<boost::mutex> lock(m_mutex);
  // Both comparisons must run before m_info is overwritten, or old and new would always be equal
  // and no change would be reported. A new type alone is stored without a notification.
  const bool bNameChanged = m_info.name != info.name;
  const bool bPeriodsChanged = PeriodsDiffer(m_info.periods, info.periods);
  m_info = info;
  // Posting only queues the call, so notifying under the lock is safe.
  if (bNameChanged) NotifyChange(ITimeTemplateObserver::eNameChanged, m_info.timeTemplateId, m_info.name);
  // The name is left empty for this operation; an observer that wants the new periods reads them
  // through the getters.
  if (bPeriodsChanged) NotifyChange(ITimeTemplateObserver::ePeriodsChanged, m_info.timeTemplateId, std::string());
}

// UpdateInfo calls this with m_mutex held, so it takes the id and name as arguments. Calling GetId
// or GetName here would lock the same non-recursive mutex again and deadlock.
void CTimeTemplate::NotifyChange(int nOperation, unsigned int nId, const std::string& strName) {
  Param param;
  ParamFields::SetOpening(param, m_sdkHandle, nOperation, 0);
  param.timeTemplateId = nId;
  param.name = strName;
  Notify(param);
}

unsigned int CTimeTemplateDelegate::GetId() { return m_pManager->GetId(); }
std::string CTimeTemplateDelegate::GetName() { return m_pManager->GetName(); }
int CTimeTemplateDelegate::GetType() { return m_pManager->GetType(); }
void CTimeTemplateDelegate::GetDayPeriods(int nDay, std::vector<TimePeriod>& periods) {
  m_pManager->GetDayPeriods(nDay, periods);
}
void CTimeTemplateDelegate::GetPeriods(std::map<int, std::vector<TimePeriod>>& periods) {
  m_pManager->GetPeriods(periods);
}

}  // namespace Orvane
