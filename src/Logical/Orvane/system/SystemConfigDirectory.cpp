// FTP and LDAP settings of the system configuration manager. Passwords go to
// the platform only: no log line or notification carries one.
#include <utility>

#include "Nimbra/Nimbra.h"
#include "frame/FixedTextArray.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kSetFTPConfig = 12,
  kQueryLdapConfig = 59,
  kSetLdapConfig = 60,
  kQueryLdapDN = 61,
  kTestLdapConfig = 62,
};

// The fields every LDAP record but the read one carries, whatever its layout.
template <class Record>
void FillLdapCommon(const LdapConfigInfo& config, Record& record) {
  tovi::DStr::strcpy_x(record.szPassword, sizeof(record.szPassword), config.password);
  record.bFlag1 = config.flag1 ? 1 : 0;
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), config.text2);
  record.nNumber1 = config.number1;
  tovi::DStr::strcpy_x(record.szText3, sizeof(record.szText3), config.text3);
}

}  // namespace

int CSystemConfig::GetFTPConfig(FTPConfig& config) { return CopyStore(m_ftpConfigCache, config); }

int CSystemConfig::SetFTPConfig(const FTPConfig& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetFTPConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::QueryLdapConfig() {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryLdapConfig>(CurrentPlatformHandle());
}

int CSystemConfig::GetLdapConfig(LdapConfigInfo& config) { return CopyStore(m_ldapConfigCache, config); }

int CSystemConfig::SetLdapConfig(const LdapConfigInfo& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetLdapConfig>(CurrentPlatformHandle(), config);
}

int CSystemConfig::QueryLdapDN(const LdapConfigInfo& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleQueryLdapDN>(CurrentPlatformHandle(), config);
}

int CSystemConfig::TestLdapConfig(const LdapConfigInfo& config) {
  return RequestWithoutNumber<&CSystemConfig::HandleTestLdapConfig>(CurrentPlatformHandle(), config);
}

// The settings are sent, never kept: the getter stays empty.
int CSystemConfig::HandleSetFTPConfig(int nPlatformHandle, const FTPConfig& config) {
  NimbraFtpRecord record{};
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), config.text1);
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), config.text2);
  tovi::DStr::strcpy_x(record.szText3, sizeof(record.szText3), config.text3);
  tovi::DStr::strcpy_x(record.szText4, sizeof(record.szText4), config.text4);
  const int ret = Nimbra_SaveFtpConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetFTPConfig", ret, "Nimbra_SaveFtpConfig success.",
                    "Nimbra_SaveFtpConfig failed. error code = %d");
  NotifyResult(kSetFTPConfig, ret, 0);
  return ret;
}

// The server returns no password: the cached one stays empty.
int CSystemConfig::HandleQueryLdapConfig(int nPlatformHandle) {
  NimbraLdapConfigRecord record{};
  const int ret = Nimbra_GetLdapConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryLdapConfig", ret, "Nimbra_GetLdapConfig success.",
                    "Nimbra_GetLdapConfig failed. error code = %d");
  if (ret == 0) {
    LdapConfigInfo config;
    config.enabled = record.bEnabled != 0;
    config.text1 = FixedText(record.szText1);
    config.flag1 = record.bFlag1 != 0;
    config.text2 = FixedText(record.szText2);
    config.number1 = record.nNumber1;
    config.text3 = FixedText(record.szText3);
    config.flag2 = record.bFlag2 != 0;
    config.text4 = FixedText(record.szText4);
    Store(m_ldapConfigCache, std::move(config));
  }
  NotifyResult(kQueryLdapConfig, ret, 0);
  return ret;
}

int CSystemConfig::HandleSetLdapConfig(int nPlatformHandle, const LdapConfigInfo& config) {
  NimbraLdapSaveRecord record{};
  record.bEnabled = config.enabled ? 1 : 0;
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), config.text1);
  FillLdapCommon(config, record);
  record.bFlag2 = config.flag2 ? 1 : 0;
  tovi::DStr::strcpy_x(record.szText4, sizeof(record.szText4), config.text4);
  const int ret = Nimbra_SaveLdapConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetLdapConfig", ret, "Nimbra_SaveLdapConfig success.",
                    "Nimbra_SaveLdapConfig failed. error code = %d");
  NotifyResult(kSetLdapConfig, ret, 0);
  return ret;
}

// The DN is notified on failure too, as the platform left it.
int CSystemConfig::HandleQueryLdapDN(int nPlatformHandle, const LdapConfigInfo& config) {
  NimbraLdapDNRequest request{};
  FillLdapCommon(config, request);
  char szDN[128] = {};
  const int ret = Nimbra_GetLdapDN(nPlatformHandle, &request, szDN);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryLdapDN", ret, "Nimbra_GetLdapDN success.",
                    "Nimbra_GetLdapDN failed. error code = %d");
  Param param = NewParam(kQueryLdapDN, ret);
  param.text2 = FixedText(szDN);
  Notify(param);
  return ret;
}

// The test carries neither the enabled flag nor the second flag nor the fourth text.
int CSystemConfig::HandleTestLdapConfig(int nPlatformHandle, const LdapConfigInfo& config) {
  NimbraLdapTestRecord record{};
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), config.text1);
  FillLdapCommon(config, record);
  const int ret = Nimbra_TestLdapConfig(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleTestLdapConfig", ret, "Nimbra_TestLdapConfig success.",
                    "Nimbra_TestLdapConfig failed. error code = %d");
  NotifyResult(kTestLdapConfig, ret, 0);
  return ret;
}

}  // namespace Orvane
