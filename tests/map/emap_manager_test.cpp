/*
 * Drives the map manager through its delegate against a scripted platform stub. A test scripts the
 * answers, sends a request that returns a number at once, and lets the queued work run; it then
 * compares the notification, the cached maps, the arguments the stub recorded and the log lines.
 * Much of it concerns what happens to the cache when one of two calls behind a request fails. The
 * fixture carries the manager, its observer and the helper that takes a request to its
 * notification.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "MapRecordBlobs.h"
#include "Nimbra/Nimbra.h"
#include "map/EmapManager.h"
#include "support/FixedTextFields.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using NimbraStub::PlainList;
using Orvane::IEmapManagerObserver;
using Orvane::MapMainConfigInfo;
using Orvane::MapsListInfo;
using Observer = RecordingObserver<IEmapManagerObserver>;
using Param = IEmapManagerObserver::Param;

// Differs from the current handle so that a mix-up shows: notifications carry 7, while platform
// calls must receive 9.
const int kManagerHandle = 7;
const int kCurrentHandle = 9;  // what the user manager reports: the calls use it

// A list answer of raster maps with the given identifiers.
Answer MapsAnswer(const std::vector<std::string>& ids, int ret = 0) {
  std::vector<Blob> records;
  for (const auto& id : ids) records.push_back(ShortRasterMapRecord(id, id + "-name"));
  // The records are delivered even with a failing return value, so a test can prove that the
  // handler discards them instead of receiving none.
  return Answer().Return(ret).Deliver(9950, PlainList(records, 3292));
}

std::vector<std::string> Ids(const std::vector<MapsListInfo>& maps) {
  std::vector<std::string> ids;
  for (const auto& map : maps) ids.push_back(map.mapId);
  return ids;
}

// A vector map record: every text full, distinct values, status 2.
Blob VectorMapRecord(char tag) {
  // The tag fills the name alone; the other fields are the same in every record, so the name tells
  // which of two answers was kept.
  Blob record(1616);
  record.Text(0, 256, FullField(tag, 256))
      .Set<int32_t>(256, 77)
      .Text(260, 1280, FullField('u', 1280))
      .Set<int32_t>(1540, 1)
      .Set<int32_t>(1544, 2)
      .Set<int32_t>(1548, 2)
      .Text(1552, 24, FullField('s', 24))
      .Text(1576, 24, FullField('t', 24))
      .Set<int32_t>(1600, 3)
      .Set<int32_t>(1604, 4)
      .Set<int32_t>(1608, 5)
      .Set<int32_t>(1612, 6);
  return record;
}

class EmapManagerTest : public PlatformTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first. Without the user manager set next, every request below
    // would return -1.
    PlatformTest::SetUp();
    manager->SetUserManager(&user);
    maps->AddObserver(&observer);
  }

  // Runs one request to its notification.
  Param Finish(int nRequestNum) {
    // Expectations are used here because a function that returns a value can't contain a fatal
    // assertion. The test therefore goes on after a failure, and the empty check below keeps
    // back() from reading an empty list.
    EXPECT_NE(nRequestNum, -1);
    EXPECT_TRUE(PumpIdle());
    EXPECT_FALSE(observer.params.empty());
    if (observer.params.empty()) return Param();
    // Compares with the latest notification, so requests have to be finished one at a time.
    EXPECT_EQ(observer.params.back().requestNumber, nRequestNum);
    return observer.params.back();
  }

  // Clears the log, the stub's scripts and recorded calls, and the notifications, but not the
  // manager's cache. The tests that check a kept cache rely on this.
  void Restart() {
    tovi::DPrintLog::instance()->Clear();
    NimbraStub::Reset();
    observer.params.clear();
  }

  // The manager is given this object's address, so it is declared first and is destroyed after the
  // fixture's pointers to the manager.
  FakeUserManager user{kCurrentHandle};
  boost::shared_ptr<Orvane::CEmapManager> manager = boost::make_shared<Orvane::CEmapManager>(kManagerHandle);
  boost::shared_ptr<Orvane::IEmapManager> maps = boost::make_shared<Orvane::CEmapManagerDelegate>(manager);
  Observer observer;
};

// A refused request must return -1 and leave no trace: neither a notification nor a platform call
// may follow later.
TEST_F(EmapManagerTest, NotReadyRefusesEveryRequest) {
  manager->ClearUserManager();
  EXPECT_EQ(maps->QueryMapInfo("m"), -1);
  EXPECT_EQ(maps->QueryMapsListInfo("p"), -1);
  EXPECT_EQ(maps->AddBitMap(MapsListInfo()), -1);
  EXPECT_EQ(maps->DeleteBitMap("m"), -1);
  EXPECT_EQ(maps->QueryMapConfig("p"), -1);
  EXPECT_EQ(maps->UpdateBitMap(MapsListInfo(), "m"), -1);
  EXPECT_EQ(maps->UpdateMapConfig(MapMainConfigInfo()), -1);
  EXPECT_EQ(maps->SetMapStatus("m", true), -1);
  EXPECT_EQ(maps->SetVectorMapStatus(true), -1);
  EXPECT_EQ(maps->DeleteImages({"a"}), -1);
  EXPECT_EQ(maps->GetRadarBindCamera("r", true), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
  EXPECT_TRUE(NimbraStub::Calls().empty());
}

TEST_F(EmapManagerTest, ListQueryCachesTheMapsAndSendsTheParent) {
  NimbraStub::Script("Nimbra_GetRasterMaps", MapsAnswer({"a", "b"}));
  // The text is longer than the platform's field: the notification gives back all 120 characters,
  // while the request carries 95 and a terminator.
  const Param param = Finish(maps->QueryMapsListInfo(std::string(120, 'p')));
  EXPECT_EQ(param.managerId, kManagerHandle);
  EXPECT_EQ(param.operation, 0);
  EXPECT_EQ(param.errorCode, 0);
  EXPECT_EQ(param.queryKey, std::string(120, 'p'));
  EXPECT_EQ(param.resultState, 1);
  EXPECT_TRUE(param.userFlag);
  std::vector<MapsListInfo> cached;
  maps->GetMapsList(cached);
  EXPECT_EQ(Ids(cached), (std::vector<std::string>{"a", "b"}));

  const auto calls = NimbraStub::Calls("Nimbra_GetRasterMaps");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].Int(0), kCurrentHandle);
  const auto request = calls[0].Record<NimbraRasterMapListRequest>(1);
  EXPECT_EQ(std::string(request.szParentId), std::string(95, 'p'));
  EXPECT_EQ(request.nValue96, 0);
  const auto lines = LogLines("Orvane::CEmapManager::HandleQueryMapsListInfo");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_GetRasterMaps success.");
  EXPECT_EQ(lines[0].file, "Logical/Orvane/EmapManager");

  // A failed list leaves the cache.
  Restart();
  // The stub still delivers map "c" along with the error, so a handler that stored records before
  // looking at the return value would fail here.
  NimbraStub::Script("Nimbra_GetRasterMaps", MapsAnswer({"c"}, -4));
  EXPECT_EQ(Finish(maps->QueryMapsListInfo("p")).errorCode, -4);
  // The vector still holds the two maps from before. Getting two again, and not four, shows that
  // the call replaces its contents.
  maps->GetMapsList(cached);
  EXPECT_EQ(Ids(cached), (std::vector<std::string>{"a", "b"}));
}

// The map is cached only when both calls succeed; the map call's failure is
// what the screen hears, and the children still follow the list call.
TEST_F(EmapManagerTest, MapQueryCachesByEachCallsOwnOutcome) {
  struct Case {
    int mapRet;
    int listRet;
    int code;
    // Identifier of the cached map after the second query: "old" means that the first answer was
    // kept.
    const char* currentMap;
    std::vector<std::string> list;
    // Each failing call logs a level 6 line of its own, so two failures give two lines although
    // the screen hears one code.
    size_t failureLines;
  };
  // In the second row the map call fails with -3 but the children are still replaced by c1 and c2.
  // In the third the map arrives but the list fails with -5, so both the old map and the old child
  // o1 stay.
  const Case cases[] = {
      {0, 0, 0, "new", {"c1", "c2"}, 0},
      {-3, 0, -3, "old", {"c1", "c2"}, 1},
      {0, -5, -5, "old", {"o1"}, 1},
      {-3, -5, -3, "old", {"o1"}, 2},
  };
  for (const Case& c : cases) {
    Restart();
    // A good cache to begin with.
    NimbraStub::Once("Nimbra_GetRasterMap", Answer().Deliver(9951, ShortRasterMapRecord("old", "o")));
    NimbraStub::Once("Nimbra_GetRasterMaps", MapsAnswer({"o1"}));
    // Uses up the two answers queued above, so the next query gets the ones set after it.
    Finish(maps->QueryMapInfo("old"));

    NimbraStub::Once("Nimbra_GetRasterMap",
                     Answer().Return(c.mapRet).Deliver(9951, ShortRasterMapRecord("new", "n")));
    NimbraStub::Once("Nimbra_GetRasterMaps", MapsAnswer({"c1", "c2"}, c.listRet));
    const Param param = Finish(maps->QueryMapInfo("new"));
    EXPECT_EQ(param.operation, 1);
    EXPECT_EQ(param.errorCode, c.code) << c.mapRet << "/" << c.listRet;
    EXPECT_EQ(param.queryKey, "new");
    MapsListInfo current;
    maps->GetMapInfo(current);
    EXPECT_EQ(current.mapId, c.currentMap) << c.mapRet << "/" << c.listRet;
    std::vector<MapsListInfo> cached;
    maps->GetMapsList(cached);
    EXPECT_EQ(Ids(cached), c.list) << c.mapRet << "/" << c.listRet;

    const auto lines = LogLines("Orvane::CEmapManager::HandleQueryMapInfo");
    size_t failures = 0;
    // The comparison counts as 1 for a failure line and 0 for others.
    for (const auto& line : lines) failures += line.level == 6;
    EXPECT_EQ(failures, c.failureLines);
    if (c.mapRet != 0) {
      // Counted from the end because the log also holds the lines of the first query. The list
      // call logs last, which puts the map call's failure just before it.
      EXPECT_EQ(lines.end()[-2].text, "Nimbra_GetRasterMap failed. error code = -3");
    }

    const auto calls = NimbraStub::Calls("Nimbra_GetRasterMaps");
    // The query that filled the cache made a call too, so the one under test is the second.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_STREQ(calls[1].Record<NimbraRasterMapListRequest>(1).szParentId, "new");
    EXPECT_EQ(NimbraStub::Calls("Nimbra_GetRasterMap").back().Text(1), "new");
  }
}

TEST_F(EmapManagerTest, ConfigQueryCachesByEachCallsOwnOutcome) {
  struct Case {
    int configRet;
    int listRet;
    int code;
    bool configReplaced;
    std::vector<std::string> list;
  };
  // The last row is the one to watch: the configuration itself arrives, yet it isn't cached,
  // because the list call after it failed with -5.
  const Case cases[] = {
      {0, 0, 0, true, {"c1"}},
      {-3, 0, -3, false, {"c1"}},
      {0, -5, -5, false, {"o1"}},
  };
  for (const Case& c : cases) {
    Restart();
    // This call answers by writing the record into its argument 1, unlike the raster map calls,
    // whose records are delivered under a number.
    NimbraStub::Once("Nimbra_GetVectorMap", Answer().Output(1, VectorMapRecord('o')));
    NimbraStub::Once("Nimbra_GetRasterMaps", MapsAnswer({"o1"}));
    Finish(maps->QueryMapConfig("p"));

    NimbraStub::Once("Nimbra_GetVectorMap", Answer().Return(c.configRet).Output(1, VectorMapRecord('n')));
    NimbraStub::Once("Nimbra_GetRasterMaps", MapsAnswer({"c1"}, c.listRet));
    const Param param = Finish(maps->QueryMapConfig("parent"));
    EXPECT_EQ(param.operation, 4);
    EXPECT_EQ(param.errorCode, c.code);
    EXPECT_EQ(param.queryKey, "parent");

    MapMainConfigInfo config;
    maps->GetMapConfig(config);
    // Of these checks, the name alone tells the two records apart; the rest confirm how the fields
    // are read, whichever record was kept.
    EXPECT_EQ(config.name, FullField(c.configReplaced ? 'n' : 'o', 256));
    EXPECT_EQ(config.readOnlyValue, 77);
    EXPECT_EQ(config.url, FullField('u', 1280));
    EXPECT_EQ(config.value1, 1);
    EXPECT_EQ(config.value2, 2);
    EXPECT_TRUE(config.status);  // 2 reads as true
    EXPECT_EQ(config.shortText1, FullField('s', 24));
    EXPECT_EQ(config.shortText2, FullField('t', 24));
    EXPECT_EQ(config.value3, 3);
    EXPECT_EQ(config.value4, 4);
    EXPECT_EQ(config.value5, 5);
    EXPECT_EQ(config.value6, 6);
    std::vector<MapsListInfo> cached;
    maps->GetMapsList(cached);
    EXPECT_EQ(Ids(cached), c.list);

    const auto lines = LogLines("Orvane::CEmapManager::HandleQueryMapConfig");
    ASSERT_FALSE(lines.empty());
    // The closing line follows the list call alone. With results -3 and 0 the log therefore has
    // the failure of Nimbra_GetVectorMap first and then a success line.
    EXPECT_EQ(lines.back().text, c.listRet ? "Nimbra_QueryMapConfig failed. error code = -5"
                                           : "Nimbra_QueryMapConfig success.");
    if (c.configRet) {
      EXPECT_EQ(lines.end()[-2].text, "Nimbra_GetVectorMap failed. error code = -3");
    }
  }
}

// The two requests fill the same record differently. Adding sends mapId as the parent and leaves
// the record's own identifier empty; updating takes the identifier from its second argument and
// the parent from parentId.
TEST_F(EmapManagerTest, AddSendsTheFirstMemberAsParentAndUpdateSendsParentId) {
  MapsListInfo info;
  info.mapId = "first-member";
  info.mapName = "name";
  info.status = true;
  info.extraText = "extra";
  info.pictureUrl = "pic1";
  info.secondPictureUrl = "pic2";
  info.shortText1 = "s1";
  info.shortText2 = "s2";
  info.parentId = "the-parent";
  info.unusedText = "never sent";

  const Param added = Finish(maps->AddBitMap(info));
  EXPECT_EQ(added.operation, 2);
  EXPECT_EQ(added.queryKey, "");
  const Param updated = Finish(maps->UpdateBitMap(info, "separate-id"));
  EXPECT_EQ(updated.operation, 6);

  const auto add = NimbraStub::Calls("Nimbra_AddRasterMap");
  const auto update = NimbraStub::Calls("Nimbra_UpdateRasterMap");
  ASSERT_EQ(add.size(), 1u);
  ASSERT_EQ(update.size(), 1u);
  EXPECT_EQ(add[0].Int(0), kCurrentHandle);
  EXPECT_EQ(add[0].Text(2), "");  // the zero-filled out buffer
  const auto addRecord = add[0].Record<NimbraRasterMapRecord>(1);
  const auto updateRecord = update[0].Record<NimbraRasterMapRecord>(1);
  EXPECT_STREQ(addRecord.szMapId, "");
  EXPECT_STREQ(addRecord.szParentId, "first-member");
  EXPECT_STREQ(updateRecord.szMapId, "separate-id");
  EXPECT_STREQ(updateRecord.szParentId, "the-parent");
  // Apart from the two identifiers, both requests must send the same fields, so one set of checks
  // serves for both.
  for (const auto& record : {addRecord, updateRecord}) {
    EXPECT_STREQ(record.szName, "name");
    EXPECT_EQ(record.nStatus, 1);
    EXPECT_EQ(record.nValue328, 0);
    EXPECT_STREQ(record.szPictureUrl, "pic1");
    EXPECT_STREQ(record.szSecondPictureUrl, "pic2");
    EXPECT_STREQ(record.szShortText1, "s1");
    EXPECT_STREQ(record.szShortText2, "s2");
    EXPECT_STREQ(record.szExtraText, "extra");
  }
  const auto lines = LogLines("Orvane::CEmapManager::HandleAddBitMap");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Nimbra_AddBitMap success.");
}

TEST_F(EmapManagerTest, ConfigUpdateNeverSendsNameOrLeadingValue) {
  MapMainConfigInfo config;
  config.url = "url";
  config.value1 = 1;
  config.value2 = 2;
  config.status = true;
  // One of the two short texts is too long on purpose: 30 characters arrive as 23 in a field of
  // 24.
  config.shortText1 = std::string(30, 's');
  config.shortText2 = "t";
  config.value3 = 3;
  config.value4 = 4;
  config.value5 = 5;
  config.value6 = 6;
  // Set to values that would be noticed in the record, so the zero checks below prove that they
  // were left out.
  config.readOnlyValue = 99;
  config.name = "server's";
  NimbraStub::Script("Nimbra_UpdateVectorMap", Answer().Return(-2));
  const Param param = Finish(maps->UpdateMapConfig(config));
  EXPECT_EQ(param.operation, 7);
  EXPECT_EQ(param.errorCode, -2);
  const auto calls = NimbraStub::Calls("Nimbra_UpdateVectorMap");
  ASSERT_EQ(calls.size(), 1u);
  const auto record = calls[0].Record<NimbraVectorMapRecord>(1);
  // Built with an explicit length so that all 256 bytes are compared; without it the string would
  // end at the first zero and hide anything after it.
  EXPECT_EQ(std::string(record.szName, sizeof(record.szName)), std::string(256, '\0'));
  EXPECT_EQ(record.nLeadingValue, 0);
  EXPECT_STREQ(record.szUrl, "url");
  EXPECT_EQ(record.nValue1, 1);
  EXPECT_EQ(record.nValue2, 2);
  EXPECT_EQ(record.nStatus, 1);
  EXPECT_EQ(std::string(record.szShortText1), std::string(23, 's'));
  EXPECT_STREQ(record.szShortText2, "t");
  EXPECT_EQ(record.nValue3, 3);
  EXPECT_EQ(record.nValue6, 6);
  const auto lines = LogLines("Orvane::CEmapManager::HandleUpdateMapConfig");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, 6);
  EXPECT_EQ(lines[0].text, "Nimbra_UpdateVectorMap failed. error code = -2");
}

TEST_F(EmapManagerTest, DeleteAndStatusCallsSendTheirArguments) {
  EXPECT_EQ(Finish(maps->DeleteBitMap(std::string(70, 'd'))).operation, 3);
  EXPECT_EQ(Finish(maps->SetMapStatus("m", true)).operation, 8);
  EXPECT_EQ(Finish(maps->SetVectorMapStatus(false)).operation, 9);
  // The identifier of 70 characters is cut to 63. Using at() makes a missing call throw instead of
  // reading past the end.
  EXPECT_EQ(NimbraStub::Calls("Nimbra_DeleteRasterMap").at(0).Text(1), std::string(63, 'd'));
  const auto status = NimbraStub::Calls("Nimbra_SetRasterMapStatus");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].Text(1), "m");
  EXPECT_EQ(status[0].Int(2), 1);
  const auto vector = NimbraStub::Calls("Nimbra_SetVectorMapStatus");
  ASSERT_EQ(vector.size(), 1u);
  EXPECT_EQ(vector[0].Int(0), kCurrentHandle);
  // The flag travels as a number: false arrives as 0 here, and true as 1 in the map status call
  // above.
  EXPECT_EQ(vector[0].Int(1), 0);
}

TEST_F(EmapManagerTest, DeleteImagesSendsEachAddressInItsFieldAndNothingForNone) {
  // An empty list still reaches the platform and still notifies; the call then carries a count of
  // 0 and a null pointer.
  EXPECT_EQ(Finish(maps->DeleteImages({})).operation, 10);
  EXPECT_EQ(Finish(maps->DeleteImages({"a", std::string(1300, 'b')})).operation, 10);
  const auto calls = NimbraStub::Calls("Nimbra_DeleteMapImages");
  ASSERT_EQ(calls.size(), 2u);
  const auto none = calls[0].Record<NimbraMapImagesRequest>(1);
  EXPECT_EQ(none.nCount, 0);
  EXPECT_EQ(none.pImages, nullptr);
  EXPECT_EQ(calls[1].Record<NimbraMapImagesRequest>(1).nCount, 2);
  ASSERT_EQ(calls[1].At(1).extra.size(), 1u);
  // The addresses lie in one block of fixed fields, 2 times 1280 or 2560 bytes, with the second
  // address cut from 1300 to 1279 characters.
  EXPECT_EQ(calls[1].At(1).extra[0].size(), 2u * 1280);
  EXPECT_EQ(TextFields(calls[1].At(1).extra[0], 1280), (std::vector<std::string>{"a", std::string(1279, 'b')}));
}

TEST_F(EmapManagerTest, RadarQueryDeliversTheCamerasAndTheCallersFlagWhateverTheResult) {
  // Unlike the map lists, the cameras come with the notification itself and are handed over even
  // when the call returns -8, so a receiver has to look at the error code.
  for (int ret : {0, -8}) {
    Restart();
    NimbraStub::Script("Nimbra_GetRadarBindCamera", Answer().Return(ret).Deliver(
                                                        14001, PlainList({RadarCameraItem('c', 3)}, 764)));
    const Param param = Finish(maps->GetRadarBindCamera(std::string(300, 'r'), false));
    EXPECT_EQ(param.operation, 12);
    EXPECT_EQ(param.errorCode, ret);
    // The caller's flag comes back unchanged; the query for true after the loop shows that this
    // false isn't a fixed value.
    EXPECT_FALSE(param.userFlag);
    EXPECT_EQ(param.queryKey, "");
    ASSERT_EQ(param.radarCameras.size(), 1u);
    EXPECT_EQ(param.radarCameras[0].cameraCode, FullField('c', 56));
    EXPECT_EQ(param.radarCameras[0].auxNumber, 3);
    // The identifier goes whole, as its own text.
    EXPECT_EQ(NimbraStub::Calls("Nimbra_GetRadarBindCamera").at(0).Text(1), std::string(300, 'r'));
  }
  EXPECT_TRUE(Finish(maps->GetRadarBindCamera("r", true)).userFlag);
}

// The payload lies in an allocation of exactly its length.
TEST_F(EmapManagerTest, MapEventNotifiesOnlyA16BytePayloadWithAText) {
  const char text[] = "map changed";
  struct Case {
    int size;
    const char* pointer;
    bool notified;
  };
  // Size 8 has no room for the pointer at offset 8, size 24 has a good pointer but the wrong
  // length, and the last case has the right length with a null text. Only the exact size with a
  // text gets through.
  for (const Case& c : {Case{8, text, false}, Case{16, text, true}, Case{24, text, false}, Case{16, nullptr, false}}) {
    observer.params.clear();
    std::unique_ptr<char[]> payload(new char[c.size]);
    // Fills the bytes before the pointer with a non-zero value, so reading the text from the wrong
    // offset wouldn't pass for a null pointer.
    std::memset(payload.get(), 0x5a, c.size);
    if (c.size >= 16) std::memcpy(payload.get() + 8, &c.pointer, sizeof(c.pointer));
    manager->OnPlatformEvent(payload.get(), c.size);
    // Freed before the queued work runs, so the notification can't depend on the sender's memory.
    payload.reset();  // copied before the entry returned
    ASSERT_TRUE(PumpIdle());
    ASSERT_EQ(observer.params.size(), c.notified ? 1u : 0u) << c.size;
    if (!c.notified) continue;
    const Param& param = observer.params[0];
    EXPECT_EQ(param.managerId, kManagerHandle);
    EXPECT_EQ(param.operation, 11);
    EXPECT_EQ(param.errorCode, 0);
    // The event answers no request, so it carries number 0.
    EXPECT_EQ(param.requestNumber, 0);
    EXPECT_EQ(param.eventText, "map changed");
    EXPECT_TRUE(param.userFlag);
  }
  // A null payload is ignored even when the stated size is right. The last case above left the
  // list empty, so anything found here would come from this call.
  manager->OnPlatformEvent(nullptr, 16);
  ASSERT_TRUE(PumpIdle());
  EXPECT_TRUE(observer.params.empty());
}

TEST_F(EmapManagerTest, ObserversAddedTwiceAreCalledTwiceInTheOrderAdded) {
  struct Ordered : RecordingObserver<IEmapManagerObserver> {
    Ordered(std::vector<int>& log, int id) : log(log), id(id) {}
    void Receive(const Param& param) override {
      // Keeps the base class's recording; the log adds the order across both observers, which
      // their separate lists couldn't show.
      RecordingObserver::Receive(param);
      log.push_back(id);
    }
    std::vector<int>& log;
    int id;
  };
  // Takes out the fixture's observer, so just the two ordered ones are listed.
  maps->RemoveObserver(&observer);
  std::vector<int> order;
  Ordered first(order, 1);
  Ordered second(order, 2);
  EXPECT_FALSE(maps->AddObserver(nullptr));
  for (Ordered* o : {&first, &second, &first, &second}) EXPECT_TRUE(maps->AddObserver(o));
  ASSERT_NE(maps->SetVectorMapStatus(true), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1, 2}));
  // Removes one entry, the earliest, not every entry of that observer: 1, 2, 1, 2 becomes 2, 1, 2.
  EXPECT_TRUE(maps->RemoveObserver(&first));
  EXPECT_TRUE(maps->RemoveObserver(&observer));  // not listed: still true
  order.clear();
  ASSERT_NE(maps->SetVectorMapStatus(true), -1);
  ASSERT_TRUE(PumpIdle());
  EXPECT_EQ(order, (std::vector<int>{2, 1, 2}));
}

}  // namespace
}  // namespace OrvaneTest
