// Fuzz target of the server messages, delivered through the registry as the
// host delivers them: the plug-in's registry started with the stand-in user
// and group managers, a login for handle 7, then one message (code, handle,
// data, length) pushed through the login manager of its handle, with the data
// in an allocation of exactly its length (or none), and every notification
// that follows delivered to observers that read it.
//
// A code added to the registry's dispatch table joins this target's table:
// the target stops with a message naming a routed code it lacks.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "Common/MessageLoop.h"
#include "FuzzInput.h"
#include "GroupLogical/GroupManager.h"
#include "Nimbra/NimbraResourceAllocation.h"
#include "UserLogical/UserManager.h"
#include "plugin/RemoteConfigManager.h"

namespace {

constexpr int kHandle = 7;

// Every routed code, with the length of the record it carries (0: none read yet).
struct Message {
  int code;
  int length;
};
// clang-format off
const Message kMessages[] = {
    {0, 0}, {2, 0}, {115, 0}, {116, 0}, {117, 0}, {121, 0}, {122, 0}, {123, 0},
    {125, 0}, {126, 0}, {127, 0}, {128, 0}, {129, 0}, {130, 0}, {132, 0},
    {133, 60}, {134, 1368}, {135, 72}, {287, 72},
    {224, 0}, {225, 0}, {278, 0}, {311, 0}, {312, 0},
    {331, static_cast<int>(sizeof(NimbraAllocateBackInfo))},
    {332, 0}, {344, 0}, {345, 0}, {351, 0}, {366, 0}, {383, 0}, {387, 0},
};
// clang-format on

// Reads every text of what it is told, so that a text built past its data shows.
template <class Observer>
class CReadingObserver : public Observer {
 public:
  void OnNotify(const typename Observer::Param& param) override { m_nSeen += Read(param); }

 private:
  static size_t Read(const Orvane::IRemoteDeviceObserver::Param& p) {
    return p.strParam1.size() + p.struDeviceMessage.strText1.size() + p.struDeviceMessage.strText2.size() +
           static_cast<unsigned>(p.nResult) + static_cast<unsigned>(p.nNotifyValue1) +
           static_cast<unsigned>(p.nNotifyValue2);
  }
  static size_t Read(const Orvane::IResourceConfigObserver::Param& p) {
    return p.strInfo.size() + static_cast<unsigned>(p.anInfo[0]) + static_cast<unsigned>(p.anInfo[4]);
  }
  size_t m_nSeen = 0;
};

struct Host {
  Host() {
    delegate.Initialize(&user, &group);
    user.ReportLogin(kHandle);
    delegate.GetRemoteDevice(kHandle)->AddObserver(&device);
    delegate.GetResourceConfig(kHandle)->AddObserver(&resource);
    CheckEveryRoutedCodeIsKnown();
  }

  void CheckEveryRoutedCodeIsKnown() {
    std::set<int> known;
    for (const Message& message : kMessages) known.insert(message.code);
    Orvane::CRemoteConfigManager& registry = *delegate.GetRemoteConfigManager();
    for (int code = 0; code < 4096; ++code) {
      UserLogical::ServerMessage message;
      message.nCode = code;
      message.nPlatformHandle = kHandle;
      if (registry.DispatchServerMessage(message) != Orvane::ManagerKind::None && !known.count(code)) {
        std::fprintf(stderr, "server message %d has no entry in fuzz/server_message_fuzz.cpp\n", code);
        std::abort();
      }
    }
    Common::Testing::PumpUntilIdle();
  }

  UserLogical::CUserManager user;
  GroupLogical::CGroupManager group;
  Orvane::CRemoteConfigManagerDelegate delegate;
  CReadingObserver<Orvane::IRemoteDeviceObserver> device;
  CReadingObserver<Orvane::IResourceConfigObserver> resource;
};

// The length given with the message: the record's own, one off, none, a
// hostile one, or as many bytes as the input has left.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Host* host = new Host();  // lives for the whole run, as the host's managers do
  FuzzInput::CBytes bytes(data, size);
  const Message& known = kMessages[bytes.Byte() % (sizeof(kMessages) / sizeof(kMessages[0]))];
  const uint8_t flags = bytes.Byte();
  const int code = (flags & 0x80) ? bytes.Int() : known.code;
  const int handle = (flags & 0x40) ? bytes.Int() : kHandle;
  const int length = Length(bytes, known.length);
  // The data the host hands over is exactly `length` bytes long; a length of
  // zero or below comes with no data, or now and then with a few bytes; now
  // and then a positive length comes with no data at all.
  std::unique_ptr<char[]> block;
  const size_t allocated = length > 0 ? static_cast<size_t>(length) : (flags & 0x10) ? 4 : 0;
  const bool bWithData = length > 0 ? !(flags & 0x20) : allocated > 0;
  if (bWithData && allocated <= bytes.Remaining() + 4096) {
    block.reset(new char[allocated]);
    bytes.Fill(block.get(), allocated);
  }
  UserLogical::ServerMessage message;
  message.nCode = code;
  message.pData = block.get();
  message.nDataLen = length;
  message.nPlatformHandle = handle;
  host->user.DeliverServerMessage(message);
  Common::Testing::PumpUntilIdle();
  return 0;
}
