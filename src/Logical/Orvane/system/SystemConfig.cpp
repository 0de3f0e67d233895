#include "system/SystemConfig.h"

#include "Nimbra/Nimbra.h"
#include "collection/RecordReader.h"

namespace Orvane {
namespace {

enum Operation : int {
  kSyncTaskProgress344 = 92,
  kSyncTaskProgress345 = 93,
  kUpgradeProgress = 101,
};

}  // namespace

CSystemConfig::CSystemConfig(int nRegistryKey) : CManagerBase(nRegistryKey, "CSystemConfig") {}

void CSystemConfig::OnServerBaseInfoEvent(const void*, int) {}

void CSystemConfig::NotifyManualBackUp(const void*, int) {}

void CSystemConfig::OnAutoBackUpEvent(const void*, int) {}

void CSystemConfig::OnSyncTaskEvent344(const void* pData, int nDataLen) {
  NotifySyncTask(kSyncTaskProgress344, pData, nDataLen);
}

void CSystemConfig::OnSyncTaskEvent345(const void* pData, int nDataLen) {
  NotifySyncTask(kSyncTaskProgress345, pData, nDataLen);
}

// Taken only at its exact size; each text within its field.
void CSystemConfig::NotifySyncTask(int nOperation, const void* pData, int nDataLen) {
  if (!pData || nDataLen != static_cast<int>(sizeof(NimbraSyncTaskEvent))) return;
  const CRecord event(pData);
  Param param = NewParam(nOperation, 0);
  param.syncTaskText1 = event.Text(8, 64);
  param.syncTaskValue1 = event.Int(4);
  param.syncTaskValue2 = event.Int(72);
  param.syncTaskText2 = event.Text(76, 1280);
  param.syncTaskValue3 = event.Int(1360);
  param.syncTaskValue4 = event.Int(1356);
  param.syncTaskFlag = event.Byte(1364) != 0;
  Notify(param);
}

// Taken only at its exact size. The devices come through the bounded list
// reader: a null pointer, or a count of zero or below, gives none.
void CSystemConfig::OnUpgradeProgressEvent(const void* pData, int nDataLen) {
  if (!pData || nDataLen != static_cast<int>(sizeof(NimbraUpgradeProgressEvent))) return;
  const CRecord event(pData);
  Param param = NewParam(kUpgradeProgress, 0);
  param.upgradeTaskId = event.Text(0, 64);
  AppendRecords(Elements(event, ListAt(64, 72, sizeof(NimbraUpgradeDeviceState))), param.upgradeDeviceStates,
                [](CRecord device, UpgradeDeviceState& state) {
                  state.value1 = device.Int(68);
                  state.value2 = device.Int(64);
                  state.stateText = device.Text(72, 1024);
                  state.deviceId = device.Text(0, 64);
                });
  Notify(param);
}

void CSystemConfig::OnFeatureAnalyzeChangeEvent(const void*, int) {}

}  // namespace Orvane
