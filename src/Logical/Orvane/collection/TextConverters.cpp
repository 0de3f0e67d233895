#include "collection/TextConverters.h"

#include "collection/SimpleListConverters.h"

namespace Orvane {
namespace {

// Template texts: id, name, and the content behind a pointer, within the
// length the record gives. A record without content (no pointer, or a length
// of zero or below) leaves the content as it was: a list's records start
// empty, the single template keeps what an earlier answer gave it.
void ReadTemplate(CRecord item, AlarmProtocolTemplateInfo& info) {
  item.TextInto(0, 64, info.templateId);
  item.TextInto(64, 256, info.name);
  item.PointedTextInto(328, item.Int(320), info.content);
}

}  // namespace

void ConvertTextList64(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, PlainList(64)), 64, output);
}

void ConvertTextList256(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, PlainList(256)), 256, output);
}

void ConvertTextList312(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, PlainList(312)), 312, output);
}

void ConvertTextList320(CRecord record, std::vector<std::string>& output) {
  AppendTexts(Elements(record, PlainList(320)), 320, output);
}

void ConvertTextPairList576(CRecord record, std::vector<AssociateMailUser>& output) {
  AppendRecords(Elements(record, PlainList(576)), output, [](CRecord item, AssociateMailUser& user) {
    user.user = item.Text(0, 256);
    user.mailAddress = item.Text(256, 320);
  });
}

void ConvertTextQuadList(CRecord record, std::vector<TextQuadInfo>& output) {
  AppendRecords(Elements(record, PlainList(442)), output, [](CRecord item, TextQuadInfo& quad) {
    quad.strFirst = item.Text(0, 64);
    quad.strSecond = item.Text(64, 64);
    quad.strThird = item.Text(128, 250);
    quad.strFourth = item.Text(378, 64);
  });
}

void ConvertTextTripleList(CRecord record, std::vector<AlarmProtocolTemplateInfo>& output) {
  AppendRecords(Elements(record, PlainList(336)), output, ReadTemplate);
}

void ConvertTextTripleRecord(CRecord record, AlarmProtocolTemplateInfo& output) { ReadTemplate(record, output); }

void ConvertAlarmPlanStatusResult(CRecord record, std::vector<EventFailInfo>& output) {
  // A count of zero or below leaves the failures as they were; a positive one
  // replaces them with the items the answer carries: none when it gives no
  // items, whatever the count says (a count alone never sizes the list).
  if (CountAt(record, 0) == 0) return;
  const CElements items = Elements(record, PlainList(384));
  output.resize(items.size());
  FillTextTripleValueList(items, output);
}

void ConvertAlarmPlanSaveResult(CRecord record, EventOperateResult& output) {
  ConvertAlarmPlanStatusResult(record, output.failures);
  AppendTexts(Elements(record, ListAt(16, 24, 512)), 512, output.ids);
}

}  // namespace Orvane
