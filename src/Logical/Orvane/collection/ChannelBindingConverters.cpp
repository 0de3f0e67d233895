#include "collection/ChannelBindingConverters.h"

#include <utility>

namespace Orvane {
namespace {

// What an answer reads of the relation record: the single query only the
// channel id and the items (without their third text).
enum class RelationFields { ChannelAndItems, All };

void ReadRelation(CRecord record, ChannelBindingRelation& relation, RelationFields fields) {
  const bool all = fields == RelationFields::All;
  if (all) {
    record.TextInto(0, 56, relation.text1);
    record.TextInto(56, 256, relation.text2);
    record.TextInto(376, 256, relation.text3);
    record.TextInto(632, 128, relation.text4);
    record.TextInto(760, 256, relation.text5);
    relation.number1 = record.Int(1016);
    record.TextInto(1020, 256, relation.text6);
  }
  record.TextInto(312, 64, relation.channelId);
  AppendRecords(Elements(record, ListAt(1276, 1280, kChannelBindingItemSize)), relation.items,
                [all](CRecord entry, ChannelBindingItem& item) {
                  entry.TextInto(0, 64, item.boundId);
                  entry.TextInto(64, 256, item.itemText1);
                  entry.TextInto(448, 256, item.itemText2);
                  if (all) entry.TextInto(320, 128, item.itemText3);
                  item.itemNumber = entry.Int(704);
                });
}

}  // namespace

void ConvertVideoRelationDetail(CRecord record, ChannelBindingRelationPage& output) {
  output.count = 1;
  ChannelBindingRelation relation;
  ReadRelation(record, relation, RelationFields::ChannelAndItems);
  output.relations.push_back(std::move(relation));
}

void ConvertDevicePage(CRecord record, ChannelBindingRelationPage& output) {
  output.count = record.Int(0);
  AppendRecords(Elements(record, PagedList(kChannelRelationRecordSize)), output.relations,
                [](CRecord element, ChannelBindingRelation& relation) {
                  ReadRelation(element, relation, RelationFields::All);
                });
}

}  // namespace Orvane
