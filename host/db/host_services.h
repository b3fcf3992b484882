// What the drawing library needs to know of the application around it. It can be asked at any
// time, even from a module's static constructors.
#pragma once

#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

class DvDbDatabase;

class DvDbHostApplicationServices {
 public:
  // The drawing that new objects are meant for; null without one.
  DvDbDatabase* workingDatabase() const { return workingDatabase_; }
  void setWorkingDatabase(DvDbDatabase* database) { workingDatabase_ = database; }

  std::wstring_view product() const { return L"Drav"; }
  bool isFullProduct() const { return true; }
  int releaseNumber() const { return 17; }

  // Where the user's own files go, such as downloads and the command catalog: the folder that
  // DRAV_PROFILE names, else "drav" in $XDG_DATA_HOME, else in ~/.local/share; without a home, the
  // executable's folder. It is made when something is first written there.
  CString roamableRootFolder() const;
  // A file of "Support": the user's own copy where there is one, else the one installed with the
  // host.
  CString supportFile(std::wstring_view name) const;
  // Searches the current folder, the working drawing's, the user's "Support" and the installed
  // "Support", and answers a full path.
  std::optional<CString> findFile(std::wstring_view name) const;

 private:
  DvDbDatabase* workingDatabase_ = nullptr;
};

DvDbHostApplicationServices* dvdbHostApplicationServices();

// The full path of a file that a drawing, which may be null, refers to. It is looked for where the
// path leads from the drawing's folder, then by its name beside the drawing and on the support
// path.
std::optional<CString> FindReferencedFile(const DvDbDatabase* drawing, std::wstring_view path);
