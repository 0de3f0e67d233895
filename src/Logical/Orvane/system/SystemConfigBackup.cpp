// Backup and restore of the system configuration manager, with the backup
// and server messages the registry routes here.
#include <string>
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "collection/RecordReader.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kManualBackUp = 0,
  kAutoBackUp = 1,
  kManualRestore = 2,
  kGetAutoBackUpFile = 3,
  kAutoBackUpFileRestore = 4,
  kServerBaseInfoEvent = 44,
  kQueryAutoBackUp = 45,
  kManualBackUpReport = 47,
  kAutoBackUpEvent = 48,
};

// The restore record both restores send: 256 bytes of the first text given, 128 of the second.
NimbraRestoreRecord RestoreRecord(const std::string& strText256, const std::string& strText128) {
  NimbraRestoreRecord record{};
  tovi::DStr::strcpy_x(record.szText0, sizeof(record.szText0), strText256);
  tovi::DStr::strcpy_x(record.szText256, sizeof(record.szText256), strText128);
  return record;
}

}  // namespace

int CSystemConfig::ManualBackUp(const std::string& strText) {
  return RequestWithoutNumber<&CSystemConfig::HandleManualBackUp>(CurrentPlatformHandle(), strText);
}

// Nothing fills the store, so a caller always gets -1 and keeps its text.
int CSystemConfig::GetManualBackUpFile(std::string& strFile) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  if (m_manualBackUpFile.empty()) return -1;
  strFile = std::move(m_manualBackUpFile);
  m_manualBackUpFile.clear();
  return 0;
}

int CSystemConfig::AutoBackUp(const AutoBackUpInfo& info) {
  return RequestWithoutNumber<&CSystemConfig::HandleAutoBackUp>(CurrentPlatformHandle(), info);
}

int CSystemConfig::QueryAutoBackUp() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryAutoBackUp>(CurrentPlatformHandle());
}

int CSystemConfig::GetAutoBackUpConfig(AutoBackUpInfo& info) { return CopyStore(m_autoBackUpCache, info); }

int CSystemConfig::ManualRestore(const std::string& strText1, const std::string& strText2,
                                 const std::string& strText3) {
  return RequestWithoutNumber<&CSystemConfig::HandleManualRestore>(CurrentPlatformHandle(), strText1, strText2,
                              strText3);
}

// The list is empty from this call until the query succeeds: a screen that
// reads it before the notification gets nothing stale.
int CSystemConfig::GetAutoBackUpFile() {
  const BoundHandle handle = CurrentPlatformHandle();
  if (!handle) return -1;
  Store(m_autoBackUpFiles, std::vector<AutoBackUpFileInfo>());
  return RequestWithoutNumber<&CSystemConfig::HandleGetAutoBackUpFile>(handle);
}

int CSystemConfig::GetAutoBackUpFiles(std::vector<AutoBackUpFileInfo>& files) {
  return CopyAndEmptyStore(m_autoBackUpFiles, files);
}

int CSystemConfig::AutoBackUpFileRestore(const std::string& strText1, const std::string& strText2) {
  return RequestWithoutNumber<&CSystemConfig::HandleAutoBackUpFileRestore>(CurrentPlatformHandle(), strText1,
                              strText2);
}

// The identifier is logged and notified whatever the outcome.
int CSystemConfig::HandleManualBackUp(int nPlatformHandle, const std::string& strText) {
  char szId[64] = {};
  const int ret = Nimbra_GetManualBackUpFile(nPlatformHandle, strText.c_str(), szId, sizeof(szId));
  const std::string strId = CRecord(szId).Text(0, sizeof(szId));
  ORVANE_LOG(kLogFile, "Orvane::CSystemConfig::HandleManualBackUp", kLogSuccess, "struId.szId=%s.", strId.c_str());
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleManualBackUp", ret,
                    "Nimbra_GetManualBackUpFile success.", "Nimbra_GetManualBackUpFile failed. error code = %d");
  Param param = NewParam(kManualBackUp, ret);
  param.text2 = strId;
  Notify(param);
  return ret;
}

// The settings' second text and third number are not sent.
int CSystemConfig::HandleAutoBackUp(int nPlatformHandle, const AutoBackUpInfo& info) {
  NimbraAutoBackUpSetting setting{};
  setting.nValue0 = info.number1;
  setting.nValue4 = info.number2;
  setting.nValue8 = info.number4;
  tovi::DStr::strcpy_x(setting.szText12, sizeof(setting.szText12), info.text3);
  tovi::DStr::strcpy_x(setting.szText32, sizeof(setting.szText32), info.text1);
  const int ret = Nimbra_AutoBackUp(nPlatformHandle, &setting);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleAutoBackUp", ret, "Nimbra_AutoBackUp success.",
                    "Nimbra_AutoBackUp failed. error code = %d");
  NotifyResult(kAutoBackUp, ret, 0);
  return ret;
}

// Only the fields the answer holds change; the others keep their values.
int CSystemConfig::HandleQueryAutoBackUp(int nPlatformHandle) {
  NimbraAutoBackUpConfig config{};
  const int ret = Nimbra_GetAutoBackUp(nPlatformHandle, &config);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryAutoBackUp", ret, "Nimbra_GetAutoBackUp success.",
                    "Nimbra_GetAutoBackUp failed. error code = %d");
  if (ret == 0) {
    const CRecord answer(&config);
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_autoBackUpCache.number1 = answer.Int(0);
    m_autoBackUpCache.number2 = answer.Int(4);
    m_autoBackUpCache.number4 = answer.Int(8);
    answer.TextInto(12, sizeof(config.szText12), m_autoBackUpCache.text3);
  }
  NotifyResult(kQueryAutoBackUp, ret, 0);
  return ret;
}

// The second text is not sent.
int CSystemConfig::HandleManualRestore(int nPlatformHandle, const std::string& strText1, const std::string&,
                                       const std::string& strText3) {
  const NimbraRestoreRecord record = RestoreRecord(strText3, strText1);
  const int ret = Nimbra_ManualRestore(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleManualRestore", ret, "Nimbra_ManualRestore success.",
                    "Nimbra_ManualRestore failed. error code = %d");
  NotifyResult(kManualRestore, ret, 0);
  return ret;
}

int CSystemConfig::HandleGetAutoBackUpFile(int nPlatformHandle) {
  std::vector<AutoBackUpFileInfo> files;
  const int ret = Nimbra_GetAutoBackUpFileList(nPlatformHandle, CollectListResult, &files);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleGetAutoBackUpFile", ret,
                    "Nimbra_GetAutoBackUpFileList success.", "Nimbra_GetAutoBackUpFileList failed. error code = %d");
  if (ret == 0) Store(m_autoBackUpFiles, std::move(files));
  NotifyResult(kGetAutoBackUpFile, ret, 0);
  return ret;
}

int CSystemConfig::HandleAutoBackUpFileRestore(int nPlatformHandle, const std::string& strText1,
                                               const std::string& strText2) {
  const NimbraRestoreRecord record = RestoreRecord(strText1, strText2);
  const int ret = Nimbra_AutoFileRestore(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleAutoBackUpFileRestore", ret,
                    "Nimbra_AutoFileRestore success.", "Nimbra_AutoFileRestore failed. error code = %d");
  NotifyResult(kAutoBackUpFileRestore, ret, 0);
  return ret;
}

// The log shows the file address in its display form only; the observers get it as received.
void CSystemConfig::NotifyManualBackUp(const void* pData, int nDataLen) {
  if (!HoldsMessage<NimbraManualBackUpEvent>(pData, nDataLen)) return;
  const CRecord report(pData);
  const std::string strSession = report.Text(0, sizeof(NimbraManualBackUpEvent::szSession));
  const std::string strFileUrl = report.Text(64, sizeof(NimbraManualBackUpEvent::szFileUrl));
  ORVANE_LOG(kLogFile, "Orvane::CSystemConfig::NotifyManualBackUp", kLogSuccess,
             "pManualBackUpNotify->szSession =%s,struParam.szFileUrl = %s.\n", strSession.c_str(),
             ShownFileUrl(strFileUrl).c_str());
  Queue<&CSystemConfig::HandleManualBackUpReport>(report.Int(1344), report.Int(1348), strSession, strFileUrl);
}

void CSystemConfig::HandleManualBackUpReport(int nResult, int nValue, const std::string& strSession,
                                             const std::string& strFileUrl) {
  Param param = NewParam(kManualBackUpReport, nResult);
  param.resultValue = nValue;
  param.text2 = strSession;
  param.text3 = strFileUrl;
  Notify(param);
}

void CSystemConfig::OnAutoBackUpEvent(const void* pData, int nDataLen) {
  if (!HoldsMessage<NimbraAutoBackUpEvent>(pData, nDataLen)) return;
  const CRecord event(pData);
  AutoBackupNotifyInfo info;
  info.number1 = event.Int(0);
  info.number2 = event.Int(4);
  Queue<&CSystemConfig::HandleAutoBackUpEvent>(info);
}

void CSystemConfig::HandleAutoBackUpEvent(const AutoBackupNotifyInfo& info) {
  Param param = NewParam(kAutoBackUpEvent, info.number1);
  param.resultValue = info.number2;
  Notify(param);
}

void CSystemConfig::OnServerBaseInfoEvent(const void* pData, int nDataLen) {
  if (!HoldsMessage<NimbraServerBaseEvent>(pData, nDataLen)) return;
  const CRecord event(pData);
  ServerBaseInfo info;
  info.serverName = event.Text(0, sizeof(NimbraServerBaseEvent::szText0));
  info.baseValue1 = event.Int(252);
  info.baseValue2 = event.Int(256);
  Queue<&CSystemConfig::HandleServerBaseInfoEvent>(std::move(info));
}

void CSystemConfig::HandleServerBaseInfoEvent(const ServerBaseInfo& info) {
  Param param = NewParam(kServerBaseInfoEvent, 0);
  param.serverText = info.serverName;
  param.serverValue1 = info.baseValue1;
  param.serverValue2 = info.baseValue2;
  Notify(param);
}

}  // namespace Orvane
