// The folder variables that a tool's paths may hold, and finding the files that those paths name.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/text/cstring.h"

const CString& DvTcGetRoamableRootFolder();
const CString& DvTcGetRoamableSupportFolder();
const CString& DvTcGetInstallFolder();
const CString& DvTcGetSampleFolder();
CString DvTcGetProgramName();

// Expands the host's variables, then %RoamableSupportFolder%, %InstallFolder%, %SampleFolder% and
// %ProgramName%. A path that names an existing file as it is written stays as it is: a percent sign
// is a character like any other in a file's name.
CString DvTcExpandToolPathVariables(CString path);

// The file that a stored path stands for: the expanded path itself when it has a folder and exists,
// else the file of that name on the host's support path, where the name is first looked for as it
// is written.
std::optional<CString> DvTcFindFile(const CString& path);

// Whether the path, also in its full form, fits the host's drop descriptor. Cut to fit, a longer
// one would name another file, or none.
bool DvTcFitsDropDescriptor(const CString& path);
// The file that a content tool hands to the host's paste: as DvTcFindFile finds it, and nothing
// when that path does not fit the descriptor.
std::optional<CString> DvTcFindContentFile(const CString& path);

// `extension` has its dot. Letter case is ignored.
bool DvTcHasExtension(std::wstring_view path, std::wstring_view extension);
bool DvTcArrayHasExtension(std::span<const CString> paths, std::wstring_view extension);
