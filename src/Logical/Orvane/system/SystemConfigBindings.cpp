// Channel binding relations of the system configuration manager.
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryVideoRelation = 7,
  kUpdateVideoRelation = 8,
  kQueryVideoRelationByOrg = 78,
  kQueryVideoRelationStatue = 79,
};

const int kChannelIdWidth = 64;

// The page and status queries write both outcomes at the failure level.
void LogAtFailureLevel(const char* szFunction, int ret, const char* szSuccess, const char* szFailureFormat) {
  if (ret == 0) {
    ORVANE_LOG(CSystemConfig::kLogFile, szFunction, kLogFailure, "%s", szSuccess);
  } else {
    ORVANE_LOG(CSystemConfig::kLogFile, szFunction, kLogFailure, szFailureFormat, ret);
  }
}

}  // namespace

int CSystemConfig::QueryVideoRelation(const std::string& channelId) {
  return Request<&CSystemConfig::HandleQueryVideoRelation>(CurrentPlatformHandle(), channelId);
}

// The entry stays: a channel's bindings can be read any number of times.
int CSystemConfig::GetVideoRelation(const std::string& channelId, std::vector<std::string>& boundIds) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  return ReadEntry(m_channelBindingCache, channelId, boundIds) ? 0 : -1;
}

int CSystemConfig::UpdateVideoRelation(const std::vector<std::string>& channelIds,
                                       const std::vector<std::string>& boundIds) {
  return Request<&CSystemConfig::HandleUpdateVideoRelation>(CurrentPlatformHandle(), channelIds, boundIds);
}

int CSystemConfig::GetVideoRelationResult(int nRequestNum, std::vector<ChannelBindingRelation>& relations) {
  return TakeStore(m_relationResults, nRequestNum, relations);
}

int CSystemConfig::QueryVideoRelationByOrg(const QueryVideoRelationParam& param) {
  return Request<&CSystemConfig::HandleQueryVideoRelationByOrg>(CurrentPlatformHandle(), param);
}

int CSystemConfig::QueryVideoRelationStatue(const std::vector<std::string>& channelIds) {
  return Request<&CSystemConfig::HandleQueryVideoRelationStatue>(CurrentPlatformHandle(), channelIds);
}

int CSystemConfig::GetVideoRelationStatue(int nRequestNum, std::map<std::string, bool>& statuses) {
  return TakeStore(m_bindingStatusResults, nRequestNum, statuses);
}

// Only an answer of exactly one relation is stored: its bound ids under the
// answer's own channel id, and the relation under the request number.
int CSystemConfig::HandleQueryVideoRelation(int nPlatformHandle, const std::string& channelId, int nRequestNum) {
  char szChannelId[kChannelIdWidth] = {};
  tovi::DStr::strcpy_x(szChannelId, kChannelIdWidth, channelId);
  ChannelBindingRelationPage answer;
  const int ret = Nimbra_GetChannelBandingRelation(nPlatformHandle, szChannelId, CollectListResult, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryVideoRelation", ret,
                    "Nimbra_GetChannelBandingRelation success.",
                    "Nimbra_GetChannelBandingRelation failed. error code = %d");
  if (ret == 0 && answer.relations.size() == 1) {
    const ChannelBindingRelation& relation = answer.relations[0];
    std::vector<std::string> boundIds;
    boundIds.reserve(relation.items.size());
    for (const ChannelBindingItem& item : relation.items) boundIds.push_back(item.boundId);
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    StoreEntry(m_channelBindingCache, relation.channelId, std::move(boundIds));
    StoreEntry(m_relationResults, nRequestNum, std::move(answer.relations));
  }
  Param param = NewParam(kQueryVideoRelation, ret);
  param.requestNumber = nRequestNum;
  param.text2 = channelId;
  Notify(param);
  return ret;
}

// Bound ids set the bindings of every channel (the same ids for each); none
// delete them. An empty channel list is never answered.
int CSystemConfig::HandleUpdateVideoRelation(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                             const std::vector<std::string>& boundIds, int nRequestNum) {
  if (channelIds.empty()) return 0;
  static const char kFunction[] = "Orvane::CSystemConfig::HandleUpdateVideoRelation";
  int ret = 0;
  if (!boundIds.empty()) {
    const CFixedTextsFor<decltype(NimbraChannelBindingEntry::pBoundIds)> bound(boundIds);
    std::vector<NimbraChannelBindingEntry> entries(channelIds.size());
    for (size_t i = 0; i < channelIds.size(); ++i) {
      tovi::DStr::strcpy_x(entries[i].szChannelId, sizeof(entries[i].szChannelId), channelIds[i]);
      entries[i].nBoundCount = bound.Count();
      entries[i].pBoundIds = bound.Data();
    }
    NimbraChannelBindingUpdate request{};
    request.nCount = static_cast<int32_t>(entries.size());
    request.pEntries = entries.data();
    ret = Nimbra_UpdateChannelBandingRelations(nPlatformHandle, &request);
    ORVANE_LOG_RESULT(kLogFile, kFunction, ret, "Nimbra_UpdateChannelBandingRelations success.",
                      "Nimbra_UpdateChannelBandingRelations failed. error code = %d");
  } else {
    const CFixedTextsFor<decltype(NimbraChannelBindingDeletion::pChannelIds)> channels(channelIds);
    NimbraChannelBindingDeletion request{};
    request.nCount = channels.Count();
    request.pChannelIds = channels.Data();
    ret = Nimbra_DeleteChannelBandingRelations(nPlatformHandle, &request);
    ORVANE_LOG_RESULT(kLogFile, kFunction, ret, "Nimbra_DeleteChannelBandingRelations success.",
                      "Nimbra_DeleteChannelBandingRelations failed. error code = %d");
  }
  Param param = NewParam(kUpdateVideoRelation, ret);
  param.requestNumber = nRequestNum;
  param.text2 = channelIds.front();
  Notify(param);
  return ret;
}

// The total travels in resultValue as the collector left it, also on failure.
int CSystemConfig::HandleQueryVideoRelationByOrg(int nPlatformHandle, const QueryVideoRelationParam& param,
                                                 int nRequestNum) {
  NimbraChannelRelationFilter filter{};
  filter.nNumber1 = param.number1;
  filter.nNumber2 = param.number2;
  tovi::DStr::strcpy_x(filter.szText1, sizeof(filter.szText1), param.text1);
  tovi::DStr::strcpy_x(filter.szText2, sizeof(filter.szText2), param.text2);
  filter.nNumber3 = param.number3;
  ChannelBindingRelationPage page;
  const int ret = Nimbra_GetChannelBandingRelations(nPlatformHandle, &filter, CollectListResult, &page);
  LogAtFailureLevel("Orvane::CSystemConfig::HandleQueryVideoRelationByOrg", ret,
                    "Nimbra_GetChannelBandingRelations return succeed.",
                    "Nimbra_GetChannelBandingRelations return error, iRet = %d.");
  const int total = page.count;
  if (ret == 0) FileResult(m_relationResults, nRequestNum, std::move(page.relations));
  Param result = NewParam(kQueryVideoRelationByOrg, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = total;
  result.text1 = param.text2;
  Notify(result);
  return ret;
}

// An empty id list is never answered.
int CSystemConfig::HandleQueryVideoRelationStatue(int nPlatformHandle, const std::vector<std::string>& channelIds,
                                                  int nRequestNum) {
  if (channelIds.empty()) return 0;
  const CFixedTextsFor<decltype(NimbraChannelStatusRequest::pChannelIds)> ids(channelIds);
  NimbraChannelStatusRequest request{};
  request.nCount = ids.Count();
  request.nCountAgain = ids.Count();
  request.pChannelIds = ids.Data();
  std::map<std::string, bool> statuses;
  const int ret = Nimbra_BatchGetChannelBindingStatus(nPlatformHandle, &request, CollectListResult, &statuses);
  LogAtFailureLevel("Orvane::CSystemConfig::HandleQueryVideoRelationStatue", ret,
                    "Nimbra_BatchGetChannelBindingStatus return succeed.",
                    "Nimbra_BatchGetChannelBindingStatus return error, iRet = %d.");
  if (ret == 0) FileResult(m_bindingStatusResults, nRequestNum, std::move(statuses));
  NotifyResult(kQueryVideoRelationStatue, ret, nRequestNum);
  return ret;
}

}  // namespace Orvane
