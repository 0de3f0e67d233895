// HTTPS and Apple certificates of the system configuration manager. The
// texts and buffers carry certificates and keys: no log line shows them.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "frame/Log.h"
#include "system/SystemConfig.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {

enum Operation : int {
  kSetAppleCert = 63,
  kTestAppleCert = 64,
  kExportAppleCert = 65,
  kImportAppleCert = 66,
  kQueryAppleVoipCert = 109,
  kExportHttpsCert = 114,
  kGenerateHttpsCert = 115,
  kGetHttpsCertDetail = 116,
  kImportHttpsCert = 117,
};

const size_t kCertItemRoom = 20;  // item slots of the generate and detail records

// The buffer of `length + 1` bytes a caller's length asks for, zeroed, with
// the text copied in as far as it fits. The size is worked out in 64 bits: one
// that does not fit the platform's 32-bit size, or memory that cannot be had,
// makes Make fail, and the request ends before any call.
class CSizedTextBuffer {
 public:
  // The size is length + 1 for any length; a buffer is made only for a length above 0.
  bool Make(int nLength, const std::string& strText) {
    const int64_t size = static_cast<int64_t>(nLength) + 1;
    if (size > std::numeric_limits<int32_t>::max()) return false;
    m_nSize = static_cast<int32_t>(size);
    if (nLength <= 0) return true;
    try {
      m_buffer.assign(static_cast<size_t>(size), '\0');
    } catch (const std::bad_alloc&) {
      return false;
    }
    tovi::DStr::strcpy_x(m_buffer.data(), m_nSize, strText);
    return true;
  }
  int32_t Size() const { return m_nSize; }
  const char* Data() const { return m_buffer.empty() ? nullptr : m_buffer.data(); }

 private:
  int32_t m_nSize = 0;
  std::vector<char> m_buffer;
};

}  // namespace

int CSystemConfig::SetAppleCert(const std::string& strText1, const std::string& strText2) {
  return RequestWithoutNumber<&CSystemConfig::HandleSetAppleCert>(CurrentPlatformHandle(), strText1, strText2);
}

int CSystemConfig::TestAppleCert(const std::string& strText1, const std::string& strText2,
                                 const std::string& strText3) {
  return RequestWithoutNumber<&CSystemConfig::HandleTestAppleCert>(CurrentPlatformHandle(), strText1, strText2,
                              strText3);
}

int CSystemConfig::ExportAppleCert(const std::string& strText) {
  return RequestWithoutNumber<&CSystemConfig::HandleExportAppleCert>(CurrentPlatformHandle(), strText);
}

int CSystemConfig::ImportAppleCert(const std::string& strData, int nLength, const std::string& strText) {
  return RequestWithoutNumber<&CSystemConfig::HandleImportAppleCert>(CurrentPlatformHandle(), strData, nLength,
                              strText);
}

int CSystemConfig::QueryAppleVoipCert() {
  return Request<&CSystemConfig::HandleQueryAppleVoipCert>(CurrentPlatformHandle());
}

int CSystemConfig::GetAppleVoipCert(AppleVoipCertInfo& cert) { return CopyStore(m_appleVoipCertCache, cert); }

int CSystemConfig::ExportHttpsCert() { return Request<&CSystemConfig::HandleExportHttpsCert>(CurrentPlatformHandle()); }

int CSystemConfig::GetExportedHttpsCert(int nRequestNum, std::string& strCert) {
  return TakeStore(m_httpsCertExportResults, nRequestNum, strCert);
}

int CSystemConfig::GenerateHttpsCert(const HttpCertGenerateInfo& info) {
  return Request<&CSystemConfig::HandleGenerateHttpsCert>(CurrentPlatformHandle(), info);
}

int CSystemConfig::GetHttpsCertDetail() {
  return Request<&CSystemConfig::HandleGetHttpsCertDetail>(CurrentPlatformHandle());
}

int CSystemConfig::GetHttpsCertDetailResult(int nRequestNum, HttpCertDetailInfo& detail) {
  return TakeStore(m_httpsCertDetailResults, nRequestNum, detail);
}

int CSystemConfig::ImportHttpsCert(const HttpCertImportInfo& info) {
  return Request<&CSystemConfig::HandleImportHttpsCert>(CurrentPlatformHandle(), info);
}

// The first text is echoed whatever the outcome.
int CSystemConfig::HandleSetAppleCert(int nPlatformHandle, const std::string& strText1, const std::string& strText2) {
  char szText1[250] = {};
  char szText2[64] = {};
  tovi::DStr::strcpy_x(szText1, sizeof(szText1), strText1);
  tovi::DStr::strcpy_x(szText2, sizeof(szText2), strText2);
  const int ret = Nimbra_SaveAppleCert(nPlatformHandle, szText1, szText2);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleSetAppleCert", ret, "Nimbra_SaveAppleCert success.",
                    "Nimbra_SaveAppleCert failed. error code = %d");
  Param param = NewParam(kSetAppleCert, ret);
  param.text2 = strText1;
  Notify(param);
  return ret;
}

int CSystemConfig::HandleTestAppleCert(int nPlatformHandle, const std::string& strText1, const std::string& strText2,
                                       const std::string& strText3) {
  char szText1[250] = {};
  char szText2[250] = {};
  char szText3[64] = {};
  tovi::DStr::strcpy_x(szText1, sizeof(szText1), strText1);
  tovi::DStr::strcpy_x(szText2, sizeof(szText2), strText2);
  tovi::DStr::strcpy_x(szText3, sizeof(szText3), strText3);
  const int ret = Nimbra_TestAppleCert(nPlatformHandle, szText1, szText2, szText3);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleTestAppleCert", ret, "Nimbra_TestAppleCert success.",
                    "Nimbra_TestAppleCert failed. error code = %d");
  NotifyResult(kTestAppleCert, ret, 0);
  return ret;
}

// The output goes to the observers as the platform left it, also on failure.
int CSystemConfig::HandleExportAppleCert(int nPlatformHandle, const std::string& strText) {
  char szText[64] = {};
  char szOutput[1280] = {};
  tovi::DStr::strcpy_x(szText, sizeof(szText), strText);
  const int ret = Nimbra_ExportAppleCert(nPlatformHandle, szText, szOutput);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleExportAppleCert", ret, "Nimbra_ExportAppleCert success.",
                    "Nimbra_ExportAppleCert failed. error code = %d");
  Param param = NewParam(kExportAppleCert, ret);
  param.text2 = CRecord(szOutput).Text(0, sizeof(szOutput));
  Notify(param);
  return ret;
}

// The record carries length + 1 for any length, and a buffer only for a
// length above 0. The third text, read as a number, is notified whatever the
// outcome, also when a length too large for the record ends the request here.
int CSystemConfig::HandleImportAppleCert(int nPlatformHandle, const std::string& strData, int nLength,
                                         const std::string& strText) {
  char szText[64] = {};
  char szOutput[250] = {};
  tovi::DStr::strcpy_x(szText, sizeof(szText), strText);
  CSizedTextBuffer buffer;
  int ret = kLocalFailure;
  if (buffer.Make(nLength, strData)) {
    NimbraAppleCertData data{};
    data.nSize = buffer.Size();
    data.pBuffer = buffer.Data();
    ret = Nimbra_ImportAppleCert(nPlatformHandle, &data, szText, szOutput);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleImportAppleCert", ret,
                      "Nimbra_ImportAppleCert success.", "Nimbra_ImportAppleCert failed. error code = %d");
  }
  Param param = NewParam(kImportAppleCert, ret);
  param.text2 = CRecord(szOutput).Text(0, sizeof(szOutput));
  param.resultValue = tovi::DStr::atoi(strText);
  Notify(param);
  return ret;
}

int CSystemConfig::HandleQueryAppleVoipCert(int nPlatformHandle, int nRequestNum) {
  NimbraAppleVoipCert answer{};
  const int ret = Nimbra_GetAppleVoipCert(nPlatformHandle, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleQueryAppleVoipCert", ret,
                    "Nimbra_GetAppleVoipCert success.", "Nimbra_GetAppleVoipCert failed. error code = %d");
  if (ret == 0) {
    const CRecord record(&answer);
    AppleVoipCertInfo cert;
    cert.number1 = record.Long(0);
    cert.flag = record.Byte(8) != 0;
    cert.number2 = record.Int(12);
    Store(m_appleVoipCertCache, cert);
  }
  NotifyResult(kQueryAppleVoipCert, ret, nRequestNum);
  return ret;
}

int CSystemConfig::HandleExportHttpsCert(int nPlatformHandle, int nRequestNum) {
  char szOutput[1280] = {};
  const int ret = Nimbra_ExportHttpsCert(nPlatformHandle, szOutput);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleExportHttpsCert", ret, "Nimbra_ExportHttpsCert success.",
                    "Nimbra_ExportHttpsCert failed. error code = %d");
  if (ret == 0) FileResult(m_httpsCertExportResults, nRequestNum, CRecord(szOutput).Text(0, sizeof(szOutput)));
  NotifyResult(kExportHttpsCert, ret, nRequestNum);
  return ret;
}

// The record holds 20 items: later ones are not sent, and the number written
// is the number sent.
int CSystemConfig::HandleGenerateHttpsCert(int nPlatformHandle, const HttpCertGenerateInfo& info, int nRequestNum) {
  NimbraHttpsCertGenerate record{};
  const size_t nSent = std::min(info.items.size(), kCertItemRoom);
  for (size_t i = 0; i < nSent; ++i) tovi::DStr::strcpy_x(record.szItems[i], sizeof(record.szItems[i]), info.items[i]);
  record.nItemCount = static_cast<int32_t>(nSent);
  tovi::DStr::strcpy_x(record.szText1284, sizeof(record.szText1284), info.text1);
  tovi::DStr::strcpy_x(record.szText1304, sizeof(record.szText1304), info.text2);
  tovi::DStr::strcpy_x(record.szText1368, sizeof(record.szText1368), info.text3);
  tovi::DStr::strcpy_x(record.szText1432, sizeof(record.szText1432), info.text4);
  tovi::DStr::strcpy_x(record.szText1496, sizeof(record.szText1496), info.text5);
  tovi::DStr::strcpy_x(record.szText1560, sizeof(record.szText1560), info.text6);
  const int ret = Nimbra_GenerateHttpsCert(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleGenerateHttpsCert", ret,
                    "Nimbra_GenerateHttpsCert success.", "Nimbra_GenerateHttpsCert failed. error code = %d");
  NotifyResult(kGenerateHttpsCert, ret, nRequestNum);
  return ret;
}

// The answer holds 20 item slots: a larger count reads the 20, zero or below none.
int CSystemConfig::HandleGetHttpsCertDetail(int nPlatformHandle, int nRequestNum) {
  NimbraHttpsCertDetail answer{};
  const int ret = Nimbra_GetHttpsCertDetail(nPlatformHandle, &answer);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleGetHttpsCertDetail", ret,
                    "Nimbra_GetHttpsCertDetail success.", "Nimbra_GetHttpsCertDetail failed. error code = %d");
  if (ret == 0) {
    const CRecord record(&answer);
    HttpCertDetailInfo detail;
    detail.number1 = record.Int(0);
    detail.text1 = record.Text(4, sizeof(answer.szText4));
    detail.text2 = record.Text(24, sizeof(answer.szText24));
    AppendTexts(Elements(record, InlineList(1356, 74, sizeof(answer.szItems[0]))).First(kCertItemRoom),
                sizeof(answer.szItems[0]), detail.items);
    FileResult(m_httpsCertDetailResults, nRequestNum, std::move(detail));
  }
  NotifyResult(kGetHttpsCertDetail, ret, nRequestNum);
  return ret;
}

// Both buffers are zeroed before their text goes in, so nothing past a text
// reaches the server.
int CSystemConfig::HandleImportHttpsCert(int nPlatformHandle, const HttpCertImportInfo& info, int nRequestNum) {
  CSizedTextBuffer buffer1;
  CSizedTextBuffer buffer2;
  int ret = kLocalFailure;
  if (buffer1.Make(info.length1, info.text1) && buffer2.Make(info.length2, info.text2)) {
    NimbraHttpsCertImport record{};
    if (info.length1 > 0) {
      record.pBuffer1 = buffer1.Data();
      record.nSize1 = buffer1.Size();
    }
    if (info.length2 > 0) {
      record.pBuffer2 = buffer2.Data();
      record.nSize2 = buffer2.Size();
    }
    tovi::DStr::strcpy_x(record.szText28, sizeof(record.szText28), info.text3);
    ret = Nimbra_ImportHttpsCert(nPlatformHandle, &record);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CSystemConfig::HandleImportHttpsCert", ret,
                      "Nimbra_ImportHttpsCert success.", "Nimbra_ImportHttpsCert failed. error code = %d");
  }
  NotifyResult(kImportHttpsCert, ret, nRequestNum);
  return ret;
}

}  // namespace Orvane
