// This folder is DvTcToolsRes.dll. It holds no code.
#include "platform/library/resources.h"

namespace {

constexpr Resource kStrings[] = {
#define DVTC_STRING(name, id, text) StringResource(id, text),
#include "src/resources/string_table.inc"
#undef DVTC_STRING
};

EMBED_RESOURCES(kStrings);

}  // namespace
