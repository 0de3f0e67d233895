// The domain caches are written on the pool while the screen reads them; this
// program also runs under the thread sanitizer.
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "organisation/DomainManager.h"
#include "support/HostFakes.h"
#include "support/Platform.h"

namespace OrvaneTest {
namespace {

using NimbraStub::Answer;
using NimbraStub::Blob;
using Orvane::DomainInfo;
using Orvane::DomainPageInfo;
using Orvane::IDomainManagerObserver;

const size_t kRecord = 2848;

Blob Domain(const std::string& id) { return Blob(kRecord).Text(0, 64, id).Text(448, 24, "3"); }

using DomainCacheConcurrencyTest = PlatformTest;

TEST_F(DomainCacheConcurrencyTest, ReadersSeeWholePagesWhileQueriesReplaceThem) {
  FakeUserManager user;
  auto manager = boost::make_shared<Orvane::CDomainManager>(7);
  manager->SetUserManager(&user);
  CountingObserver<IDomainManagerObserver> observer;
  manager->AddObserver(&observer);
  NimbraStub::Script("Nimbra_GetDomainInfosByPage",
                     Answer().Deliver(9608, NimbraStub::PagedList(3, {Domain("a"), Domain("b"), Domain("c")}, kRecord)));
  NimbraStub::Script("Nimbra_GetDomainInfo", Answer().Output(2, Domain("one")));

  const int kQueries = 40;
  for (int i = 0; i < kQueries; ++i) {
    manager->QueryPageDomainInfo(Orvane::QueryDomainPageParam());
    manager->QueryDomainInfo("one");
  }
  bool whole = true;
  ASSERT_TRUE(PumpUntil([&] {
    DomainPageInfo page;
    manager->GetPageDomainInfo(page);
    whole = whole && (page.nTotal == 0 ? page.vecDomains.empty() : page.vecDomains.size() == 3u);
    DomainInfo info;
    manager->GetDomainInfo(info);
    whole = whole && (info.strDomainId.empty() ? info.nValue3 == 0 : info.nValue3 == 3);
    return observer.nNotified == 2 * kQueries;
  }));
  EXPECT_TRUE(whole);
}

}  // namespace
}  // namespace OrvaneTest
