// Soft-trigger alarm types and custom alarm code types.
#include <cstring>
#include <utility>

#include "Nimbra/Nimbra.h"
#include "collection/EventConfigConverters.h"
#include "collection/ListCollector.h"
#include "event/EventConfig.h"
#include "event/EventConfigRequests.h"
#include "frame/Log.h"
#include "tovi/DStr.h"

namespace Orvane {
namespace {


using Op = IEventConfigObserver::Operation;

// Adding leaves the type id empty: the platform assigns it.
NimbraSoftTriggerAlarmType SoftTriggerRecord(const SoftTriggerAlarmInfo& info, bool bWithId) {
  // Starting from a fully zeroed record means that a field not written below, such as the type id
  // when bWithId is false, reaches the platform as zeros and not as leftover stack bytes.
  NimbraSoftTriggerAlarmType record = ZeroedRecord<NimbraSoftTriggerAlarmType>();
  if (bWithId) tovi::DStr::strcpy_x(record.szTypeId, sizeof(record.szTypeId), info.typeId);
  // Each copy is bounded by sizeof the destination field, so a change of width in the platform
  // record is followed here without an edit. That works only while the fields are arrays, not
  // pointers.
  tovi::DStr::strcpy_x(record.szName, sizeof(record.szName), info.name);
  tovi::DStr::strcpy_x(record.szRemark, sizeof(record.szRemark), info.remark);
  return record;
}

// Adding and updating copy the remark at its field's full width alike.
NimbraCustomAlarmCodeType CustomCodeRecord(const CustomAlarmCodeTypeInfo& info, bool bWithId) {
  NimbraCustomAlarmCodeType record = ZeroedRecord<NimbraCustomAlarmCodeType>();
  // The code is a number in info but a text field in the platform record, so it is converted
  // first: 1001 is written as "1001". It is sent both when adding and when updating, unlike the
  // type id on the next line.
  tovi::DStr::strcpy_x(record.szCode, sizeof(record.szCode), tovi::DStr::itoa(info.code));
  if (bWithId) tovi::DStr::strcpy_x(record.szTypeId, sizeof(record.szTypeId), info.typeId);
  tovi::DStr::strcpy_x(record.szName, sizeof(record.szName), info.name);
  tovi::DStr::strcpy_x(record.szRemark, sizeof(record.szRemark), info.remark);
  // The flag and the value are handed over as they are, with no range check, so the caller has to
  // supply what the platform accepts.
  record.byFlag = info.flag;
  record.nValue = info.value;
  return record;
}

}  // namespace

// No request number is involved in adding or updating a type: the handler reports -1 in its place.
// The deletes and the queries in this group do get one.
int CEventConfig::AddSoftTriggerAlarmType(const SoftTriggerAlarmInfo& info) {
  return RequestWithoutNumber<&CEventConfig::HandleAddSoftTriggerAlarmType>(m_nPlatformHandle, info);
}

int CEventConfig::UpdateSoftTriggerAlarmType(const SoftTriggerAlarmInfo& info) {
  return RequestWithoutNumber<&CEventConfig::HandleUpdateSoftTriggerAlarmType>(m_nPlatformHandle, info);
}

// The two deletes call with the handle the user manager reports now.
int CEventConfig::DeleteSoftTriggerAlarmType(int nDeleteOption, const std::string& strTypeId) {
  // The arguments must stand in the order of the handler's parameters: handle, delete option, type
  // id, with the request number added at the end by Request. The first two are both integers, so
  // swapping them would compile without complaint.
  return Request<&CEventConfig::HandleDeleteSoftTriggerAlarmType>(CurrentPlatformHandle(), nDeleteOption, strTypeId);
}

int CEventConfig::QuerySoftTriggerAlarmTypeList(const std::string& strQueryText) {
  return Request<&CEventConfig::HandleQuerySoftTriggerAlarmTypeList>(m_nPlatformHandle, strQueryText);
}

int CEventConfig::AddCustomAlarmCodeType(const CustomAlarmCodeTypeInfo& info) {
  return RequestWithoutNumber<&CEventConfig::HandleAddCustomAlarmCodeType>(m_nPlatformHandle, info);
}

int CEventConfig::UpdateCustomAlarmCodeType(const CustomAlarmCodeTypeInfo& info) {
  return RequestWithoutNumber<&CEventConfig::HandleUpdateCustomAlarmCodeType>(m_nPlatformHandle, info);
}

int CEventConfig::DeleteCustomAlarmCodeType(const std::string& strTypeId) {
  return Request<&CEventConfig::HandleDeleteCustomAlarmCodeType>(CurrentPlatformHandle(), strTypeId);
}

// The answer to this query is not kept under its request number. It replaces the single kept list,
// which is read through GetCustomAlarmCodeTypeList; the number only lets an observer recognise the
// notification.
int CEventConfig::QueryCustomAlarmCodeTypeList(const std::string& strQueryText) {
  return Request<&CEventConfig::HandleQueryCustomAlarmCodeTypeList>(m_nPlatformHandle, strQueryText);
}

void CEventConfig::HandleAddSoftTriggerAlarmType(int nPlatformHandle, const SoftTriggerAlarmInfo& info) {
  // Passing false leaves the type id out, and the platform returns the one it assigned in newId.
  const NimbraSoftTriggerAlarmType record = SoftTriggerRecord(info, false);
  CFixedField<64> newId;
  const int ret = Nimbra_AddSoftTriggerAlarmType(nPlatformHandle, &record, newId.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleAddSoftTriggerAlarmType", ret,
                    "Nimbra_AddSoftTriggerAlarmType success.",
                    "Nimbra_AddSoftTriggerAlarmType failed, error code = %d");
  // The notification goes out with the id text whatever the outcome, so the code must be checked
  // before the id is used.
  NotifyText(Op::eAddSoftTriggerAlarmType, ret, -1, newId.Text());
}

void CEventConfig::HandleUpdateSoftTriggerAlarmType(int nPlatformHandle, const SoftTriggerAlarmInfo& info) {
  // Passing true copies the type id, which an update needs to name its target. The whole record is
  // sent, so name and remark must hold their wanted values even if only one of them changed.
  const NimbraSoftTriggerAlarmType record = SoftTriggerRecord(info, true);
  const int ret = Nimbra_UpdateSoftTriggerAlarmType(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleUpdateSoftTriggerAlarmType", ret,
                    "Nimbra_UpdateSoftTriggerAlarmType success.",
                    "Nimbra_UpdateSoftTriggerAlarmType failed, error code = %d");
  NotifyResult(Op::eUpdateSoftTriggerAlarmType, ret, -1);
}

void CEventConfig::HandleDeleteSoftTriggerAlarmType(int nPlatformHandle, int nDeleteOption,
                                                    const std::string& strTypeId, int nRequestNum) {
  // Ids are lent to the platform as 64-byte fields, while the query text further down is passed
  // through c_str() at its own length.
  const CFixedField<64> id(strTypeId);
  const int ret = Nimbra_DeleteSoftTriggerAlarmType(nPlatformHandle, nDeleteOption, id.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDeleteSoftTriggerAlarmType", ret,
                    "Nimbra_DeleteSoftTriggerAlarmType success.",
                    "Nimbra_DeleteSoftTriggerAlarmType failed, error code = %d");
  NotifyResult(Op::eDeleteSoftTriggerAlarmType, ret, nRequestNum);
}

void CEventConfig::HandleQuerySoftTriggerAlarmTypeList(int nPlatformHandle, const std::string& strQueryText,
                                                       int nRequestNum) {
  std::vector<SoftTriggerAlarmInfo> types;
  // The callback's target here is a holder wrapped around the vector, not the vector itself as in
  // the template lists. Passing &types directly would hand the callback a different layout. The
  // holder keeps only a pointer, so both it and types must outlive the call.
  ListHolder<SoftTriggerAlarmInfo> holder{&types, 0};
  const int ret = Nimbra_GetSoftTriggerAlarmTypeList(nPlatformHandle, strQueryText.c_str(), CollectListResult, &holder);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQuerySoftTriggerAlarmTypeList", ret,
                    "Nimbra_GetSoftTriggerAlarmTypeList success.",
                    "Nimbra_GetSoftTriggerAlarmTypeList failed. error code = %d");
  // Storing comes first and notifying second, so the list is in place when an observer reacts. A
  // failed call drops whatever was collected in types before the error.
  if (ret == 0) PutResult(m_softTriggerAlarmTypeListResults, nRequestNum, std::move(types));
  NotifyResult(Op::eQuerySoftTriggerAlarmTypeList, ret, nRequestNum);
}

void CEventConfig::HandleAddCustomAlarmCodeType(int nPlatformHandle, const CustomAlarmCodeTypeInfo& info) {
  const NimbraCustomAlarmCodeType record = CustomCodeRecord(info, false);
  // This field receives the id of the new type. The record's own id field stays zeroed, because
  // CustomCodeRecord was called with false.
  CFixedField<64> newId;
  const int ret = Nimbra_AddCustomAlarmCodeType(nPlatformHandle, &record, newId.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleAddCustomAlarmCodeType", ret,
                    "Nimbra_AddCustomAlarmCodeType success.", "Nimbra_AddCustomAlarmCodeType failed, error code = %d");
  NotifyText(Op::eAddCustomAlarmCodeType, ret, -1, newId.Text());
}

void CEventConfig::HandleUpdateCustomAlarmCodeType(int nPlatformHandle, const CustomAlarmCodeTypeInfo& info) {
  // The update sends code, name, remark, flag and value together with the id, so a caller should
  // start from the current values and not from a half-filled info.
  const NimbraCustomAlarmCodeType record = CustomCodeRecord(info, true);
  const int ret = Nimbra_UpdateCustomAlarmCodeType(nPlatformHandle, &record);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleUpdateCustomAlarmCodeType", ret,
                    "Nimbra_UpdateCustomAlarmCodeType success.",
                    "Nimbra_UpdateCustomAlarmCodeType failed, error code = %d");
  NotifyResult(Op::eUpdateCustomAlarmCodeType, ret, -1);
}

void CEventConfig::HandleDeleteCustomAlarmCodeType(int nPlatformHandle, const std::string& strTypeId, int nRequestNum) {
  const CFixedField<64> id(strTypeId);
  const int ret = Nimbra_DeleteCustomAlarmCodeType(nPlatformHandle, id.text);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleDeleteCustomAlarmCodeType", ret,
                    "Nimbra_DeleteCustomAlarmCodeType success.",
                    "Nimbra_DeleteCustomAlarmCodeType failed, error code = %d");
  // Unlike adding and updating, the delete reports the real request number, so it can be matched
  // to the call that started it.
  NotifyResult(Op::eDeleteCustomAlarmCodeType, ret, nRequestNum);
}

// A failed query reports its code and keeps the list of the last success.
void CEventConfig::HandleQueryCustomAlarmCodeTypeList(int nPlatformHandle, const std::string& strQueryText,
                                                      int nRequestNum) {
  std::vector<CustomAlarmCodeTypeInfo> types;
  // As with the soft-trigger types, the callback is given a holder that points at the vector; the
  // local vector also keeps the shared list untouched while the platform is still delivering
  // items.
  ListHolder<CustomAlarmCodeTypeInfo> holder{&types, 0};
  const int ret = Nimbra_GetCustomAlarmCodeTypeList(nPlatformHandle, strQueryText.c_str(), CollectListResult, &holder);
  ORVANE_LOG_RESULT(kLogFile, "Orvane::CEventConfig::HandleQueryCustomAlarmCodeTypeList", ret,
                    "Nimbra_GetCustomAlarmCodeTypeList success.",
                    "Nimbra_GetCustomAlarmCodeTypeList failed. error code = %d");
  if (ret == 0) {
    // The lock covers only the replacement, not the platform call, so readers are not held up by a
    // slow query. It is released before the notification, so an observer that reads the list at
    // once does not find the mutex held by this handler.
    Lock lock(m_resultMutex);
    // The new list replaces the old one and is not merged with it. If two queries with different
    // texts succeed, only the later list remains. A successful query with no items empties it, and
    // GetCustomAlarmCodeTypeList then leaves its output alone.
    m_customAlarmCodeTypes = std::move(types);
  }
  NotifyResult(Op::eQueryCustomAlarmCodeTypeList, ret, nRequestNum);
}

}  // namespace Orvane
