// The running host: its COM classes, a first empty drawing, the tool plug-in and the palette.
// There is one at a time. When it ends, whatever the plug-in has left alive is a fault.
#pragma once

#include <optional>
#include <string_view>

#include "host/palette/palette.h"
#include "platform/library/library.h"

class DvApplication {
 public:
  static constexpr std::wstring_view kToolsModule = L"DvTcTools.dvx";

  explicit DvApplication(std::wstring_view toolsModule = kToolsModule);
  DvApplication(const DvApplication&) = delete;
  DvApplication& operator=(const DvApplication&) = delete;
  ~DvApplication();

  // False when the plug-in is missing or refused to start.
  bool Started() const { return started_; }
  Palette& GetPalette() { return *palette_; }

  // Between two commands: runs what modules have queued, and lets go of modules that asked for it.
  void Idle();

 private:
  void RegisterToolClasses();

  int comObjectsBefore_;
  ScopedLibrary toolServer_;
  std::optional<Palette> palette_{std::in_place};
  bool started_ = false;
};
