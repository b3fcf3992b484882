/*
 * Settles where a tool's source file is to be looked for, asking the user if need be, and stores
 * scales that are not near zero.
 */
#include "src/framework/source_file.h"

#include "platform/files/path.h"
#include "platform/user/user.h"
#include "src/manager/tool_paths.h"
#include "src/manager/tool_utils.h"
#include "src/resources/resource_library.h"

HRESULT ConfirmSourceLocation(CProp& sourceFile, const CString& resolved, StringId question) {
  const CString stored = sourceFile.Text();
  const CString expanded = DvTcExpandToolPathVariables(stored);
  if (PathIsFileSpecW(expanded) || EqualsNoCase(expanded, resolved)) return S_OK;
  const CString text = DvTcFormatString(question, stored, PathRemoveFileSpecW(stored));
  if (AfxMessageBox(text, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return E_FAIL;
  // From here on the property holds a bare file name, which passes the first test above, so the
  // question is not asked again.
  sourceFile.SetValueString(PathFindFileNameW(expanded));
  return S_OK;
}

HRESULT PutScale(CProp& scale, double value) {
  return IsNearZero(value) ? E_INVALIDARG : OkOr(E_FAIL, scale.SetDouble(value));
}
