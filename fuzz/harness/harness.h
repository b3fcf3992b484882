// What the fuzz targets share. A target defines FuzzOne; the harness calls it in a scratch folder
// that holds a fresh copy of the examples, in a process that can write nowhere else.
#pragma once

#include <sstream>
#include <string_view>

#include "host/cli/session.h"
#include "platform/text/format.h"

void FuzzOne(std::string_view input);

// Ends the process with a finding unless the promise is kept.
void Require(bool kept, std::wstring_view promise);

void WriteInput(std::wstring_view file, std::string_view input);

// A running host with the plug-in loaded from this executable. It may refuse anything that it is
// asked to do, but any fault that it reports is a finding.
class FuzzedHost {
 public:
  // Answers whether the command of `drav` succeeded.
  bool Run(std::wstring_view command);

  // Shows, saves, clicks and drags the first few tools, then uses the drawing that results.
  void UseTools();
  // Lists and plots the current drawing. If it can be saved, it must be readable again.
  void UseDrawing();
  // Opens and uses a drawing, then makes tools of it and of its first few entities and uses those.
  void UseDrawingFile(std::wstring_view file);

  Palette& GetPalette() { return session_.GetPalette(); }

 private:
  std::ostringstream output_;
  Session session_{output_, GetModuleFileNameW(nullptr)};
};
