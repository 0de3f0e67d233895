// The feature-analysis service of the system configuration manager: its
// configuration, the test of a service address, the key pair, and the change
// message the registry routes here. The generated keys go to the observers
// only: no log line shows them.
#include <string>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryQuilloConfig = 73,
  kUpdateQuilloConfig = 74,
  kTestFeatureAnalyzeService = 75,
  kGenerateQuilloKey = 76,
  kFeatureAnalyzeChangeEvent = 77,
};

// The configuration holds the service address at 4 in the test record's own layout.
NimbraFeatureAnalyzeServer ServerRecord(const FeatureAnalyzeServerInfo& server) {
  NimbraFeatureAnalyzeServer record{};
  record.nValue0 = server.number1;
  tovi::DStr::strcpy_x(record.szText4, sizeof(record.szText4), server.text1);
  tovi::DStr::strcpy_x(record.szText68, sizeof(record.szText68), server.text2);
  tovi::DStr::strcpy_x(record.szText132, sizeof(record.szText132), server.text3);
  return record;
}

FeatureAnalyzeServerInfo ReadServer(CRecord record) {
  FeatureAnalyzeServerInfo server;
  server.number1 = record.Int(0);
  server.text1 = record.Text(4, 64);
  server.text2 = record.Text(68, 64);
  server.text3 = record.Text(132, 64);
  return server;
}

}  // namespace

int CSystemConfig::QueryQuilloConfig() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryQuilloConfig>(CurrentPlatformHandle());
}

int CSystemConfig::GetQuilloConfig(FeatureAnalyzeConfig& config) { return CopyStore(m_quilloConfigCache, config); }

int CSystemConfig::UpdateQuilloConfig(const FeatureAnalyzeConfig& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleUpdateQuilloConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::TestFeatureAnalyzeService(const FeatureAnalyzeServerInfo& server) {
  return RequestWithoutNumber<&CSystemConfig::HandleTestFeatureAnalyzeService>(CurrentPlatformHandle(), server);
}

// Synchronous: the rest of the stored configuration stays as it is.
int CSystemConfig::SetQuilloConfigFirstValue(int nValue) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  m_quilloConfigCache.number1 = nValue;
  return 0;
}

int CSystemConfig::GenerateQuilloKey(const std::string& strText) {
  return Request<&CSystemConfig::HandleGenerateQuilloKey>(CurrentPlatformHandle(), strText);
}

// A successful query replaces the whole store.
int CSystemConfig::HandleQueryQuilloConfig(int nPlatformHandle) {
  NimbraFeatureAnalyzeConfig answer{};
  const int ret = Nimbra_GetFeatureAnalyzeconfig(nPlatformHandle, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryQuilloConfig", ret,
                    "GetFeatureAnalyzeconfig success.", "GetFeatureAnalyzeconfig failed. error code = %d");
  if (ret == 0) {
    const CRecord record(&answer);
    FeatureAnalyzeConfig config;
    config.number1 = record.Int(0);
    config.server = ReadServer(record.At(4));
    Store(m_quilloConfigCache, std::move(config));
  }
  NotifyResult(kQueryQuilloConfig, ret, 0);
  return ret;
}

// The store keeps the last query's values until the next query.
int CSystemConfig::HandleUpdateQuilloConfig(int nPlatformHandle, const FeatureAnalyzeConfig& config) {
  NimbraFeatureAnalyzeConfig record{};
  record.nValue0 = config.number1;
  record.struServer = ServerRecord(config.server);
  const int ret = Nimbra_UpdateFeatureAnalyzeConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleUpdateQuilloConfig", ret,
                    "Nimbra_UpdateFeatureAnalyzeConfig success.",
                    "Nimbra_UpdateFeatureAnalyzeConfig failed. error code = %d");
  NotifyResult(kUpdateQuilloConfig, ret, 0);
  return ret;
}

int CSystemConfig::HandleTestFeatureAnalyzeService(int nPlatformHandle, const FeatureAnalyzeServerInfo& server) {
  const NimbraFeatureAnalyzeServer record = ServerRecord(server);
  const int ret = Nimbra_TestFeatureAnalyzeService(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleTestFeatureAnalyzeService", ret,
                    "Nimbra_TestFeatureAnalyzeService success.",
                    "Nimbra_TestFeatureAnalyzeService failed. error code = %d");
  NotifyResult(kTestFeatureAnalyzeService, ret, 0);
  return ret;
}

// The text given is notified whatever the outcome, the keys only on success.
int CSystemConfig::HandleGenerateQuilloKey(int nPlatformHandle, const std::string& strText, int nRequestNum) {
  NimbraQuilloKey key{};
  const int ret = Nimbra_GenerateQuilloKey(nPlatformHandle, strText.c_str(), &key);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleGenerateQuilloKey", ret, "Nimbra_GenerateKey success.",
                    "Nimbra_GenerateKey failed. error code = %d");
  Param param = NewParam(kGenerateQuilloKey, ret);
  param.requestNumber = nRequestNum;
  param.text2 = strText;
  if (ret == 0) {
    const CRecord record(&key);
    param.keyText1 = record.Text(0, sizeof(key.szKey0));
    param.keyText2 = record.Text(64, sizeof(key.szKey64));
  }
  Notify(param);
  return ret;
}

void CSystemConfig::OnFeatureAnalyzeChangeEvent(const void* pData, int nDataLen) {
  if (!HoldsMessage<NimbraFeatureAnalyzeChangeEvent>(pData, nDataLen)) return;
  const CRecord event(pData);
  FeatureAnalzyeChangeNotifyInfo info;
  info.text1 = event.Text(0, sizeof(NimbraFeatureAnalyzeChangeEvent::szText0));
  info.number1 = event.Int(256);
  Queue<&CSystemConfig::HandleFeatureAnalyzeChangeEvent>(std::move(info));
}

void CSystemConfig::HandleFeatureAnalyzeChangeEvent(const FeatureAnalzyeChangeNotifyInfo& info) {
  Param param = NewParam(kFeatureAnalyzeChangeEvent, 0);
  param.text2 = info.text1;
  param.resultValue = info.number1;
  Notify(param);
}

}  // namespace Orvane
