#include "organisation/QuickCommand.h"

#include <cstring>
#include <limits>
#include <string>

#include <boost/thread/locks.hpp>

#include "Nimbra/Nimbra.h"
#include "frame/Log.h"
#include "frame/PlatformBuffer.h"
#include "organisation/QuickCommandXml.h"

namespace Orvane {
namespace {

// The name of the server's user data that holds the list.
const char* const kUserDataName = "quickcmd.xml";

using Op = IQuickCommandObserver::Operation;

// The length of a NUL-terminated text as the parser takes it; a text too long
// for its signed length counts as empty rather than as a negative size.
int TextLength(const char* pText) {
  const size_t nLength = std::strlen(pText);
  return nLength <= static_cast<size_t>(std::numeric_limits<int>::max()) ? static_cast<int>(nLength) : 0;
}

}  // namespace

CQuickCommand::CQuickCommand(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CQuickCommand") {}

int CQuickCommand::SaveQuickCommandInfo(const std::vector<QucikComandInfo>& vecCommands) {
  return RequestWithoutNumber<&CQuickCommand::HandleSaveQuickCommandInfo>(CurrentPlatformHandle(), vecCommands);
}

int CQuickCommand::QueryQuickCommandInfo() {
  return RequestWithoutNumber<&CQuickCommand::HandleQueryQuickCommandInfo>(CurrentPlatformHandle());
}

void CQuickCommand::GetQuickCommandInfo(std::vector<QucikComandInfo>& out) {
  if (&out == &vecQuickCommands) return;
  boost::lock_guard<boost::mutex> lock(m_cacheMutex);
  out = vecQuickCommands;
}

int CQuickCommand::HandleSaveQuickCommandInfo(int nPlatformHandle, const std::vector<QucikComandInfo>& vecCommands) {
  static const char kFunction[] = "Orvane::CQuickCommand::HandleSaveQuickCommandInfo";
  std::string strDocument;
  WriteQuickCommandXml(vecCommands, strDocument);
  const int ret = Nimbra_SaveUserData(nPlatformHandle, kUserDataName, strDocument.c_str(),
                                      static_cast<int>(strDocument.size()));
  if (ret == 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "Nimbra_SaveUserData success. user data name = %s", kUserDataName);
  } else {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_SaveUserData failed. user data name = %s, error code = %d",
               kUserDataName, ret);
  }
  // The cache keeps the list of the last read until the next one succeeds.
  Notify(NewParam(Op::eSaveQuickCommandInfo, ret));
  return ret;
}

int CQuickCommand::HandleQueryQuickCommandInfo(int nPlatformHandle) {
  static const char kFunction[] = "Orvane::CQuickCommand::HandleQueryQuickCommandInfo";
  char* pData = nullptr;
  const int ret = Nimbra_GetUserData(nPlatformHandle, kUserDataName, &pData);
  // Released on every path, a failed call's buffer included.
  const PlatformBuffer<char> buffer(pData);
  if (ret != 0) {
    ORVANE_LOG(kLogFile, kFunction, kLogFailure, "Nimbra_GetUserData failed. user data name = %s, error code = %d",
               kUserDataName, ret);
  } else {
    ORVANE_LOG(kLogFile, kFunction, kLogSuccess, "Nimbra_GetUserData success. user data name = %s", kUserDataName);
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    vecQuickCommands.clear();
    if (pData) ParseQuickCommandXml(pData, TextLength(pData), vecQuickCommands);
  }
  Notify(NewParam(Op::eQueryQuickCommandInfo, ret));
  return ret;
}

int CQuickCommandDelegate::SaveQuickCommandInfo(const std::vector<QucikComandInfo>& vecCommands) {
  return m_pManager->SaveQuickCommandInfo(vecCommands);
}

int CQuickCommandDelegate::QueryQuickCommandInfo() { return m_pManager->QueryQuickCommandInfo(); }

void CQuickCommandDelegate::GetQuickCommandInfo(std::vector<QucikComandInfo>& out) {
  m_pManager->GetQuickCommandInfo(out);
}

}  // namespace Orvane
