// P2P, POS, export-password, dictionary and data-sync settings, and the
// device-log and number messages of the system configuration manager.
#include <string>
#include <utility>
#include <vector>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryDictionary = 30,
  kQueryPosConfig = 49,
  kSetPosConfig = 50,
  kDeviceLogOfSession = 52,
  kDeviceLogOfOther = 53,
  kNumberEvent = 54,
  kQueryP2PConfig = 67,
  kUpdateP2PConfig = 68,
  kSetDataSyncTaskStatus = 91,
  kSetPasswordSafeParam = 103,
  kQueryPasswordSafeParam = 104,
};

const int kPosTextWidth = 256;

// The entry text without double quotes and braces, then without line feeds.
std::string CleanEntryText(std::string text) {
  std::string cleaned;
  cleaned.reserve(text.size());
  for (char c : text)
    if (c != '"' && c != '{' && c != '}') cleaned.push_back(c);
  text.clear();
  for (char c : cleaned)
    if (c != '\n') text.push_back(c);
  return text;
}

}  // namespace

int CSystemConfig::QueryPosConfig() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryPosConfig>(CurrentPlatformHandle());
}

int CSystemConfig::GetPosConfig(PosConfig& config) { return CopyStore(m_posConfigCache, config.text); }

int CSystemConfig::SetPosConfig(const PosConfig& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetPosConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::QueryP2PConfig() { return Request<&CSystemConfig::HandleQueryP2PConfig>(CurrentPlatformHandle()); }

int CSystemConfig::UpdateP2PConfig(bool bEnable) {
  return Request<&CSystemConfig::HandleUpdateP2PConfig>(CurrentPlatformHandle(), bEnable);
}

int CSystemConfig::QueryDictionary(int nType) {
  return Request<&CSystemConfig::HandleQueryDictionary>(CurrentPlatformHandle(), nType);
}

int CSystemConfig::GetDictionary(int nRequestNum, std::vector<DictionaryItem>& list) {
  return TakeStore(m_dictionaryResults, nRequestNum, list);
}

int CSystemConfig::SetDataSyncTaskStatus(int nStatus, const std::string& strTask) {
  return Request<&CSystemConfig::HandleSetDataSyncTaskStatus>(CurrentPlatformHandle(), nStatus, strTask);
}

int CSystemConfig::SetPasswordSafeParam(const ExportPasswordSafeParam& param) {
  return Request<&CSystemConfig::HandleSetPasswordSafeParam>(CurrentPlatformHandle(), param);
}

int CSystemConfig::QueryPasswordSafeParam() {
  return Request<&CSystemConfig::HandleQueryPasswordSafeParam>(CurrentPlatformHandle());
}

int CSystemConfig::GetPasswordSafeSwitch(ExportPasswordSafeParam& param) {
  return CopyStore(m_passwordSafeSwitch, param);
}

int CSystemConfig::SetPasswordSafeSwitch(const ExportPasswordSafeParam& param) {
  Store(m_passwordSafeSwitch, param);
  return 0;
}

int CSystemConfig::HandleQueryPosConfig(int nPlatformHandle) {
  char szText[kPosTextWidth] = {};
  const int ret = Nimbra_GetPosEnd(nPlatformHandle, szText);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryPosConfig", ret, "Nimbra_GetPosEnd success.",
                    "Nimbra_GetPosEnd failed. error code = %d");
  if (ret == 0) Store(m_posConfigCache, CRecord(szText).Text(0, sizeof(szText)));
  NotifyResult(kQueryPosConfig, ret, 0);
  return ret;
}

int CSystemConfig::HandleSetPosConfig(int nPlatformHandle, const PosConfig& config) {
  char szText[kPosTextWidth] = {};
  tovi::DStr::strcpy_x(szText, sizeof(szText), config.text);
  const int ret = Nimbra_SavePosEnd(nPlatformHandle, szText);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetPosConfig", ret, "Nimbra_SavePosEnd success.",
                    "Nimbra_SavePosEnd failed. error code = %d");
  NotifyResult(kSetPosConfig, ret, 0);
  return ret;
}

// The byte goes to the screens as 0 or 1, 0 when the platform leaves it.
int CSystemConfig::HandleQueryP2PConfig(int nPlatformHandle, int nRequestNum) {
  NimbraByteFlag flag{};
  const int ret = Nimbra_GetP2PConfig(nPlatformHandle, &flag);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryP2PConfig", ret, "Nimbra_GetP2PConfig success.",
                    "Nimbra_GetP2PConfig failed. error code = %d");
  Param result = NewParam(kQueryP2PConfig, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = flag.byValue != 0 ? 1 : 0;
  Notify(result);
  return ret;
}

int CSystemConfig::HandleUpdateP2PConfig(int nPlatformHandle, bool bEnable, int nRequestNum) {
  NimbraByteFlag flag{};
  flag.byValue = bEnable ? 1 : 0;
  const int ret = Nimbra_UpdateP2PConfig(nPlatformHandle, &flag);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleUpdateP2PConfig", ret, "Nimbra_UpdateP2PConfig success.",
                    "Nimbra_UpdateP2PConfig failed. error code = %d");
  NotifyResult(kUpdateP2PConfig, ret, nRequestNum);
  return ret;
}

// One key: the type as decimal text, "-" included.
int CSystemConfig::HandleQueryDictionary(int nPlatformHandle, int nType, int nRequestNum) {
  const CFixedTextsFor<decltype(NimbraDictionaryRequest::pTypes)> types({std::to_string(nType)});
  NimbraDictionaryRequest request{};
  request.nCount = types.Count();
  request.pTypes = types.Data();
  std::vector<DictionaryItem> list;
  const int ret = Nimbra_GetDictionaryList(nPlatformHandle, &request, CollectListResult, &list);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryDictionary", ret, "Nimbra_GetDictionaryList success.",
                    "Nimbra_GetDictionaryList failed. error code = %d");
  if (ret == 0) FileResult(m_dictionaryResults, nRequestNum, std::move(list));
  Param result = NewParam(kQueryDictionary, ret);
  result.requestNumber = nRequestNum;
  result.resultValue = nType;
  Notify(result);
  return ret;
}

// The task text goes as its own characters. The notification carries the
// number the operation returned, so a screen can match it.
int CSystemConfig::HandleSetDataSyncTaskStatus(int nPlatformHandle, int nStatus, const std::string& strTask,
                                               int nRequestNum) {
  const int ret = Nimbra_DataSyncSetTaskStatus(nPlatformHandle, strTask.c_str(), nStatus);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetDataSyncTaskStatus", ret,
                    "Nimbra_DataSyncSetTaskStatus success.", "Nimbra_DataSyncSetTaskStatus failed. error code = %d");
  NotifyResult(kSetDataSyncTaskStatus, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleSetPasswordSafeParam(int nPlatformHandle, const ExportPasswordSafeParam& param,
                                              int nRequestNum) {
  NimbraTwoByteFlags flags{};
  flags.byFirst = param.flag1 ? 1 : 0;
  flags.bySecond = param.flag2 ? 1 : 0;
  const int ret = Nimbra_UpdateFileExportPasswordInfo(nPlatformHandle, &flags);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleSetPasswordSafeParam", ret,
                       "Nimbra_UpdateFileExportPasswordInfo success.",
                       "Nimbra_UpdateFileExportPasswordInfo failed. error code = %d", kLogSuccess);
  if (ret == 0) Store(m_passwordSafeSwitch, param);
  NotifyResult(kSetPasswordSafeParam, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleQueryPasswordSafeParam(int nPlatformHandle, int nRequestNum) {
  NimbraTwoByteFlags flags{};
  flags.byFirst = 1;
  flags.bySecond = 1;
  const int ret = Nimbra_GetFileExportPasswordInfo(nPlatformHandle, &flags);
  ORVANE_LOG_RESULT_AT(kLogFile, "Orvane::CSystemConfig::HandleQueryPasswordSafeParam", ret,
                       "Nimbra_GetFileExportPasswordInfo success.",
                       "Nimbra_GetFileExportPasswordInfo failed. error code = %d", kLogSuccess);
  if (ret == 0) {
    ExportPasswordSafeParam read;
    read.flag1 = flags.byFirst != 0;
    read.flag2 = flags.bySecond != 0;
    Store(m_passwordSafeSwitch, read);
  }
  NotifyResult(kQueryPasswordSafeParam, ret, nRequestNum);
  return ret;
}

// Taken only when the whole payload is there; the entries come through the
// bounded list reader (a null pointer, or a count of zero or below, gives
// none), every text within its field.
void CSystemConfig::OnDeviceLogEvent(const void* pData, int nDataLen) {
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraDeviceLogEvent))) return;
  const CRecord event(pData);
  DeviceLogNotifyInfo info;
  info.text1 = event.Text(0, 64);
  info.text2 = event.Text(64, 56);
  info.number1 = event.Int(120);
  info.number2 = event.Int(124);
  info.number3 = event.Int(128);
  info.flag = event.Int(132) != 0;
  AppendRecords(Elements(event, ListAt(136, 144, sizeof(NimbraDeviceLogEntry))), info.entries,
                [&info](CRecord item, DeviceLogEntry& entry) {
                  entry.text1 = info.text2;
                  entry.text2 = item.Text(0, 250);
                  entry.text3 = item.Text(250, 70);
                  entry.number1 = item.Long(320);
                  entry.text4 = CleanEntryText(item.Text(328, 512));
                });
  Queue<&CSystemConfig::HandleDeviceLogEvent>(std::move(info));
}

// 52 for the session last started (ended by its end mark), 53 for any other.
// The manager identifier is the session text read as a number.
void CSystemConfig::HandleDeviceLogEvent(const DeviceLogNotifyInfo& info) {
  int nOperation = kDeviceLogOfOther;
  {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    if (m_deviceLogSession == info.text1) {
      nOperation = kDeviceLogOfSession;
      if (info.flag) m_deviceLogSession.clear();
    }
  }
  Param result = NewParam(nOperation, 0);
  result.managerId = tovi::DStr::atoi(info.text1);
  result.deviceLogEvent = info;
  Notify(result);
}

// Messages 311 and 312: the number goes as the error code. A payload shorter
// than the number is ignored.
void CSystemConfig::OnNumberEvent(const void* pData, int nDataLen) {
  if (!pData || nDataLen < static_cast<int>(sizeof(NimbraNumberEvent))) return;
  Queue<&CSystemConfig::HandleNumberEvent>(CRecord(pData).Int(0));
}

void CSystemConfig::HandleNumberEvent(int nNumber) { NotifyResult(kNumberEvent, nNumber, 0); }

}  // namespace Orvane
