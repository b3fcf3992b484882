// The base of the properties that stand for one plain value among a drawing's current settings,
// such as the colour of new entities.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "host/db/database.h"
#include "src/property/prop.h"

// kGet and kSet are the drawing's accessors of the setting.
template <class Setting, auto kGet, auto kSet>
class CPropCurrentValue : public CProp {
 public:
  // Every apply forgets what an earlier one remembered.
  ApplyResult ApplyToDatabase(DvDbDatabase* database, uint32_t applyFlags) override {
    remembered_.reset();
    if (IsUnspecified()) return true;
    if (!database) return false;
    if (!(applyFlags & APPLY_MAKE_CURRENT)) return true;
    if (applyFlags & APPLY_SAVE_CURRENT) remembered_ = (database->*kGet)();
    (database->*kSet)(AsSetting());
    return true;
  }

  bool RestoreDatabase(DvDbDatabase* database) override {
    if (!database) return false;
    if (remembered_) (database->*kSet)(*std::exchange(remembered_, std::nullopt));
    return true;
  }

 protected:
  CPropCurrentValue(DVTCTOOLS_PROPTYPE type, std::wstring_view nodeName) : CProp(type) {
    SetNodeName(nodeName);
    SetFlag(PROPF_XML_BASICPROPINFO, true);
  }

 private:
  virtual Setting AsSetting() const = 0;

  std::optional<Setting> remembered_;
};
