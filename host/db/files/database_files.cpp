// A drawing to and from its file.
#include <map>

#include "host/db/block_record.h"
#include "host/db/dynamic/representation.h"
#include "host/db/files/dwg_format.h"
#include "host/db/files/dxf_reader.h"
#include "host/db/files/soundness.h"
#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/last_error.h"
#include "platform/scope_exit.h"

namespace {

// The temporary drawings that this process wrote itself, as they were when it wrote them. What
// they hold was in memory here, and so passed the checks when it was read; each is read back once.
std::map<CString, FileVersion, LessNoCase> g_ownTemporaryFiles;

void RememberOwnFile(const CString& path, const FileVersion& version) {
  g_ownTemporaryFiles.insert_or_assign(path, version);
}

// Whether what was read is one of those as it was written.
bool TakeOwnFile(std::wstring_view path, const FileVersion& read) {
  const auto own = g_ownTemporaryFiles.find(GetFullPathNameW(path));
  if (own == g_ownTemporaryFiles.end()) return false;
  const bool unchanged = own->second == read;
  g_ownTemporaryFiles.erase(own);
  return unchanged;
}

}  // namespace

ErrorStatus DvDbDatabase::readWith(std::wstring_view path,
                                   const std::function<bool(std::string_view)>& reader) {
  readReport_.Empty();
  FileVersion version;
  const std::optional<std::string> text = ReadWholeFile(path, &version);
  if (!text) {
    readReport_ = SystemErrorText(GetLastError());
    return PathFileExistsW(path) ? eFileAccessError : eFileNotFound;
  }
  // The version of what was read decides, so that a change after the write counts.
  const bool ownFile = TakeOwnFile(path, version);

  const ScopedValue ownJournal(journal_, std::nullopt);
  beginJournal();
  if (ModelSpaceId(*this).isNull()) buildDefaultDrawing();
  bool sound = reader(*text);
  // Any other file is outside input, whose blocks could be nested beyond what can be drawn.
  const bool checked = sound && !ownFile;
  if (const CString problem = checked ? FindNestingProblem(*this) : CString(); !problem.IsEmpty()) {
    readReport_ = problem;
    sound = false;
  }
  if (sound && !dvdbCreateMissingRepresentations(*this)) {
    readReport_ = L"too many of its dynamic blocks are yet to be evaluated";
    sound = false;
  }
  endJournal(!sound);
  if (!sound) return eFileDamaged;
  filename_ = GetFullPathNameW(path);
  fileVersion_ = version;
  return eOk;
}

ErrorStatus DvDbDatabase::readDwgFile(std::wstring_view path) {
  return readWith(path, [this](std::string_view text) {
    readReport_ = ReadDwg(text, *this, header_);
    return readReport_.IsEmpty();
  });
}

ErrorStatus DvDbDatabase::dxfIn(std::wstring_view path) {
  return readWith(path,
                  [this](std::string_view text) { return ReadDxf(text, *this, readReport_); });
}

ErrorStatus DvDbDatabase::readFile(std::wstring_view path) {
  return IsDxfPath(path) ? dxfIn(path) : readDwgFile(path);
}

ErrorStatus DvDbDatabase::saveAs(std::wstring_view path, Durability durability) {
  if (ModelSpaceId(*this).isNull() || IsDxfPath(path)) return eNotApplicable;
  const std::optional<std::string> text = WriteDwg(*this);
  if (!text) return eInvalidInput;
  const bool overOwnFile = fileVersion_ && IsSameFile(path, filename_);
  FileVersion written;
  if (!WriteWholeFile(path, *text, durability, overOwnFile ? &*fileVersion_ : nullptr, &written))
    return eFileAccessError;
  filename_ = GetFullPathNameW(path);
  fileVersion_ = written;
  if (durability == Durability::kTemporary) RememberOwnFile(filename_, written);
  return eOk;
}
