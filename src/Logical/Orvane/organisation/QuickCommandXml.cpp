#include "organisation/QuickCommandXml.h"

#include "tovi/pugi.h"

namespace Orvane {

void WriteQuickCommandXml(const std::vector<QucikComandInfo>& vecCommands, std::string& strText) {
  tovi::pugi::xml_document document;
  tovi::pugi::xml_node declaration = document.append_child(tovi::pugi::node_declaration);
  declaration.append_attribute("version").set_value("1.0");
  declaration.append_attribute("encoding").set_value("utf-8");
  for (const QucikComandInfo& command : vecCommands) {
    tovi::pugi::xml_node element = document.append_child("QuickCommand");
    element.append_attribute("name").set_value(command.strName.c_str());
    element.append_attribute("url").set_value(command.strUrl.c_str());
    element.append_attribute("method").set_value(command.nMethod);
  }
  tovi::pugi::xml_string_writer writer;
  document.print(writer, "\t", tovi::pugi::format_indent, tovi::pugi::encoding_auto, 0);
  strText = writer.result;
}

void ParseQuickCommandXml(char* pBuffer, int nLength, std::vector<QucikComandInfo>& vecCommands) {
  // A negative length would reach the parser as a huge size: treat it as empty.
  if (!pBuffer || nLength <= 0) return;
  tovi::pugi::xml_document document;
  if (!document.load_buffer_inplace(pBuffer, static_cast<size_t>(nLength), tovi::pugi::parse_default,
                                    tovi::pugi::encoding_auto)) {
    return;
  }
  for (tovi::pugi::xml_node element = document.child("QuickCommand"); element;
       element = element.next_sibling("QuickCommand")) {
    const tovi::pugi::xml_attribute name = element.attribute("name");
    const tovi::pugi::xml_attribute url = element.attribute("url");
    if (!name || !url) continue;
    QucikComandInfo command;
    command.strName = name.value();
    command.strUrl = url.value();
    command.nMethod = element.attribute("method").as_int(0);
    vecCommands.push_back(command);
  }
}

}  // namespace Orvane
