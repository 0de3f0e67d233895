#pragma once
// The quick-command list as the XML text kept in the server's user data: a
// declaration, then one top-level "QuickCommand" element per command with the
// attributes "name", "url" and "method", in that order.
#include <string>
#include <vector>

#include "Orvane/IQuickCommand.h"

namespace Orvane {

// Replaces `strText` with the printed document (tab indentation, one node a line).
void WriteQuickCommandXml(const std::vector<QucikComandInfo>& vecCommands, std::string& strText);

// Parses `nLength` bytes of `pBuffer` in place (the buffer is modified) and
// appends one command per top-level "QuickCommand" element that has both a
// "name" and a "url"; a missing or non-numeric "method" reads as 0. A null
// buffer, a length of zero or below, or text that does not parse adds nothing.
void ParseQuickCommandXml(char* pBuffer, int nLength, std::vector<QucikComandInfo>& vecCommands);

}  // namespace Orvane
