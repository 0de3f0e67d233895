#pragma once
// The maker's XML helpers expose the pugixml interface; the installed pugixml serves.
#include <pugixml.hpp>

namespace tovi {
namespace pugi = ::pugi;
}
