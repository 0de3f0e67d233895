#include "collection/DomainConverters.h"

namespace Orvane {

void ReadDomainRecord(CRecord record, DomainInfo& info) {
  info.strDomainId = record.Text(0, 64);
  info.strText3 = record.Text(192, 256);
  info.nValue3 = record.Decimal(448, 24);
  info.strText7 = record.Text(472, 128);
  info.strText8 = record.Text(600, 256);
  info.strText1 = record.Text(856, 256);
  info.strText2 = record.Text(1112, 128);
  info.nValue1 = record.Int(1240);
  info.strText4 = record.Text(1248, 64);
  info.nValue2 = record.Int(1312);
  info.strText6 = record.Text(1316, 250);
  info.strText9 = record.Text(1566, 1024);
  info.strText5 = record.Text(2590, 256);
}

void ConvertDomainPage(CRecord record, DomainPageInfo& output) {
  if (!record.Pointer(8)) return;
  output.nTotal = record.Int(0);
  AppendRecords(Elements(record, PagedList(kDomainRecordSize)), output.vecDomains, ReadDomainRecord);
}

}  // namespace Orvane
