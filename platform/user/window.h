// A window as other code sees it: a place on the screen that can be disabled, marked for
// repainting and sent messages. Its owner collects those when it next looks.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/com/unknown.h"

struct RECT {
  int left = 0, top = 0, right = 0, bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const RECT&) const = default;
};

struct Window {
  RECT rect;
  bool enabled = true;
  std::optional<RECT> invalid;  // in the window's own coordinates
  std::vector<uint32_t> postedMessages;
};

using HWND = Window*;

inline constexpr uint32_t WM_USER = 0x400;

// Each does nothing without a window.
inline void PostMessageW(HWND window, uint32_t message) {
  if (window) window->postedMessages.push_back(message);
}

inline void EnableWindow(HWND window, bool enable) {
  if (window) window->enabled = enable;
}

inline void InvalidateRect(HWND window, const RECT& area) {
  if (window) window->invalid = area;
}

struct IOleWindow : IUnknown {
  static constexpr IID kIid = "{00000114-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT GetWindow(HWND* window) = 0;
};
