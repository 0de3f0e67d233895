// Bodies of the platform functions, generated from the table.
#include "DeepCaptures.h"
#include "Dispatch.h"

extern "C" {

#define NIMBRA_FUNCTION(name, params, args) \
  int name params { return NimbraStub::Detail::Dispatch(#name, NIMBRA_UNWRAP args); }
#define NIMBRA_UNWRAP(...) __VA_ARGS__
#include "Nimbra/NimbraFunctions.def"
#undef NIMBRA_FUNCTION
#undef NIMBRA_UNWRAP

}  // extern "C"
