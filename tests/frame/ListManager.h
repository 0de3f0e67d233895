#pragma once
// A manager defined by the tests that reads a list of text quads and notifies
// it in each way the base offers, with a list type that counts its copies.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <boost/thread/locks.hpp>
#include <boost/thread/mutex.hpp>

#include "Nimbra/Nimbra.h"
#include "Nimbra/NimbraStub.h"
#include "Orvane/ValueRecords.h"
#include "collection/ListCollector.h"
#include "frame/ManagerBase.h"

namespace OrvaneTest {

// A list whose copies are counted; moves are free.
struct CountedList {
  CountedList() = default;
  CountedList(const CountedList& other) : items(other.items) { ++nCopies; }
  CountedList(CountedList&&) noexcept = default;
  CountedList& operator=(const CountedList& other) {
    items = other.items;
    ++nCopies;
    return *this;
  }
  CountedList& operator=(CountedList&&) noexcept = default;

  std::vector<Orvane::TextQuadInfo> items;
  static inline std::atomic<int> nCopies{0};
};

struct IListObserver {
  struct Param {
    int nPlatformHandle = 0;
    int nOperation = 0;
    int nErrorCode = 0;
    int nRequestNum = 0;
    CountedList list;
  };
  virtual ~IListObserver() = default;
  virtual void OnNotify(const Param& param) = 0;
};

// Reads a list of text quads from the platform and notifies it in the ways a
// manager can: moved, kept in its cache and shared with the notification, or
// named (copied once).
class CListManager : public Orvane::CManagerBase<CListManager, IListObserver> {
 public:
  static constexpr char kLogFile[] = "Logical/Orvane/ListManager";
  enum Operation { eRead, eKeep, eNamed, eSend };
  explicit CListManager(int nPlatformHandle) : CManagerBase(nPlatformHandle, "CListManager") {}

  int Read(const std::string& strParam) { return Request<&CListManager::HandleRead>(m_nPlatformHandle, strParam); }
  int Keep(const std::string& strParam) { return Request<&CListManager::HandleKeep>(m_nPlatformHandle, strParam); }
  int Named(const std::string& strParam) { return Request<&CListManager::HandleNamed>(m_nPlatformHandle, strParam); }
  int Send(const CountedList& list) { return Request<&CListManager::HandleSend>(m_nPlatformHandle, list); }
  int SendTemporary(CountedList list) {
    return Request<&CListManager::HandleSend>(m_nPlatformHandle, std::move(list));
  }

  // The synchronous getter: a copy, under the cache lock.
  void GetKept(CountedList& out) {
    boost::lock_guard<boost::mutex> lock(m_cacheMutex);
    if (m_kept) out = m_kept->list;
  }

  void HandleRead(int nPlatformHandle, const std::string& strParam, int nRequestNum) {
    Notify(Convert(eRead, nPlatformHandle, strParam, nRequestNum));
  }
  void HandleKeep(int nPlatformHandle, const std::string& strParam, int nRequestNum) {
    auto record = std::make_shared<const Param>(Convert(eKeep, nPlatformHandle, strParam, nRequestNum));
    {
      boost::lock_guard<boost::mutex> lock(m_cacheMutex);
      m_kept = record;
    }
    Notify(std::move(record));
  }
  void HandleNamed(int nPlatformHandle, const std::string& strParam, int nRequestNum) {
    const Param param = Convert(eNamed, nPlatformHandle, strParam, nRequestNum);
    Notify(param);
  }
  void HandleSend(int, const CountedList& list, int nRequestNum) {
    Param param = NewParam(eSend, 0);
    param.nRequestNum = nRequestNum;
    param.list.items.resize(list.items.size());
    Notify(std::move(param));
  }

 private:
  Param Convert(int nOperation, int nPlatformHandle, const std::string& strParam, int nRequestNum) {
    Param param = NewParam(nOperation, 0);
    param.nErrorCode =
        Nimbra_AudioGetFileListInfo(nPlatformHandle, strParam.c_str(), Orvane::CollectListResult, &param.list.items);
    param.nRequestNum = nRequestNum;
    return param;
  }

  boost::mutex m_cacheMutex;
  std::shared_ptr<const Param> m_kept;
};

// Keeps what it was shown, without copying the list: the record's address,
// its request number and the texts. It may read the manager's cache from
// inside the notification, as a screen does.
struct ListObserver : IListObserver {
  void OnNotify(const Param& param) override {
    records.push_back(&param);
    requests.push_back(param.nRequestNum);
    std::vector<std::string> texts;
    for (const auto& item : param.list.items) texts.push_back(item.strFirst + "|" + item.strFourth);
    shown.push_back(texts);
    if (pReadCache) {
      CountedList copy;
      pReadCache->GetKept(copy);
      cached.push_back(copy.items.size());
    }
  }
  std::vector<const Param*> records;
  std::vector<int> requests;
  std::vector<std::vector<std::string>> shown;
  std::vector<size_t> cached;
  CListManager* pReadCache = nullptr;
};

// A plain list of text quads, each text at its full width followed by
// non-NUL bytes, so a converter that reads one byte too far shows.
inline NimbraStub::Blob Quads(size_t nCount) {
  std::vector<NimbraStub::Blob> elements;
  for (size_t i = 0; i < nCount; ++i) {
    NimbraStub::Blob e(442);
    std::string first(64, static_cast<char>('a' + i % 26));
    std::string fourth = "tail-" + std::to_string(i);
    e.Text(0, 64, first).Text(64, 64, std::string(64, 'S')).Text(128, 250, "third").Text(378, 64, fourth);
    elements.push_back(e);
  }
  return NimbraStub::PlainList(elements, 442);
}

inline std::vector<std::string> ExpectedTexts(size_t nCount) {
  std::vector<std::string> texts;
  for (size_t i = 0; i < nCount; ++i)
    texts.push_back(std::string(64, static_cast<char>('a' + i % 26)) + "|tail-" + std::to_string(i));
  return texts;
}

}  // namespace OrvaneTest
