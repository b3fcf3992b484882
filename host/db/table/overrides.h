// The base of a table's formats: plain structs in which a mask tells the fields that were set from
// those that are inherited. A format lists its fields once, with their bits and their names:
//
//   static void forEachField(auto action) { action(kScale, L"scale", &Format::scale); ... }
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/db/field_visitor.h"

template <class Format>
struct DvOverrides {
  uint32_t mask = 0;

  template <class Value>
  bool has(Value Format::*member) const {
    return mask & bitOf(member);
  }

  template <class Value>
  void set(Value Format::*member, std::type_identity_t<Value> value) {
    self().*member = std::move(value);
    mask |= bitOf(member);
  }

  // Takes every field that is set in `other`.
  void overlay(const Format& other) {
    if (other.mask == 0) return;
    Format::forEachField([&](uint32_t bit, std::wstring_view, auto member, auto...) {
      if (other.mask & bit) self().*member = other.*member;
    });
    mask |= other.mask;
  }

  // A file names only the fields that are set.
  void visitFields(DvDbFieldVisitor& visit) {
    Format::forEachField([&](uint32_t bit, std::wstring_view name, auto member, auto... target) {
      if (!visit.isPresent(name, mask & bit)) return;
      visit(name, self().*member, target...);
      mask |= bit;
    });
  }

  bool operator==(const DvOverrides&) const = default;

 private:
  Format& self() { return static_cast<Format&>(*this); }

  template <class Member>
  static uint32_t bitOf(Member wanted) {
    uint32_t found = 0;
    Format::forEachField([&](uint32_t bit, std::wstring_view, auto member, auto...) {
      if constexpr (std::is_same_v<decltype(member), Member>) {
        if (member == wanted) found = bit;
      }
    });
    return found;
  }
};

// A format that takes no room until it is edited, as most cells have none of their own.
template <class Format>
class DvSparseFormat {
 public:
  const Format& get() const {
    static const Format none;
    return held_.empty() ? none : held_.front();
  }

  Format& edit() { return held_.empty() ? held_.emplace_back() : held_.front(); }

  void visitAs(std::wstring_view name, DvDbFieldVisitor& visit) {
    if (visit.isPresent(name, !held_.empty())) visit(name, edit());
  }

 private:
  std::vector<Format> held_;  // one at most
};
