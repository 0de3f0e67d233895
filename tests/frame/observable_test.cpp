// Observers that change the list from inside their own notification: the
// round goes on without hanging, an observer removed during it is not called
// later in it, one added during it is first called in the next.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/Observable.h"

namespace OrvaneTest {
namespace {

struct Observer {
  std::string* pCalls = nullptr;
  char cName = '?';
  std::function<void()> onNotify;  // run at the first call only
  void OnNotify() {
    *pCalls += cName;
    if (onNotify) std::exchange(onNotify, nullptr)();
  }
};

template <Common::ObserverOrder Order>
struct ObservableCase {
  const char* szName;
  // What observer 'a' does at its first call, given the list and all four observers.
  std::function<void(Common::CObservable<Observer, Order>&, Observer* observers)> action;
  std::string strFirstRound;
  std::string strSecondRound;
};

// The list holds a, b, c (added in that order); d is never added at first.
template <Common::ObserverOrder Order>
void RunCases(const std::vector<ObservableCase<Order>>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.szName);
    Common::CObservable<Observer, Order> list;
    std::string calls;
    Observer observers[4];
    for (int i = 0; i < 4; ++i) {
      observers[i].pCalls = &calls;
      observers[i].cName = static_cast<char>('a' + i);
    }
    observers[0].onNotify = [&] { c.action(list, observers); };
    for (int i = 0; i < 3; ++i) list.AddObserver(&observers[i]);
    list.ForEachObserver([](Observer* p) { p->OnNotify(); });
    EXPECT_EQ(calls, c.strFirstRound);
    calls.clear();
    list.ForEachObserver([](Observer* p) { p->OnNotify(); });
    EXPECT_EQ(calls, c.strSecondRound);
  }
}

TEST(ObservableTest, OldestFirstObserversChangeTheListInsideTheirNotification) {
  using List = Common::CObservable<Observer, Common::ObserverOrder::OldestFirst>;
  RunCases<Common::ObserverOrder::OldestFirst>({
      {"removes itself", [](List& l, Observer* o) { l.RemoveObserver(&o[0]); }, "abc", "bc"},
      {"removes a later one", [](List& l, Observer* o) { l.RemoveObserver(&o[1]); }, "ac", "ac"},
      {"adds one", [](List& l, Observer* o) { l.AddObserver(&o[3]); }, "abc", "abcd"},
      {"adds itself again", [](List& l, Observer* o) { l.AddObserver(&o[0]); }, "abc", "abca"},
      {"removes every one", [](List& l, Observer* o) { for (int i = 0; i < 3; ++i) l.RemoveObserver(&o[i]); },
       "a", ""},
      {"removes a later one and adds it back", [](List& l, Observer* o) { l.RemoveObserver(&o[2]); l.AddObserver(&o[2]); },
       "ab", "abc"},
  });
}

TEST(ObservableTest, NewestFirstObserversChangeTheListInsideTheirNotification) {
  using List = Common::CObservable<Observer, Common::ObserverOrder::NewestFirst>;
  // The list runs c, b, a: 'a' acts last in its round.
  RunCases<Common::ObserverOrder::NewestFirst>({
      {"removes itself", [](List& l, Observer* o) { l.RemoveObserver(&o[0]); }, "cba", "cb"},
      {"removes one already called", [](List& l, Observer* o) { l.RemoveObserver(&o[2]); }, "cba", "ba"},
      {"adds one", [](List& l, Observer* o) { l.AddObserver(&o[3]); }, "cba", "dcba"},
  });
}

TEST(ObservableTest, AnObserverAddedTwiceAndRemovedOnceInsideARoundStaysOnce) {
  Common::CObservable<Observer, Common::ObserverOrder::OldestFirst> list;
  std::string calls;
  Observer a{&calls, 'a', nullptr}, b{&calls, 'b', nullptr};
  a.onNotify = [&] { list.RemoveObserver(&a); };
  list.AddObserver(&a);
  list.AddObserver(&b);
  list.AddObserver(&a);
  list.ForEachObserver([](Observer* p) { p->OnNotify(); });
  EXPECT_EQ(calls, "aba");  // one removal takes one of the two entries
  EXPECT_EQ(list.ObserverCount(), 2u);
  calls.clear();
  list.ForEachObserver([](Observer* p) { p->OnNotify(); });
  EXPECT_EQ(calls, "ba");
}

TEST(ObservableTest, ARoundInsideARoundSeesTheSameRules) {
  Common::CObservable<Observer, Common::ObserverOrder::OldestFirst> list;
  std::string calls;
  Observer a{&calls, 'a', nullptr}, b{&calls, 'b', nullptr}, c{&calls, 'c', nullptr};
  // 'a' removes 'c' and then notifies again from inside its own call.
  a.onNotify = [&] {
    list.RemoveObserver(&c);
    list.ForEachObserver([](Observer* p) { p->OnNotify(); });
  };
  list.AddObserver(&a);
  list.AddObserver(&b);
  list.AddObserver(&c);
  list.ForEachObserver([](Observer* p) { p->OnNotify(); });
  EXPECT_EQ(calls, "aabb");
  EXPECT_EQ(list.ObserverCount(), 2u);
}

}  // namespace
}  // namespace OrvaneTest
