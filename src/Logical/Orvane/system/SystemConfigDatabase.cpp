// Message storage and the outside database of the system configuration manager.
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/ListCollector.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kQueryMessageStorageConfig = 10,
  kSetMessageStorageConfig = 11,
  kQuerySupportDataBaseType = 69,
  kQueryOutsideDataBaseConfig = 70,
  kUpdateOutsideDataBaseConfig = 71,
};

// The member of each platform storage value, in platform order: the 12th to
// 14th values hold the 13th, 14th and 12th members.
using StorageMember = int MessageStorageConfig::*;
const StorageMember kStorageMembers[21] = {
    &MessageStorageConfig::storageValue1,  &MessageStorageConfig::storageValue2,
    &MessageStorageConfig::storageValue3,  &MessageStorageConfig::storageValue4,
    &MessageStorageConfig::storageValue5,  &MessageStorageConfig::storageValue6,
    &MessageStorageConfig::storageValue7,  &MessageStorageConfig::storageValue8,
    &MessageStorageConfig::storageValue9,  &MessageStorageConfig::storageValue10,
    &MessageStorageConfig::storageValue11, &MessageStorageConfig::storageValue13,
    &MessageStorageConfig::storageValue14, &MessageStorageConfig::storageValue12,
    &MessageStorageConfig::storageValue15, &MessageStorageConfig::storageValue16,
    &MessageStorageConfig::storageValue17, &MessageStorageConfig::storageValue18,
    &MessageStorageConfig::storageValue19, &MessageStorageConfig::storageValue20,
    &MessageStorageConfig::storageValue21,
};
static_assert(sizeof(kStorageMembers) / sizeof(kStorageMembers[0]) ==
                  sizeof(NimbraMessageStorageRecord::anValues) / sizeof(int32_t),
              "one member per platform storage value");

// The password function's answer, read within its buffer: the platform may fill all of it.
using PasswordFunction = int (*)(const char*, char*, int);
int TransformPassword(PasswordFunction transform, const std::string& input, std::string& output) {
  char buffer[NIMBRA_DEVICE_PWD_SIZE] = {};
  const int ret = transform(input.c_str(), buffer, NIMBRA_DEVICE_PWD_SIZE);
  output = FixedText(buffer);
  return ret;
}

}  // namespace

int CSystemConfig::QueryMessageStorageConfig() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryMessageStorageConfig>(CurrentPlatformHandle());
}

int CSystemConfig::GetMessageStorageConfig(MessageStorageConfig& config) {
  return CopyStore(m_messageStorageCache, config);
}

int CSystemConfig::SetMessageStorageConfig(const MessageStorageConfig& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetMessageStorageConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::QuerySupportDataBaseType() {
  return RequestWithoutNumber<&CSystemConfig::HandleQuerySupportDataBaseType>(CurrentPlatformHandle());
}

int CSystemConfig::GetSupportDataBaseType(std::vector<int>& types) { return CopyStore(m_supportedDataBaseTypes, types); }

int CSystemConfig::QueryOutsideDataBaseConfig() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryOutsideDataBaseConfig>(CurrentPlatformHandle());
}

// The stored password is the encoded form: each caller gets it decoded, under
// the lock, so a query running meanwhile never mixes old and new.
int CSystemConfig::GetOutsideDataBaseConfig(OutsideDataBaseInfo& config) {
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  config = m_outsideDataBaseCache;
  std::string clear;
  if (TransformPassword(Nimbra_DecodeDevicePWD, m_outsideDataBaseCache.password, clear) != 0)
    ORVANE_LOG(kLogFile, "Orvane::CSystemConfig::GetOutsideDataBaseConfig", kLogFailure, "%s",
               "Nimbra_DecodeDevicePWD failed.");
  config.password = std::move(clear);
  return 0;
}

int CSystemConfig::UpdateOutsideDataBaseConfig(const OutsideDataBaseInfo& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleUpdateOutsideDataBaseConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::HandleQueryMessageStorageConfig(int nPlatformHandle) {
  NimbraMessageStorageRecord record{};
  const int ret = Nimbra_GetStorageConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryMessageStorageConfig", ret,
                    "Nimbra_GetStorageConfig success.", "Nimbra_GetStorageConfig failed. error code = %d");
  if (ret == 0) {
    MessageStorageConfig config;
    for (size_t i = 0; i < 21; ++i) config.*kStorageMembers[i] = record.anValues[i];
    Store(m_messageStorageCache, config);
  }
  NotifyResult(kQueryMessageStorageConfig, ret, 0);
  return ret;
}

int CSystemConfig::HandleSetMessageStorageConfig(int nPlatformHandle, const MessageStorageConfig& config) {
  NimbraMessageStorageRecord record{};
  for (size_t i = 0; i < 21; ++i) record.anValues[i] = config.*kStorageMembers[i];
  const int ret = Nimbra_SaveStorageConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetMessageStorageConfig", ret,
                    "Nimbra_SaveStorageConfig success.", "Nimbra_SaveStorageConfig failed. error code = %d");
  NotifyResult(kSetMessageStorageConfig, ret, 0);
  return ret;
}

int CSystemConfig::HandleQuerySupportDataBaseType(int nPlatformHandle) {
  static const char kFunction[] = "Orvane::CSystemConfig::HandleQuerySupportDataBaseType";
  std::vector<int> types;
  const int ret = Nimbra_GetSupportOutsideDataBaseType(nPlatformHandle, CollectListResult, &types);
  if (ret == 0) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    m_supportedDataBaseTypes = std::move(types);
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_GetSupportOutsideDataBaseType success");
  } else {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetSupportOutsideDataBaseType failed. error code = %d", ret);
  }
  NotifyResult(kQuerySupportDataBaseType, ret, 0);
  return ret;
}

// The clear password is encoded before it is stored; an encoder failure
// stores whatever the buffer holds.
int CSystemConfig::HandleQueryOutsideDataBaseConfig(int nPlatformHandle) {
  static const char kFunction[] = "Orvane::CSystemConfig::HandleQueryOutsideDataBaseConfig";
  NimbraOutsideDataBaseRecord record{};
  const int ret = Nimbra_GetOutsideDataBaseConfig(nPlatformHandle, &record);
  if (ret != 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetOutsideDataBaseConfig failed. error code = %d", ret);
  } else {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    OutsideDataBaseInfo& cache = m_outsideDataBaseCache;
    cache.enabled = record.bEnabled != 0;
    cache.number1 = record.nNumber1;
    cache.number2 = record.nNumber2;
    if (TransformPassword(Nimbra_EncodeDevicePWD, FixedText(record.szPassword), cache.password) != 0)
      ORVANE_LOG(kLogFile, kFunction, kLogFailure, "%s", "Nimbra_EncodeDevicePWD failed.");
    cache.text2 = FixedText(record.szText2);
    cache.text1 = FixedText(record.szText1);
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_GetOutsideDataBaseConfig success");
  }
  NotifyResult(kQueryOutsideDataBaseConfig, ret, 0);
  return ret;
}

// The password goes as given.
int CSystemConfig::HandleUpdateOutsideDataBaseConfig(int nPlatformHandle, const OutsideDataBaseInfo& config) {
  NimbraOutsideDataBaseRecord record{};
  record.bEnabled = config.enabled ? 1 : 0;
  record.nNumber1 = config.number1;
  record.nNumber2 = config.number2;
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), config.text1);
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), config.text2);
  tovi::DStr::strcpy_x(record.szPassword, sizeof(record.szPassword), config.password);
  const int ret = Nimbra_UpdateOutsideDataBaseConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleUpdateOutsideDataBaseConfig", ret,
                    "Nimbra_UpdateOutsideDataBaseConfig success",
                    "Nimbra_UpdateOutsideDataBaseConfig failed. error code = %d");
  NotifyResult(kUpdateOutsideDataBaseConfig, ret, 0);
  return ret;
}

}  // namespace Orvane
