#pragma once
// Building and comparing quick-command lists in the tests.
#include <string>
#include <vector>

#include "Orvane/IQuickCommand.h"

namespace OrvaneTest {

inline Orvane::QucikComandInfo Command(int nMethod, const std::string& strName, const std::string& strUrl) {
  Orvane::QucikComandInfo command;
  command.nMethod = nMethod;
  command.strName = strName;
  command.strUrl = strUrl;
  return command;
}

// "name|url|method" per command, so that lists compare and print readably.
inline std::vector<std::string> Describe(const std::vector<Orvane::QucikComandInfo>& commands) {
  std::vector<std::string> out;
  for (const auto& command : commands)
    out.push_back(command.strName + "|" + command.strUrl + "|" + std::to_string(command.nMethod));
  return out;
}

}  // namespace OrvaneTest
