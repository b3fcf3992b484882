// Each drawing object names its fields once, to a visitor. Saving, reading, translating ids in a
// clone and checking for foreign ids are all visitors, so none of them can forget a field.
//
//   void DvDbText::visitFields(DvDbFieldVisitor& visit) {
//     DvDbEntity::visitFields(visit);
//     visit(L"position", position_);
//     visit(L"style", styleId_, DvDbTextStyleTableRecord::desc());
//   }
//
// A field is a value with a text form (ToFieldText and FromFieldText), an id, a struct with a
// visitFields of its own, or a vector of any of those.
#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/db/color.h"
#include "host/db/object_id.h"
#include "host/geometry/geometry.h"
#include "platform/text/numbers.h"

class DvRxClass;

// The text forms. Reading answers false, and changes nothing, for a text that is not such a value.
inline CString ToFieldText(const CString& value) { return value; }
inline CString ToFieldText(double value) { return ToText(value); }
inline CString ToFieldText(const DvCmColor& value) { return value.toText(); }
CString ToFieldText(bool value);
CString ToFieldText(const DvGePoint3d& value);  // "x,y" or "x,y,z"
CString ToFieldText(const DvGeVector3d& value);
CString ToFieldText(const DvGeScale3d& value);  // one factor or three

bool FromFieldText(std::wstring_view text, CString& value);
bool FromFieldText(std::wstring_view text, double& value);
bool FromFieldText(std::wstring_view text, DvCmColor& value);
bool FromFieldText(std::wstring_view text, bool& value);
bool FromFieldText(std::wstring_view text, DvGePoint3d& value);
bool FromFieldText(std::wstring_view text, DvGeVector3d& value);
bool FromFieldText(std::wstring_view text, DvGeScale3d& value);

template <class Type>
concept IntegerField = (std::integral<Type> && !std::same_as<Type, bool>) || std::is_enum_v<Type>;

template <IntegerField Integer>
CString ToFieldText(Integer value) {
  return IntegerText(static_cast<int64_t>(value));
}

template <IntegerField Integer>
bool FromFieldText(std::wstring_view text, Integer& value) {
  const auto read = static_cast<Integer>(LeadingInt64(text));
  if (ToFieldText(read) != text) return false;
  value = read;
  return true;
}

// A value that may be absent, which is the empty text.
template <class Value>
CString ToFieldText(const std::optional<Value>& value) {
  return value ? ToFieldText(*value) : CString();
}

template <class Value>
bool FromFieldText(std::wstring_view text, std::optional<Value>& value) {
  Value read{};
  if (!text.empty() && !FromFieldText(text, read)) return false;
  value = text.empty() ? std::nullopt : std::optional(read);
  return true;
}

// Whether the value's text form is that text. A value that is a text already, or a colour that is
// inherited, is compared without a text being made.
template <class Value>
bool HasFieldText(const Value& value, std::wstring_view text) {
  return ToFieldText(value) == text;
}
inline bool HasFieldText(const CString& value, std::wstring_view text) { return value == text; }
inline bool HasFieldText(const DvCmColor& value, std::wstring_view text) {
  return value.hasText(text);
}

// A value field with its type erased.
class DvDbValueField {
 public:
  template <class Value>
  explicit DvDbValueField(Value* value)
      : value_(value),
        toText_([](const void* field) { return ToFieldText(*static_cast<const Value*>(field)); }),
        fromText_([](std::wstring_view text, void* field) {
          return FromFieldText(text, *static_cast<Value*>(field));
        }),
        readsBack_([](const void* field) {
          Value copy = *static_cast<const Value*>(field);
          return FromFieldText(ToFieldText(copy), copy);
        }),
        hasText_([](const void* field, std::wstring_view text) {
          return HasFieldText(*static_cast<const Value*>(field), text);
        }) {}

  CString text() const { return toText_(value_); }
  bool setText(std::wstring_view text) const { return fromText_(text, value_); }
  // False for a value that a file could not keep, such as an infinite number.
  bool readsBack() const { return readsBack_(value_); }
  bool hasText(std::wstring_view text) const { return hasText_(value_, text); }

 private:
  void* value_;
  CString (*toText_)(const void*);
  bool (*fromText_)(std::wstring_view, void*);
  bool (*readsBack_)(const void*);
  bool (*hasText_)(const void*, std::wstring_view);
};

// The name of a field. A name written in the code is measured as it is compiled, as the objects
// name their fields each time that any visitor passes. An array is taken for a literal, whole: a
// name kept in a buffer goes in as a string_view.
struct DvDbFieldName : std::wstring_view {
  template <size_t Size>
  constexpr DvDbFieldName(const wchar_t (&name)[Size]) : std::wstring_view(name, Size - 1) {}
  constexpr DvDbFieldName(std::wstring_view name) : std::wstring_view(name) {}
};

class DvDbFieldVisitor {
 public:
  // `target` is the class that the id names. It lets a file name a record or a style by its name.
  void operator()(DvDbFieldName name, DvDbObjectId& id, const DvRxClass* target = nullptr) {
    visitId(name, id, target);
  }

  template <class Field>
  void operator()(DvDbFieldName name, Field& field) {
    if constexpr (requires { field.visitFields(*this); }) {
      visitGroup(name, [&] { field.visitFields(*this); });
    } else {
      visitValue(name, DvDbValueField(&field));
    }
  }

  // `name` is that of one item. An item that is no struct is its single field, "value".
  template <class Item>
  void operator()(DvDbFieldName name, std::vector<Item>& items) {
    items.resize(listSize(name, items.size()));
    for (Item& item : items) {
      visitGroup(name, [&] {
        if constexpr (requires { item.visitFields(*this); }) {
          item.visitFields(*this);
        } else {
          (*this)(L"value", item);
        }
      });
    }
  }

  // Whether a field that may be left out is to be visited. A reader answers from its file.
  virtual bool isPresent(std::wstring_view /*name*/, bool present) { return present; }

 protected:
  ~DvDbFieldVisitor() = default;

  virtual void visitId(std::wstring_view name, DvDbObjectId& id, const DvRxClass* target) = 0;
  virtual void visitValue(std::wstring_view /*name*/, const DvDbValueField& /*field*/) {}
  // A struct, or the next item of a list.
  virtual void visitGroup(std::wstring_view /*name*/, const std::function<void()>& visitMembers) {
    visitMembers();
  }
  // The size that a list is to have.
  virtual size_t listSize(std::wstring_view /*name*/, size_t present) { return present; }
};

// Calls `action` with a reference to every id among the fields of an object or a struct.
template <class Fields, class Action>
void ForEachId(Fields& fields, Action action) {
  class Visitor final : public DvDbFieldVisitor {
   public:
    explicit Visitor(Action& action) : action_(action) {}

   private:
    void visitId(std::wstring_view, DvDbObjectId& id, const DvRxClass*) override { action_(id); }

    Action& action_;
  } visitor(action);
  fields.visitFields(visitor);
}

// Whether a file could keep every value among the fields of an object or a struct.
template <class Fields>
bool HasWritableValues(Fields& fields) {
  class Visitor final : public DvDbFieldVisitor {
   public:
    bool writable = true;

   private:
    void visitId(std::wstring_view, DvDbObjectId&, const DvRxClass*) override {}
    void visitValue(std::wstring_view, const DvDbValueField& field) override {
      writable = writable && field.readsBack();
    }
  } visitor;
  fields.visitFields(visitor);
  return visitor.writable;
}

// The fields without their ids, so that they can be kept, or stored in another drawing.
template <class Fields>
Fields WithoutIds(Fields fields) {
  ForEachId(fields, [](DvDbObjectId& id) { id = {}; });
  return fields;
}
