// CProp is one named, typed setting of a tool: its value, its place in the tool's XML, what the
// property palette shows of it, and the hooks through which a style carries its whole definition
// from one drawing to another.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/db/object_id.h"
#include "host/db/resbuf.h"
#include "platform/com/property_browsing.h"
#include "platform/xml/xml_node.h"
#include "src/property/property_def.h"

class DvDbDatabase;
class DvDbEntity;
class DvDbObject;

// One choice of a drop-down. Which of the three values counts depends on the property's type.
struct PREDEFINED_STRING {
  CString name;
  CString label;
  int32_t integer = -1;
  double real = 0;
};

struct [[nodiscard]] ApplyResult {
  ApplyResult(bool succeeded) : ok(succeeded) {}
  // Succeeded when there is an id.
  ApplyResult(DvDbObjectId style) : ok(!style.isNull()), id(style) {}

  explicit operator bool() const { return ok; }

  bool ok;
  DvDbObjectId id;    // of the style in the drawing, for a property that is one
  bool stop = false;  // asks for the insertion to be cancelled
};

class CProp {
 public:
  explicit CProp(DVTCTOOLS_PROPTYPE type) : type_(type) {}
  CProp(const CProp&) = delete;
  CProp& operator=(const CProp&) = delete;
  virtual ~CProp() = default;

  void Init(const PropertyDef& definition, CString name = {}, CString description = {});
  void InitWithResourceName(const PropertyDef& definition);
  void SetNameAndDescription(CString name, CString description);

  DISPID GetId() const { return id_; }
  DVTCTOOLS_PROPTYPE GetValueType() const { return type_; }
  PropertyCategory GetCategory() const { return category_; }
  const CLSID* GetGuid() const { return editor_; }
  const CString& GetName() const { return name_; }
  const CString& GetDescription() const { return description_; }
  static CString GetUnspecifiedText();

  bool IsFlagSet(uint32_t mask) const { return (flags_ & mask) == mask; }
  void SetFlag(uint32_t mask, bool on) { flags_ = on ? flags_ | mask : flags_ & ~mask; }
  bool IsEnabled() const { return IsFlagSet(PROPF_ENABLED); }
  void SetEnabled(bool on) { SetFlag(PROPF_ENABLED, on); }
  bool IsEditable() const { return IsFlagSet(PROPF_EDITABLE); }
  void SetEditable(bool on) { SetFlag(PROPF_EDITABLE, on); }
  bool IsUnspecifiedAllowed() const { return IsFlagSet(PROPF_UNSPECIFIED_ALLOWED); }
  void SetUnspecifiedAllowed(bool on) { SetFlag(PROPF_UNSPECIFIED_ALLOWED, on); }
  bool IsModified() const { return IsFlagSet(PROPF_MODIFIED); }
  void SetModified(bool on) { SetFlag(PROPF_MODIFIED, on); }
  bool IsUnspecified() const { return IsFlagSet(PROPF_UNSPECIFIED); }
  void SetUnspecified(bool on);

  // The value. These answer only for a property of their type; GetInt takes a long too.
  std::optional<double> GetDouble() const;
  std::optional<int32_t> GetLong() const;
  std::optional<int32_t> GetInt() const;
  std::optional<int16_t> GetShort() const;
  // Of a number, the name of its predefined value, or empty. Nothing for an untyped property.
  std::optional<CString> GetValueString() const;
  CComVariant GetVariant() const;
  DvDbEvalVariant GetEvalVariant() const;

  // The value whatever type the last setter left: empty or 0 where it has no such form.
  const CString& Text() const { return value_.text; }
  double Number() const;
  int32_t Integer() const;

  // A setter gives the property its own type and makes it specified. It refuses what a load would
  // not keep: a number that is not finite and, for a positive property, one as good as zero or
  // below.
  bool SetDouble(double value);
  bool SetLong(int32_t value) { return SetInteger(PROPTYPE_LONG, value); }
  bool SetInt(int32_t value) { return SetInteger(PROPTYPE_INT, value); }
  bool SetShort(int16_t value) { return SetInteger(PROPTYPE_SHORT, value); }
  // For a number, the text names one of its predefined values.
  virtual bool SetValueString(const CString& text);
  bool SetValueText(std::wstring_view text) { return SetValueString(text); }
  bool SetVariant(const VARIANT& value);
  void SetEvalVariant(const DvDbEvalVariant& value);

  // A default also becomes the value while that is still zero or empty.
  void SetDefaultDouble(double value);
  void SetDefaultInt(int32_t value);
  void SetDefaultString(const CString& text);
  virtual void ResetToDefault();

  // XML. `toolNode` is the tool's node, or the element of the style that owns this property.
  virtual bool ReadXml(IXMLDOMNode* toolNode);
  virtual bool WriteXml(IXMLDOMNode* toolNode) const;
  void SetNodeName(std::wstring_view name) { nodeName_ = name; }

  // The captured definition of a style. A plain value has none, and nothing to do in any hook.
  virtual bool HasCreateInfo() const { return false; }
  virtual void ClearCreateInfo() {}
  virtual bool ReadCreateInfo(IXMLDOMNode* /*toolNode*/) { return true; }
  virtual bool WriteCreateInfo(IXMLDOMNode* /*toolNode*/) const { return true; }
  // Takes over the definition, not the value.
  bool CopyFrom(const CProp& source);

  // The drawing is the one in which the entity counts: its own, or the one that it was copied
  // out of, whose styles the copy may lack.
  virtual bool CaptureFromEntity(const DvDbEntity* /*entity*/, const DvDbDatabase& /*drawing*/) {
    return false;
  }
  virtual bool CaptureFromObject(const DvDbObject* /*object*/) { return true; }
  virtual bool RefreshFromDatabase(DvDbDatabase* /*database*/) { return true; }
  virtual ApplyResult ApplyToDatabase(DvDbDatabase* /*database*/, uint32_t /*applyFlags*/) {
    return true;
  }
  virtual bool RestoreDatabase(DvDbDatabase* /*database*/) { return true; }
  // Around an edit in the property palette, for a property with PROPF_CURRENT_SETTING.
  virtual void SetCurrentSetting(DvDbDatabase* /*database*/) { SetModified(false); }
  virtual void RestoreCurrentSetting(DvDbDatabase* /*database*/) {}

  // Predefined values. An untyped property takes none.
  const std::vector<PREDEFINED_STRING>& Predefined() const { return predefined_; }
  void AddPredefinedString(const CString& name, const std::optional<CString>& label = std::nullopt);
  void AddPredefinedShort(const CString& name, int16_t value);
  void AddPredefinedInt(const CString& name, int32_t value);
  void AddPredefinedLong(const CString& name, int32_t value);
  void AddPredefinedDouble(const CString& name, double value);
  void AddPredefinedIntFromResource(StringId name, int32_t value);
  void AddScaleSourceValues();
  void ClearPredefinedStrings();

  // These fill only a list that is empty.
  bool SetPredefinedList(std::span<const CString> names, std::span<const int32_t> integers = {});
  bool SetPredefinedFromDelimited(std::wstring_view names, std::wstring_view integers = {});
  // From the names in a symbol table or a dictionary.
  bool FillPredefinedFromTable(DvDbObjectId container);
  virtual bool FillPredefinedFromDatabase(DvDbDatabase* /*database*/) { return false; }

  const PREDEFINED_STRING* FindPredefinedByName(std::wstring_view name) const;
  // The list as the palette shows it: with the values of the other edited tools, and sorted.
  bool GetPredefinedStrings(CALPOLESTR& names, CADWORD& cookies);
  std::optional<CComVariant> GetPredefinedValue(DWORD cookie) const;

 protected:
  // The property's own element: null when it is missing, unless it is to be created.
  XmlNode GetPropertyNode(IXMLDOMNode* toolNode, bool create) const;
  // The frame in which a style keeps its definition: found, or added.
  XmlNode FindCreateInfo(IXMLDOMNode* toolNode) const;
  XmlNode AddCreateInfo(IXMLDOMNode* toolNode) const;

 private:
  struct Value {
    CString text;
    int32_t integer = 0;
    double real = 0;
  };

  bool IsInteger() const;
  bool SetInteger(DVTCTOOLS_PROPTYPE type, int32_t value);
  void Store(DVTCTOOLS_PROPTYPE type, Value value, bool changed);

  CString ValueAsXmlText() const;
  bool ReadPropValue(const IXMLDOMNode* propValue);
  std::optional<CString> ReadValueText(const IXMLDOMNode& node) const;
  void SetFromXmlText(const CString& text);
  void CorrectValueRead();
  bool Keeps(double number) const;

  void AddPredefined(PREDEFINED_STRING entry);
  void PreparePredefinedList();
  void MoveReservedNamesFirst();

  DISPID id_ = 0;
  uint32_t flags_ = kPaletteProperty;
  PropertyCategory category_ = kNoCategory;
  DVTCTOOLS_PROPTYPE type_;
  const CLSID* editor_ = nullptr;
  CString name_;
  CString description_;
  Value value_;
  Value default_;
  // A path as it was read, folder variables and all, for as long as the value is still that path.
  std::optional<CString> pathAsRead_;
  std::vector<PREDEFINED_STRING> predefined_;
  bool predefinedPrepared_ = false;
  CString nodePath_;
  CString nodeName_;
  CString attributeName_;
};

// Replaces a property's choices by a fixed list.
struct IntegerChoice {
  StringId name;
  int32_t value;
};
void SetIntegerChoices(CProp& property, std::span<const IntegerChoice> choices);
