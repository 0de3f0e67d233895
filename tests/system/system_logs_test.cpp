// Operation, user, system, fault and device logs of the system configuration manager.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "system/SystemConfigFixture.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::LogQueryParam;
using Orvane::LogRecordInfo;

// A log record with every text full to its field and the next field's bytes behind it.
Blob LogRecordAt(Blob& area, size_t index, char tag) {
  const size_t at = 8 + index * 8912;
  area.Text(at + 0, 64, std::string(64, tag))
      .Set<int64_t>(at + 64, 1000 + static_cast<int64_t>(index))
      .Text(at + 72, 64, std::string(64, 'B'))
      .Text(at + 136, 256, std::string(256, 'C'))
      .Text(at + 392, 250, std::string(250, 'D'))
      .Text(at + 642, 8192, std::string(8192, 'E'))
      .Set<int32_t>(at + 8836, 77)
      .Set<int32_t>(at + 8840, 88)
      .Text(at + 8844, 64, std::string(64, 'F'));
  return area;
}

// The page area as the platform fills it: `count` at 0 and `records` records.
Blob PageArea(int32_t count, size_t records, char tag) {
  Blob area(8 + records * 8912);
  area.Set<int32_t>(0, count);
  for (size_t i = 0; i < records; ++i) LogRecordAt(area, i, tag);
  return area;
}

Answer PageAnswer(int32_t total, int32_t count, size_t records, char tag) {
  return Answer().Output(3, Blob::Of<int32_t>(total)).Output(4, PageArea(count, records, tag));
}

class SystemLogsTest : public SystemConfigTest {};

TEST_F(SystemLogsTest, APageIsReadForAtMostTheHundredRecordsItsAreaHolds) {
  struct Case {
    int32_t total;
    int32_t count;
    size_t records;
    size_t kept;
  };
  for (const Case& c : {Case{250, 100, 100, 100}, Case{250, 150, 100, 100}, Case{2, 2, 2, 2}, Case{5, -1, 1, 0}}) {
    SCOPED_TRACE(c.count);
    NimbraStub::Once("Nimbra_GetUserLogList", PageAnswer(c.total, c.count, c.records, 'a'));
    const int number = config->QueryUserLog(LogQueryParam(), 1, 2);
    const SystemParam param = Finish(number);
    EXPECT_EQ(param.operation, 5);
    EXPECT_EQ(param.resultValue, c.total);
    std::vector<LogRecordInfo> page;
    EXPECT_EQ(config->GetLogPage(page), 0);
    EXPECT_EQ(page.size(), c.kept);
  }
  const auto calls = NimbraStub::Calls("Nimbra_GetUserLogList");
  const auto paging = calls[0].Record<NimbraLogPaging>(2);
  EXPECT_EQ(paging.nFirst, 2);  // the second integer first
  EXPECT_EQ(paging.nSecond, 1);
}

TEST_F(SystemLogsTest, RecordsKeepTheirFieldsAndSystemPagesMarkTheirEighthField) {
  NimbraStub::Once("Nimbra_GetUserLogList", PageAnswer(1, 1, 1, 'o'));
  NimbraStub::Once("Nimbra_GetSystemLogPage", PageAnswer(1, 1, 1, 's'));
  NimbraStub::Once("Nimbra_GetUserLogList", PageAnswer(1, 1, 1, 'x').Return(-2));
  Finish(config->QueryUserLog(LogQueryParam(), 0, 0));
  std::vector<LogRecordInfo> page;
  config->GetLogPage(page);
  ASSERT_EQ(page.size(), 1u);
  const LogRecordInfo& record = page[0];
  EXPECT_EQ(record.text1, std::string(64, 'o'));
  EXPECT_EQ(record.number, 1000);
  EXPECT_EQ(record.text2, std::string(250, 'D'));
  EXPECT_EQ(record.value1, -1);
  EXPECT_EQ(record.text3, std::string(256, 'C'));
  EXPECT_EQ(record.text4, std::string(64, 'B'));
  EXPECT_EQ(record.text5, std::string(8192, 'E'));
  EXPECT_EQ(record.value2, 77);
  EXPECT_EQ(record.text6, std::string(64, 'F'));

  EXPECT_EQ(Finish(config->QuerySystemLog(LogQueryParam(), 0, 0)).operation, 6);
  config->GetLogPage(page);
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].text1, std::string(64, 's'));
  EXPECT_EQ(page[0].value2, 2);

  EXPECT_EQ(Finish(config->QueryUserLog(LogQueryParam(), 0, 0)).errorCode, -2);  // a failed page keeps the last
  config->GetLogPage(page);
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0].text1, std::string(64, 's'));
}

LogQueryParam FullQuery() {
  LogQueryParam param;
  param.queryText = std::string(600, 'q');
  param.vecEventType = {"t1", std::string(70, 't')};
  param.beginValue = 11;
  param.endValue = 12;
  param.exportValue6 = 6;
  param.exportValue7 = 7;
  param.exportValue8 = 8;
  param.exportValue9 = 9;
  param.exportText = std::string(200, 'x');
  param.exportList = {"e1", "e2"};
  param.pageText32 = std::string(40, 'p');
  param.pageValue = 14;
  param.pageText64 = std::string(70, 'g');
  param.pageValue64 = 16;
  return param;
}

TEST_F(SystemLogsTest, CountsAndPagesSendTheirFieldsAndLogEachEventTypeFirst) {
  NimbraStub::Once("Nimbra_GetOpeLogsCount",
                   Answer().Return(-3).Output(2, Blob(8).Set<int32_t>(0, 5).Set<int32_t>(4, 6)));
  EXPECT_EQ(config->QueryOpeLogCount(FullQuery()), 0);
  const SystemParam count = Finish(0);
  EXPECT_EQ(count.operation, 88);
  EXPECT_EQ(count.errorCode, -3);
  EXPECT_EQ(count.resultValue, 6);  // the second value, also on failure
  Finish(config->QuerySystemLog(FullQuery(), 0, 0));

  const auto counted = NimbraStub::Calls("Nimbra_GetOpeLogsCount")[0];
  const auto query = counted.Record<NimbraLogQuery>(1);
  EXPECT_EQ(std::string(query.szText0), std::string(511, 'q'));
  EXPECT_EQ(query.nEventTypeCount, 2);
  EXPECT_EQ(query.nValue528, 11);
  EXPECT_EQ(query.nValue536, 12);
  EXPECT_EQ(query.nValue544, 0);  // counts send no page fields
  EXPECT_EQ(query.szText552[0], '\0');
  EXPECT_EQ(query.nValue616, 0);
  std::string types(128, '\0');
  types.replace(0, 2, "t1");
  types.replace(64, 63, std::string(63, 't'));
  EXPECT_EQ(counted.args[1].extra.at(0), types);

  const auto paged = NimbraStub::Calls("Nimbra_GetSystemLogPage")[0].Record<NimbraLogQuery>(1);
  EXPECT_EQ(paged.nValue544, 16);
  EXPECT_EQ(std::string(paged.szText552), std::string(63, 'g'));
  EXPECT_EQ(paged.nValue616, 14);
  EXPECT_EQ(std::string(paged.szText620), std::string(31, 'p'));
  EXPECT_EQ(paged.nZero652, 0);

  const auto lines = HandlerLines("HandleQueryOpeLogCount");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "struLogQueryParam.vecEventType[i].c_str()=t1\n");
  EXPECT_EQ(lines[1].text, "struLogQueryParam.vecEventType[i].c_str()=" + std::string(70, 't') + "\n");
  EXPECT_EQ(lines[2].level, 6);
  EXPECT_EQ(lines[2].text, "Nimbra_GetOpeLogsCount failed. error code = -3");
}

TEST_F(SystemLogsTest, AnEmptyEventTypeListSendsCountZeroAndNullAndLogsNoTypeLine) {
  EXPECT_EQ(config->QuerySystemLogCount(LogQueryParam()), 0);
  EXPECT_EQ(Finish(0).operation, 90);
  const auto query = NimbraStub::Calls("Nimbra_GetSystemLogsCount")[0].Record<NimbraLogQuery>(1);
  EXPECT_EQ(query.nEventTypeCount, 0);
  EXPECT_EQ(query.pEventTypes, nullptr);
  const auto lines = HandlerLines("HandleQuerySystemLogCount");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetSystemLogsCount success.");
}

// The second list carries no count: captured for the length the test knows.
void CaptureSecondList(const std::string& function, size_t pointerAt, size_t entries) {
  NimbraStub::Capture(function, [pointerAt, entries](NimbraStub::Call& call, const std::vector<void*>& raw) {
    const char* list = nullptr;
    std::memcpy(&list, static_cast<const char*>(raw[1]) + pointerAt, sizeof(list));
    call.args[1].extra.push_back(list ? std::string(list, entries * 64) : std::string("null"));
  });
}

TEST_F(SystemLogsTest, ExportsSendTheirRecordAndNotifyTheAnswerTexts) {
  Blob answer(1344);
  answer.Text(0, 1280, std::string(1280, 'u')).Text(1280, 64, std::string(64, 'v'));
  NimbraStub::Script("Nimbra_ExportUserLog", Answer().Output(2, answer));
  CaptureSecondList("Nimbra_ExportUserLog", 112, 2);
  const int number = config->ExportUserLog(FullQuery());
  const SystemParam param = Finish(number);
  EXPECT_EQ(param.operation, 39);
  EXPECT_EQ(param.requestNumber, number);
  EXPECT_EQ(param.text1, std::string(64, 'v'));
  EXPECT_EQ(param.text2, std::string(1280, 'u'));
  LogQueryParam noList = FullQuery();
  noList.exportList.clear();
  EXPECT_EQ(Finish(config->ExportUserLog(noList)).operation, 39);

  const auto calls = NimbraStub::Calls("Nimbra_ExportUserLog");
  ASSERT_EQ(calls.size(), 2u);
  const auto record = calls[0].Record<NimbraLogExport>(1);
  EXPECT_EQ(std::string(record.szText0), std::string(49, 'q'));
  EXPECT_EQ(record.nValue52, 5);
  EXPECT_EQ(record.nEventTypeCount, 2);
  EXPECT_EQ(record.nValue72, 11);
  EXPECT_EQ(record.nValue80, 12);
  EXPECT_EQ(record.nValue88, 7);
  EXPECT_EQ(record.nValue92, 8);
  EXPECT_EQ(record.nValue96, 6);
  EXPECT_EQ(record.nValue100, 9);
  EXPECT_EQ(record.nValue104, 0);
  EXPECT_EQ(std::string(record.szText120), std::string(127, 'x'));
  std::string second(128, '\0');
  second.replace(0, 2, "e1");
  second.replace(64, 2, "e2");
  EXPECT_EQ(calls[0].args[1].extra.back(), second);
  const auto empty = calls[1].Record<NimbraLogExport>(1);
  EXPECT_EQ(empty.pSecondList, nullptr);
  EXPECT_EQ(empty.nValue104, 0);
  EXPECT_EQ(empty.nValue52, 5);
}

TEST_F(SystemLogsTest, EventTypeCataloguesReplaceTheirStoresOnSuccessOnly) {
  Blob type(280);
  type.Set<int32_t>(0, -42).Text(4, 256, std::string(256, 'n')).Set<int32_t>(260, 3);
  type.Pointer(272, Blob::Array({Blob(324).Text(0, 64, "sub").Set<int32_t>(320, 9)}, 324)).Set<int32_t>(264, 1);
  NimbraStub::Once("Nimbra_GetOpeEventTypeList", Answer().Deliver(10300, NimbraStub::PlainList({type}, 280)));
  NimbraStub::Once("Nimbra_GetOpeEventTypeList", Answer().Return(1).Deliver(10300, NimbraStub::PlainList({}, 280)));
  EXPECT_EQ(config->QueryLogType(), 0);
  EXPECT_EQ(Finish(0).operation, 86);
  config->QueryLogType();
  Finish(0);
  std::vector<Orvane::OpeEventTypeInfo> types;
  config->GetLogType(types);
  ASSERT_EQ(types.size(), 1u);
  EXPECT_EQ(types[0].strId, "-42");
  EXPECT_EQ(types[0].strName, std::string(256, 'n'));
  ASSERT_EQ(types[0].vecSubTypes.size(), 1u);
  EXPECT_EQ(types[0].vecSubTypes[0].typeId, "sub");

  const int number = config->QuerySystemLogType();
  EXPECT_GT(number, 0);
  EXPECT_EQ(Finish(number).operation, 89);
}

// Message 332: only a whole payload; the raw address is notified, only the masked one logged.
TEST_F(SystemLogsTest, ExportFinishedIsTakenWholeAndLogsOnlyTheMaskedAddress) {
  NimbraExportFinishedEvent event;
  std::memset(&event, 'z', sizeof(event));
  std::memset(event.szSession, 's', sizeof(event.szSession));
  std::memset(event.szFileUrl, 'u', sizeof(event.szFileUrl));
  event.nResult = -8;
  for (int length : {0, 1347}) {
    manager->NotifyExportOperateLogs(&event, length);
    ASSERT_TRUE(PumpIdle());
    EXPECT_TRUE(observer.params.empty()) << length;
  }
  manager->NotifyExportOperateLogs(nullptr, 1348);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(LogLines().empty());

  manager->NotifyExportOperateLogs(&event, sizeof(event));
  const SystemParam param = Finish(0);
  EXPECT_EQ(param.operation, 87);
  EXPECT_EQ(param.errorCode, -8);
  EXPECT_EQ(param.requestNumber, 0);
  EXPECT_EQ(param.text2, std::string(64, 's'));
  EXPECT_EQ(param.text3, std::string(1280, 'u'));
  const auto lines = HandlerLines("NotifyExportOperateLogs");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 4);
  EXPECT_EQ(lines[0].text, "szSession =" + std::string(64, 's') + ",struParam.szFileUrl = SW6(" +
                               std::string(1280, 'u') + ").\n");
}

Blob FaultRecord(char tag) {
  Blob record(2232);
  const size_t texts[][2] = {{0, 128},    {128, 250},  {378, 4},    {382, 250},  {632, 64},
                             {696, 128},  {824, 250},  {1074, 128}, {1202, 250}, {1452, 8},
                             {1460, 250}, {1710, 4},   {1714, 250}, {1968, 256}};
  for (const auto& field : texts) record.Text(field[0], field[1], std::string(field[1], tag));
  record.Set<int32_t>(1964, 19).Set<int64_t>(2224, 1LL << 40);
  return record;
}

TEST_F(SystemLogsTest, FaultPagesAreKeptPerRequestAndTakenOnce) {
  NimbraStub::Once("Nimbra_GetPageFaultList",
                   Answer().Deliver(15001, NimbraStub::PagedList(7, {FaultRecord('f'), FaultRecord('g')}, 2232))
                       .Output(1, Blob(392).Set<int32_t>(0, 31)));
  NimbraStub::Once("Nimbra_GetPageFaultList", Answer().Deliver(15001, NimbraStub::PagedList(0, {}, 2232)));
  NimbraStub::Once("Nimbra_GetPageFaultList", Answer().Return(4));
  Orvane::FaultLogParam query;
  query.value1 = 3;
  query.filter.texts = {"a"};
  query.filter.values = {5, 6};
  query.filter.text1 = std::string(60, '1');
  query.filter.flag = true;
  const int first = config->QueryFaultLog(query);
  const SystemParam param = Finish(first);
  EXPECT_EQ(param.operation, 111);
  EXPECT_EQ(param.resultValue, 31);  // the query's first value after the call
  const int second = config->QueryFaultLog(Orvane::FaultLogParam());
  EXPECT_EQ(Finish(second).resultValue, 0);
  const int failed = config->QueryFaultLog(Orvane::FaultLogParam());
  Finish(failed);

  Orvane::FaultLogPage page;
  ASSERT_EQ(config->GetFaultLogPage(first, page), 0);
  EXPECT_EQ(page.total, 7);
  ASSERT_EQ(page.faults.size(), 2u);
  const Orvane::FaultLogInfo& fault = page.faults[0];
  EXPECT_EQ(fault.text1, std::string(128, 'f'));
  EXPECT_EQ(fault.text3, std::string(4, 'f'));
  EXPECT_EQ(fault.text10, std::string(8, 'f'));
  EXPECT_EQ(fault.text13, std::string(250, 'f'));
  EXPECT_EQ(fault.value, 19);
  EXPECT_EQ(fault.text14, std::string(256, 'f'));
  EXPECT_EQ(fault.number, 1LL << 40);
  EXPECT_EQ(config->GetFaultLogPage(first, page), -1);
  ASSERT_EQ(config->GetFaultLogPage(second, page), 0);
  EXPECT_EQ(page.total, 0);
  EXPECT_TRUE(page.faults.empty());
  EXPECT_EQ(config->GetFaultLogPage(failed, page), -1);

  const auto calls = NimbraStub::Calls("Nimbra_GetPageFaultList");
  const auto record = calls[0].Record<NimbraFaultQuery>(1);
  EXPECT_EQ(record.nValue0, 3);
  EXPECT_EQ(std::string(record.szFilter1), std::string(49, '1'));
  EXPECT_EQ(record.nTextCount, 1);
  EXPECT_EQ(record.nValueCount, 2);
  EXPECT_EQ(record.byFilterFlag, 1);
  EXPECT_EQ(calls[0].args[1].extra.at(0), std::string("a") + std::string(63, '\0'));
  int32_t values[2] = {5, 6};
  EXPECT_EQ(calls[0].args[1].extra.at(1), std::string(reinterpret_cast<const char*>(values), 8));
  const auto empty = calls[1].Record<NimbraFaultQuery>(1);
  EXPECT_EQ(empty.nTextCount, 0);
  EXPECT_EQ(empty.pTexts, nullptr);
  EXPECT_EQ(empty.nValueCount, 0);
  EXPECT_EQ(empty.pValues, nullptr);
}

TEST_F(SystemLogsTest, FaultAndDeviceLogExportsFillTheirRecords) {
  Blob answer(576);
  answer.Text(0, 512, std::string(512, 'a')).Text(512, 64, std::string(64, 'b'));
  NimbraStub::Script("Nimbra_ExportFaultList", Answer().Output(2, answer));
  NimbraStub::Script("Nimbra_ExportDeviceList", Answer().Output(2, answer));
  Orvane::FaultLogExportParam fault;
  fault.filter.beginValue = 1;
  fault.filter.value = 9;
  fault.value1 = 31;
  fault.value4 = 34;
  fault.text = "t";
  fault.value5 = 35;
  const SystemParam exported = Finish(config->ExportFaultLog(fault));
  EXPECT_EQ(exported.operation, 112);
  EXPECT_EQ(exported.text1, std::string(64, 'b'));
  EXPECT_EQ(exported.text2, std::string(512, 'a'));
  const auto record = NimbraStub::Calls("Nimbra_ExportFaultList")[0].Record<NimbraFaultExport>(1);
  EXPECT_EQ(record.nFilterBegin, 1);
  EXPECT_EQ(record.nFilterValue, 9);
  EXPECT_EQ(record.nValue380, 31);
  EXPECT_EQ(record.nValue392, 34);
  EXPECT_STREQ(record.szText396, "t");
  EXPECT_EQ(record.nValue524, 35);

  CaptureSecondList("Nimbra_ExportDeviceList", 208, 2);
  const SystemParam device = Finish(config->ExportDeviceLog(FullQuery(), 44));
  EXPECT_EQ(device.operation, 41);
  EXPECT_EQ(device.text1, std::string(64, 'b'));
  const auto calls = NimbraStub::Calls("Nimbra_ExportDeviceList");
  const auto log = calls[0].Record<NimbraDeviceLogExport>(1);
  EXPECT_EQ(std::string(log.szText0), std::string(49, 'q'));
  EXPECT_EQ(log.nValue52, 6);
  EXPECT_EQ(log.nValue56, 9);
  EXPECT_EQ(std::string(log.szText64), std::string(127, 'x'));
  EXPECT_EQ(log.nValue192, 7);
  EXPECT_EQ(log.nValue216, 8);
  EXPECT_EQ(log.nValue220, 44);
  std::string second(128, '\0');
  second.replace(0, 2, "e1");
  second.replace(64, 2, "e2");
  EXPECT_EQ(calls[0].args[1].extra.back(), second);
}

TEST_F(SystemLogsTest, DeviceLogNotifiesTheIdentifierAsGivenWithoutANumber) {
  NimbraStub::Script("Nimbra_GetDeviceLocalLog", Answer().Output(2, Blob::Text("session")));
  const std::string device(80, 'd');
  EXPECT_EQ(config->QueryDeviceLog(device, 5, 6), 0);
  const SystemParam param = Finish(0);
  EXPECT_EQ(param.operation, 51);
  EXPECT_EQ(param.requestNumber, 0);
  EXPECT_EQ(param.text2, device);
  const auto call = NimbraStub::Calls("Nimbra_GetDeviceLocalLog")[0];
  const auto request = call.Record<NimbraDeviceLogRequest>(1);
  EXPECT_EQ(std::string(request.szDeviceId), std::string(55, 'd'));
  EXPECT_EQ(request.nValue56, 5);
  EXPECT_EQ(request.nValue64, 6);
  EXPECT_EQ(call.Int(3), 64);
}

}  // namespace
}  // namespace OrvaneTest
