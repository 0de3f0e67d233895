#pragma once
// The maker's XML helpers expose the pugixml interface; the installed pugixml
// serves, with the string writer the helpers add.
#include <cstddef>
#include <string>

#include <pugixml.hpp>

namespace tovi {
namespace pugi {

using namespace ::pugi;

// Collects what a document prints into one string.
class xml_string_writer : public ::pugi::xml_writer {
 public:
  void write(const void* data, size_t size) override { result.append(static_cast<const char*>(data), size); }
  std::string result;
};

}  // namespace pugi
}  // namespace tovi
