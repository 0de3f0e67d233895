#pragma once
// What every delegate shares: the manager it serves, kept alive as long as a
// screen holds the delegate, and the two observer slots that work directly on
// the manager's observer list.
#include <boost/shared_ptr.hpp>
#include <utility>

namespace Orvane {

template <class Interface, class Manager>
class CDelegateBase : public Interface {
 public:
  using Observer = typename Manager::Observer;

  explicit CDelegateBase(boost::shared_ptr<Manager> pManager) : m_pManager(std::move(pManager)) {}

  bool AddObserver(Observer* pObserver) override { return m_pManager->AddObserver(pObserver); }
  bool RemoveObserver(Observer* pObserver) override { return m_pManager->RemoveObserver(pObserver); }

 protected:
  const boost::shared_ptr<Manager> m_pManager;
};

}  // namespace Orvane
