// Fuzz target of the server messages, delivered through the registry as the
// host delivers them: the plug-in's registry started with the stand-in user
// and group managers, a login for handle 7, then one message (code, handle,
// data, length) pushed through the login manager of its handle, with the data
// in an allocation of exactly its length (or none), and every notification
// that follows delivered to observers that read it.
//
// Each message kind has its record's shape here: its length, and where the
// record keeps a count and a pointer to entries (null, or exactly count
// entries of the record's stride, built as the server would lay them out;
// FuzzInput.h), or a pointer to a text. Lists and pointers are filled only
// where the data given reaches them.
//
// Input: the message kind, a flag byte (0x80: any code, read next; 0x40: any
// handle, read next; 0x20: a positive length with no data; 0x10: a few bytes
// with a length of zero or below), the length's choice (see Length), the
// data, then the lists' counts and entries.
//
// The platform library lays out the record of the code a message carries, so
// a code of its own (0x80) that the registry routes gets that code's record;
// one it does not route keeps the picked kind's length and no pointers.
//
// This target's table is the registry's dispatch table: the target stops with
// a message naming a routed code it lacks, or a code it has that is not routed.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "Common/MessageLoop.h"
#include "FuzzInput.h"
#include "GroupLogical/GroupManager.h"
#include "Nimbra/NimbraInvestigation.h"
#include "Nimbra/NimbraMap.h"
#include "Nimbra/NimbraResourceAllocation.h"
#include "Nimbra/NimbraStub.h"
#include "Nimbra/NimbraSystem.h"
#include "Nimbra/NimbraTimeTemplate.h"
#include "UserLogical/UserManager.h"
#include "plugin/RemoteConfigManager.h"
#include "tovi/DPrintLog.h"

namespace {

using FuzzInput::kNone;
using FuzzInput::ListShape;

constexpr int kHandle = 7;

// A routed code and the record it carries: its length (0: none read), its
// lists, and where it keeps a pointer to a text.
struct Message {
  int code;
  int length;
  std::vector<ListShape> lists = {};
  size_t textPointerAt = kNone;
};

constexpr int kPlanIdLength = 64;
// The storage notices carry a text from a fixed head to the end of their
// data: the head and 64 bytes of text.
constexpr int kStorageText = 64;

template <class Record>
constexpr int Size() {
  return static_cast<int>(sizeof(Record));
}

const std::vector<Message>& Messages() {
  using FuzzInput::Nested;
  using FuzzInput::Plain;
  static const std::vector<Message> messages = {
      {0, 0},
      {2, 0},
      {115, Size<NimbraTimeTemplate>(), FuzzInput::TimeTemplateDays()},
      {116, Size<NimbraTimeTemplate>(), FuzzInput::TimeTemplateDays()},
      {117, Size<NimbraTimeTemplateIdList>(), {Plain(sizeof(int32_t))}},
      {121, kPlanIdLength},
      {122, kPlanIdLength},
      {123, kPlanIdLength},
      {125, 4 + kStorageText},
      {126, 64 + kStorageText},
      {127, 4 + kStorageText},
      {128, 4 + kStorageText},
      {129, kStorageText},
      {130, 4 + kStorageText},
      {132, Size<NimbraServerBaseEvent>()},
      {133, 60},
      {134, 1368},
      {135, 72},
      {287, 72},
      {224, Size<NimbraManualBackUpEvent>()},
      {225, Size<NimbraAutoBackUpEvent>()},
      {278, Size<NimbraDeviceLogEvent>(), {Nested(136, 144, sizeof(NimbraDeviceLogEntry))}},
      {311, Size<NimbraNumberEvent>()},
      {312, Size<NimbraNumberEvent>()},
      {331, Size<NimbraAllocateBackInfo>()},
      {332, Size<NimbraExportFinishedEvent>()},
      {344, Size<NimbraSyncTaskEvent>()},
      {345, Size<NimbraSyncTaskEvent>()},
      {351, Size<NimbraUpgradeProgressEvent>(), {Nested(64, 72, sizeof(NimbraUpgradeDeviceState))}},
      {366, Size<NimbraMapEventPayload>(), {}, 8},
      {383, Size<NimbraFeatureAnalyzeChangeEvent>()},
      {387, Size<NimbraDeletedRecords>(), {{4, 8, 64, kNone}}},
  };
  return messages;
}

// The entry of a routed code, or null.
const Message* Routed(int code) {
  for (const Message& message : Messages())
    if (message.code == code) return &message;
  return nullptr;
}

size_t Read(const std::string& text) { return text.size(); }
size_t Read(const std::vector<std::string>& texts) {
  size_t seen = texts.size();
  for (const std::string& text : texts) seen += text.size();
  return seen;
}

// Observers that read every text of what they are told, so that a text built
// past its data shows.
struct DeviceObserver : Orvane::IRemoteDeviceObserver {
  void OnNotify(const Param& p) override {
    seen += Read(p.strParam1) + Read(p.struDeviceMessage.strText1) + Read(p.struDeviceMessage.strText2) +
            static_cast<unsigned>(p.nResult) + static_cast<unsigned>(p.nNotifyValue1) +
            static_cast<unsigned>(p.nNotifyValue2);
  }
  size_t seen = 0;
};
struct ResourceObserver : Orvane::IResourceConfigObserver {
  void OnNotify(const Param& p) override {
    seen += Read(p.strInfo) + static_cast<unsigned>(p.anInfo[0]) + static_cast<unsigned>(p.anInfo[4]);
  }
  size_t seen = 0;
};
struct SystemObserver : Orvane::ISystemConfigObserver {
  void OnNotify(const Param& p) override {
    seen += Read(p.text1) + Read(p.text2) + Read(p.text3) + Read(p.syncTaskText1) + Read(p.syncTaskText2) +
            Read(p.upgradeTaskId) + Read(p.deviceLogEvent.text1) + Read(p.deviceLogEvent.text2);
    for (const Orvane::UpgradeDeviceState& state : p.upgradeDeviceStates)
      seen += Read(state.stateText) + Read(state.deviceId);
    for (const Orvane::DeviceLogEntry& entry : p.deviceLogEvent.entries)
      seen += Read(entry.text1) + Read(entry.text2) + Read(entry.text3) + Read(entry.text4);
  }
  size_t seen = 0;
};
// The time-template and event observers take the answers stored for them,
// as their screens do.
struct TimeTemplateObserver : Orvane::ITimeTemplateConfigObserver {
  void OnTimeTemplateConfigNotify(const Param& p) override {
    seen += Read(p.textList1) + Read(p.textList2) + Read(p.textList3) + Read(p.textList4);
    std::vector<Orvane::TimeTemplateInfo> templates;
    if (p.operationType == ITimeTemplateConfigObserver::eQueryTimeTemplate &&
        config->GetQueryTimeTemplateResult(p.requestNumber, templates))
      for (const Orvane::TimeTemplateInfo& info : templates) seen += Read(info.name);
  }
  Orvane::ITimeTemplateConfig* config = nullptr;
  size_t seen = 0;
};
struct EventObserver : Orvane::IEventConfigObserver {
  void OnEventConfigNotify(const Param& p) override {
    seen += Read(p.text) + Read(p.data);
    Orvane::EventInfo info;
    if (p.operationType == IEventConfigObserver::eQueryEvent && config->GetQueryEventResult(p.requestNumber, info) == 0)
      seen += Read(info.name) + Read(info.description);
  }
  Orvane::IEventConfig* config = nullptr;
  size_t seen = 0;
};
struct MapObserver : Orvane::IEmapManagerObserver {
  void OnNotify(const Param& p) override { seen += Read(p.eventText) + Read(p.queryKey); }
  size_t seen = 0;
};
struct InvestigationObserver : Orvane::IInvestigationObserver {
  void OnNotify(const Param& p) override { seen += Read(p.deletedIds) + Read(p.spareText) + Read(p.recordId); }
  size_t seen = 0;
};
// A storage notice notifies at most once, as a notice (no error, no request
// number), with a text no longer than its data.
struct StorageObserver : Orvane::IStorageManagerObserver {
  void OnStorageManagerNotify(const Param& p) override {
    ++notified;
    if (p.text.size() > maxText || p.errorCode != 0 || p.requestNumber != 0) {
      std::fprintf(stderr, "storage message %d: text of %zu bytes from %zu bytes of data\n", p.operationType,
                   p.text.size(), maxText);
      std::abort();
    }
  }
  size_t maxText = 0;
  int notified = 0;
};

struct Host {
  Host() {
    delegate.Initialize(&user, &group);
    user.ReportLogin(kHandle);
    delegate.GetRemoteDevice(kHandle)->AddObserver(&device);
    delegate.GetResourceConfig(kHandle)->AddObserver(&resource);
    delegate.GetSystemConfig(kHandle)->AddObserver(&system);
    timeTemplate.config = delegate.GetTimeTemplateConfig(kHandle).get();
    timeTemplate.config->AddObserver(&timeTemplate);
    event.config = delegate.GetEventConfig(kHandle).get();
    event.config->AddObserver(&event);
    delegate.GetEmapManager(kHandle)->AddObserver(&map);
    delegate.GetInvestigation(kHandle)->AddObserver(&investigation);
    delegate.GetStorageManager(kHandle)->AddObserver(&storage);
    CheckEveryRoutedCodeIsKnown();
  }

  void CheckEveryRoutedCodeIsKnown() {
    std::set<int> known;
    for (const Message& message : Messages()) known.insert(message.code);
    Orvane::CRemoteConfigManager& registry = *delegate.GetRemoteConfigManager();
    for (int code = 0; code < 4096; ++code) {
      UserLogical::ServerMessage message;
      message.nCode = code;
      message.nPlatformHandle = kHandle;
      const bool bRouted = registry.DispatchServerMessage(message) != Orvane::ManagerKind::None;
      if (bRouted != (known.count(code) != 0)) {
        std::fprintf(stderr, "server message %d is %s in fuzz/server_message_fuzz.cpp\n", code,
                     bRouted ? "routed but has no entry" : "not routed but has an entry");
        std::abort();
      }
    }
    Common::Testing::PumpUntilIdle();
  }

  // The templates a message left in the cache are deleted again, as by the
  // server's notice, so that each input starts from the templates the last
  // one started from and replays alone.
  void DeleteTimeTemplatesLeft() {
    std::vector<int> ids;
    timeTemplate.config->GetTimeTemplateIds(ids);
    if (ids.empty()) return;
    const std::vector<int32_t> listed(ids.begin(), ids.end());
    NimbraTimeTemplateIdList list{static_cast<int32_t>(listed.size()), 0, listed.data()};
    UserLogical::ServerMessage message;
    message.nCode = 117;
    message.pData = &list;
    message.nDataLen = static_cast<int>(sizeof(list));
    message.nPlatformHandle = kHandle;
    user.DeliverServerMessage(message);
    Common::Testing::PumpUntilIdle();
  }

  UserLogical::CUserManager user;
  GroupLogical::CGroupManager group;
  Orvane::CRemoteConfigManagerDelegate delegate;
  DeviceObserver device;
  ResourceObserver resource;
  SystemObserver system;
  TimeTemplateObserver timeTemplate;
  EventObserver event;
  MapObserver map;
  InvestigationObserver investigation;
  StorageObserver storage;
};

// The length given with the message: the record's own, one off, a count over
// the whole 32-bit range, or as many bytes as the input has left.
int Length(FuzzInput::CBytes& bytes, int recordLength) {
  const uint8_t choice = bytes.Byte();
  switch (choice % 8) {
    case 0:
    case 1:
      return recordLength;
    case 2:
      return recordLength + 1;
    case 3:
      return recordLength - 1;
    case 4:
      return bytes.Count();
    default:
      return static_cast<int>(std::min<size_t>(bytes.Remaining(), INT_MAX));
  }
}

// The record's lists and text pointer, where the data given holds them.
void FillRecord(FuzzInput::CRecordBuilder& builder, const Message& known, char* data, size_t size) {
  auto holds = [size](size_t at, size_t width) { return at != kNone && at + width <= size; };
  for (const ListShape& list : known.lists)
    if (holds(list.countAt, sizeof(int32_t)) && holds(list.pointerAt, sizeof(void*))) builder.List(data, list);
  if (holds(known.textPointerAt, sizeof(void*)))
    FuzzInput::CRecordBuilder::PutPointer(data + known.textPointerAt, builder.TextPointer());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Host* host = new Host();  // lives for the whole run, as the host's managers do
  FuzzInput::CBytes bytes(data, size);
  const Message& picked = Messages()[bytes.Byte() % Messages().size()];
  const uint8_t flags = bytes.Byte();
  const int code = (flags & 0x80) ? bytes.Int() : picked.code;
  const Message* routed = Routed(code);
  const int handle = (flags & 0x40) ? bytes.Int() : kHandle;
  const int length = Length(bytes, routed ? routed->length : picked.length);
  // The data the host hands over is exactly `length` bytes long; a length of
  // zero or below comes with no data, or now and then with a few bytes; now
  // and then a positive length comes with no data at all.
  FuzzInput::CRecordBuilder builder(bytes, data, size);
  char* block = nullptr;
  const size_t allocated = length > 0 ? static_cast<size_t>(length) : (flags & 0x10) ? 4 : 0;
  const bool bWithData = length > 0 ? !(flags & 0x20) : allocated > 0;
  if (bWithData && allocated <= bytes.Remaining() + 4096) {
    block = builder.Elements(1, allocated);
    if (routed) FillRecord(builder, *routed, block, allocated);
  }
  UserLogical::ServerMessage message;
  message.nCode = code;
  message.pData = block;
  message.nDataLen = length;
  message.nPlatformHandle = handle;
  host->storage.maxText = length > 0 ? static_cast<size_t>(length) : 0;
  host->storage.notified = 0;
  host->user.DeliverServerMessage(message);
  Common::Testing::PumpUntilIdle();
  if (host->storage.notified > 1) {
    std::fprintf(stderr, "one storage message notified %d times\n", host->storage.notified);
    std::abort();
  }
  host->DeleteTimeTemplatesLeft();
  // The stand-ins' recordings of the calls and log lines are for tests: over a
  // long run they would only grow.
  NimbraStub::Reset();
  tovi::DPrintLog::instance()->Clear();
  return 0;
}
