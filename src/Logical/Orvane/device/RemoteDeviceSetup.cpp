// Device initialisation, address check, imports, export, the video-intercom
// template and the synchronous password encoding.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"
#include "device/RemoteDevice.h"
#include "frame/Log.h"
#include "frame/PlatformBuffer.h"
#include "tovi/DStr.h"
#include "win32/WideFile.h"

namespace Orvane {
namespace {


struct FileCloser {
  void operator()(FILE* pFile) const { std::fclose(pFile); }
};
struct BufferFreer {
  void operator()(char* pBuffer) const { std::free(pBuffer); }
};
using FileContent = std::unique_ptr<char, BufferFreer>;

// Reads the whole file into a buffer with a NUL after the content. Any failed
// step ends the import (after its log line): the platform never gets an
// unsized or partial file. The length must fit the record's signed 32 bits.
bool ReadIntercomFile(const std::wstring& wstrPath, FileContent& content, int32_t& nLength) {
  static const char kFunction[] = "Orvane::CRemoteDevice::HandleImportVideoIntercomDevice";
  std::unique_ptr<FILE, FileCloser> file(_wfopen(wstrPath.c_str(), L"rb"));
  if (!file) return false;
  int64_t nSize = -1;
  if (_fseeki64(file.get(), 0, SEEK_END) == 0) nSize = _ftelli64(file.get());
  if (nSize < 0) {
    ORVANE_LOG(CRemoteDevice::kLogFile, kFunction, kLogFailure, "%s", "HandleImportVideoIntercomDevice ftell return error.");
    return false;
  }
  if (nSize > INT32_MAX) {
    ORVANE_LOG(CRemoteDevice::kLogFile, kFunction, kLogFailure, "%s", "HandleImportVideoIntercomDevice file too large.");
    return false;
  }
  content.reset(static_cast<char*>(std::calloc(static_cast<size_t>(nSize) + 1, 1)));
  if (!content) return false;
  if (_fseeki64(file.get(), 0, SEEK_SET) != 0) {
    ORVANE_LOG(CRemoteDevice::kLogFile, kFunction, kLogFailure, "%s", "fseek struVideointercomparam.pDeviceFile fail.");
    return false;
  }
  if (nSize > 0 && std::fread(content.get(), static_cast<size_t>(nSize), 1, file.get()) != 1) {
    ORVANE_LOG(CRemoteDevice::kLogFile, kFunction, kLogFailure, "%s", "fread struVideointercomparam.pDeviceFile fail.");
    return false;
  }
  nLength = static_cast<int32_t>(nSize);
  return true;
}

}  // namespace

// ---- Public operations ----

int CRemoteDevice::InitDevice(const InitDeviceInfo& info) {
  return RequestWithoutNumber<&CRemoteDevice::HandleInitDevice>(CurrentPlatformHandle(), info);
}

int CRemoteDevice::IsDeviceIPValid(const std::string& strText) {
  return RequestWithoutNumber<&CRemoteDevice::HandleIsDeviceIPValid>(CurrentPlatformHandle(), strText);
}

int CRemoteDevice::ImportP2PDevice(const std::string& strText1, const std::string& strText2) {
  return RequestWithoutNumber<&CRemoteDevice::HandleImportP2PDevice>(CurrentPlatformHandle(), strText1, strText2);
}

int CRemoteDevice::ImportVideoIntercomDevice(const ImportVideoIntercomDevParam& param) {
  return RequestWithoutNumber<&CRemoteDevice::HandleImportVideoIntercomDevice>(CurrentPlatformHandle(), param);
}

int CRemoteDevice::ExportDeviceFile(const std::vector<std::string>& vecDeviceCodes) {
  return RequestWithoutNumber<&CRemoteDevice::HandleExportDeviceFile>(CurrentPlatformHandle(), vecDeviceCodes);
}

int CRemoteDevice::DownloadTemplate() {
  return Request<&CRemoteDevice::HandleDownloadTemplate>(CurrentPlatformHandle());
}

// Runs on the caller's thread and holds the cache lock across the platform
// call, so no getter or worker sees the caches meanwhile. Neither the password
// nor its encoded form may reach a log line.
void CRemoteDevice::HandleEncoderPwd(const std::string& strPassword, std::string& strEncoded) {
  boost::mutex::scoped_lock lock(m_mutexCache);
  char szEncoded[NIMBRA_DEVICE_PWD_SIZE] = {};
  const int ret = Nimbra_EncodeDevicePWD(strPassword.c_str(), szEncoded, sizeof(szEncoded));
  std::string strResult;
  if (ret != 0) {
    ORVANE_LOG(kLogFile, "Orvane::CRemoteDevice::HandleEncoderPwd", kLogFailure, "%s",
               "Nimbra_EncodeDevicePWD failed.");
  } else {
    strResult = CRecord(szEncoded).Text(0, sizeof(szEncoded));
  }
  if (!strResult.empty()) strEncoded = strResult;
}

// ---- Workers ----

void CRemoteDevice::HandleInitDevice(int nPlatformHandle, const InitDeviceInfo& info) {
  NimbraDeviceInitRecord record;
  std::memset(&record, 0, sizeof(record));
  tovi::DStr::strcpy_x(record.szText1, sizeof(record.szText1), info.strText1);
  tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), info.strText2);
  tovi::DStr::strcpy_x(record.szText3, sizeof(record.szText3), info.strText3);
  tovi::DStr::strcpy_x(record.szText4, sizeof(record.szText4), info.strText4);
  tovi::DStr::strcpy_x(record.szText5, sizeof(record.szText5), info.strText5);
  tovi::DStr::strcpy_x(record.szText6, sizeof(record.szText6), info.strText6);
  tovi::DStr::strcpy_x(record.szText7, sizeof(record.szText7), info.strText7);
  tovi::DStr::strcpy_x(record.szText8, sizeof(record.szText8), info.strText8);
  const int ret = Nimbra_InitDevice(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleInitDevice", ret, "Nimbra_InitDevice success.",
                    "Nimbra_InitDevice failed. error code = %d");
  Param result = NewParam(eInitDevice, ret);
  result.strParam1 = info.strText1;
  result.strParam2 = info.strText2;
  Notify(std::move(result));
}

void CRemoteDevice::HandleIsDeviceIPValid(int nPlatformHandle, const std::string& strText) {
  uint8_t bValid = 0;
  const int ret = Nimbra_IsDeviceIPValid(nPlatformHandle, strText.c_str(), &bValid);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleIsDeviceIPValid", ret, "Nimbra_IsDeviceIPValid success.",
                    "Nimbra_IsDeviceIPValid failed. error code = %d");
  Param result = NewParam(eIsDeviceIPValid, ret);
  result.nResult = bValid;
  result.strParam1 = strText;
  Notify(std::move(result));
}

void CRemoteDevice::HandleImportP2PDevice(int nPlatformHandle, const std::string& strText1,
                                          const std::string& strText2) {
  const int ret = Nimbra_ImportDevice(nPlatformHandle, strText1.c_str(), strText2.c_str());
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleImportP2PDevice", ret, "Nimbra_ImportDevice success.",
                    "Nimbra_ImportDevice failed. error code = %d");
  Param result = NewParam(eImportP2PDevice, ret);
  Notify(std::move(result));
}

// Every request ends in one notification: a file that cannot be read whole
// is answered with the local failure code and no platform call.
void CRemoteDevice::HandleImportVideoIntercomDevice(int nPlatformHandle, const ImportVideoIntercomDevParam& param) {
  Param result = NewParam(eImportVideoIntercomDevice, kLocalFailure);
  FileContent content;
  int32_t nLength = 0;
  if (ReadIntercomFile(param.wstrFilePath, content, nLength)) {
    NimbraVideoIntercomImportRecord record;
    std::memset(&record, 0, sizeof(record));
    record.nValue = param.nValue;
    tovi::DStr::strcpy_x(record.szText2, sizeof(record.szText2), param.strText2);
    record.nFileLength = nLength;
    record.pFileContent = content.get();
    NimbraVideoIntercomImportAnswer answer;
    std::memset(&answer, 0, sizeof(answer));
    const int ret = Nimbra_ImportVideoIntercomDev(nPlatformHandle, &record, &answer);
    ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleImportVideoIntercomDevice", ret,
                      "Nimbra_ImportVideoIntercomDev success.",
                      "Nimbra_ImportVideoIntercomDev failed. error code = %d");
    result.nErrorCode = ret;
    result.nImportValue1 = answer.nValue1;
    result.nImportValue2 = answer.nValue2;
  }
  Notify(std::move(result));
}

// Only the first codes fit the platform's list, and the platform is told how
// many were copied. Its buffer goes back whenever it handed one out.
void CRemoteDevice::HandleExportDeviceFile(int nPlatformHandle, const std::vector<std::string>& vecDeviceCodes) {
  NimbraExportDeviceList list;
  std::memset(&list, 0, sizeof(list));
  const size_t nCodes = std::min<size_t>(vecDeviceCodes.size(), NIMBRA_EXPORT_DEVICE_MAX);
  for (size_t i = 0; i < nCodes; ++i)
    tovi::DStr::strcpy_x(list.codes[i].szText, sizeof(list.codes[i].szText), vecDeviceCodes[i]);
  char* pData = nullptr;
  int32_t nLength = 0;
  const int ret = Nimbra_ExportDeviceFile(nPlatformHandle, static_cast<int>(nCodes), &list, &pData, &nLength);
  const PlatformBuffer<char> buffer(pData);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CRemoteDevice::HandleExportDeviceFile", ret, "Nimbra_ExportDeviceFile success.",
                    "Nimbra_ExportDeviceFile failed. error code = %d");
  if (ret == 0 && pData && nLength > 0) {
    std::string strFile = CRecord(pData).Text(0, static_cast<size_t>(nLength));
    boost::mutex::scoped_lock lock(m_mutexCache);
    m_strExportDeviceFile.swap(strFile);
  }
  Param result = NewParam(eExportDeviceFile, ret);
  Notify(std::move(result));
}

// Unlike the other workers it logs a failure at level 4 too; the text the
// buffer holds goes out either way.
void CRemoteDevice::HandleDownloadTemplate(int nPlatformHandle, int nRequestNum) {
  static const char kFunction[] = "Orvane::CRemoteDevice::HandleDownloadTemplate";
  char szTemplate[NIMBRA_INTERCOM_TEMPLATE_SIZE] = {};
  const int ret = Nimbra_GetIntercomDeviceTemplate(nPlatformHandle, szTemplate);
  if (ret == 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "%s", "Nimbra_GetIntercomDeviceTemplate success.");
  } else {
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "Nimbra_GetIntercomDeviceTemplate failed. error code = %d", ret);
  }
  Param result = NewParam(eDownloadTemplate, ret);
  result.strParam1 = CRecord(szTemplate).Text(0, sizeof(szTemplate));
  result.nRequestNum = nRequestNum;
  Notify(std::move(result));
}

}  // namespace Orvane
