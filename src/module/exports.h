// The functions that DvTcTools.dvx exports.
#pragma once

#include "host/editor/dynamic_linker.h"
#include "host/palette/tool_interfaces.h"
#include "platform/com/dispatch.h"

extern "C" {

BOOL DllMain(HINSTANCE instance, DWORD reason, void* reserved);
AppResult dvrxEntryPoint(AppMessage message, DvRxModule* module);

HRESULT DllGetClassObject(const CLSID& clsid, const IID& iid, void** object);
HRESULT DllCanUnloadNow();
// The help string of the type library whose context is a string id; null when there is none.
HRESULT DLLGetDocumentation(const ITypeInfo* type, LCID locale, DWORD context, BSTR* text);

// Makes the properties of a catalog tool current, and with the next call puts the old ones back.
void dvedSetPropertiesInDatabase(const GUID* toolId, BOOL begin);

}  // extern "C"

// Applies a tool's properties when both flags are set, and otherwise restores.
BOOL SetPropertiesInDatabase(IDravTool* tool, BOOL apply, BOOL begin);
