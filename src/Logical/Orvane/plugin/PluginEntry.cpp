// The plug-in library's only exported symbol.
#include "VexoPluginAPI/PluginAPI.h"
#include "plugin/Orvane.h"

extern "C" __attribute__((visibility("default"))) VexoPluginAPI::IPluginAPI* Vexo_Plugin_GetInstance();

extern "C" VexoPluginAPI::IPluginAPI* Vexo_Plugin_GetInstance() { return Orvane::COrvane::GetInstance(); }
