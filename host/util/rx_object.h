// The host's run-time classes: they give an object's class a name under which it can be written
// to a file, looked up and created again.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

class DvRxObject;

class DvRxClass {
 public:
  using Create = std::unique_ptr<DvRxObject> (*)();
  using Copy = std::unique_ptr<DvRxObject> (*)(const DvRxObject&);

  // Enters the class in the class dictionary for as long as it lives.
  DvRxClass(std::wstring_view name, const DvRxClass* parent, Create create, Copy copy);
  DvRxClass(const DvRxClass&) = delete;
  DvRxClass& operator=(const DvRxClass&) = delete;
  ~DvRxClass();

  // The class dictionary; null for an unknown name.
  static const DvRxClass* find(std::wstring_view name);

  std::wstring_view name() const { return name_; }
  bool isDerivedFrom(const DvRxClass* base) const;
  // Null for an abstract class.
  std::unique_ptr<DvRxObject> create() const;

  template <class Class>
  static std::unique_ptr<DvRxObject> createAs() {
    if constexpr (std::is_default_constructible_v<Class>) return std::make_unique<Class>();
    return nullptr;
  }

  template <class Class>
  static std::unique_ptr<DvRxObject> copyAs(const DvRxObject& original) {
    if constexpr (std::is_copy_constructible_v<Class>) {
      return std::make_unique<Class>(static_cast<const Class&>(original));
    }
    return nullptr;
  }

 private:
  friend class DvRxObject;

  std::wstring_view name_;
  const DvRxClass* parent_;
  Create create_;
  Copy copy_;
};

class DvRxObject {
 public:
  virtual ~DvRxObject() = default;

  static const DvRxClass* desc() { return &kClass; }
  virtual const DvRxClass* isA() const { return desc(); }
  bool isKindOf(const DvRxClass* base) const { return isA()->isDerivedFrom(base); }

  std::unique_ptr<DvRxObject> clone() const { return isA()->copy_(*this); }

 private:
  static const DvRxClass kClass;
};

// Stands first in the body of a class, and leaves the members that follow it public.
#define DV_DECLARE_CLASS()                                 \
  static const DvRxClass kClass;                           \
                                                           \
 public:                                                   \
  const DvRxClass* isA() const override { return desc(); } \
  static const DvRxClass* desc() { return &kClass; }       \
  static_assert(true)

#define DV_DEFINE_CLASS(Class, Parent)                                                  \
  const DvRxClass Class::kClass(L## #Class, Parent::desc(), DvRxClass::createAs<Class>, \
                                DvRxClass::copyAs<Class>)

// Whether the class has a record of its own, rather than only that of a class it derives from.
template <class Class>
concept DvRxHasOwnClass =
    std::is_same_v<decltype(&Class::isA), const DvRxClass* (Class::*)() const>;

// The object as that class; null when it is of another kind. A class with a record of its own is
// told by its record, which costs a few comparisons where the language's cast compares the names
// of classes that several libraries share.
template <class Class, class Object>
Class* DvRxCast(Object* object) {
  using Target = std::remove_const_t<Class>;
  using Source = std::remove_const_t<Object>;
  if constexpr (std::is_base_of_v<DvRxObject, Source> && std::is_base_of_v<Source, Target> &&
                DvRxHasOwnClass<Target>) {
    return object && object->isKindOf(Target::desc()) ? static_cast<Class*>(object) : nullptr;
  } else {
    return dynamic_cast<Class*>(object);
  }
}

// The object as that class; null, and the object gone, when it is of another kind.
template <class Class>
std::unique_ptr<Class> DowncastOwned(std::unique_ptr<DvRxObject> object) {
  if (!DvRxCast<Class>(object.get())) return nullptr;
  return std::unique_ptr<Class>(static_cast<Class*>(object.release()));
}

// A copy of the whole object, whatever class it really has. It belongs to no drawing.
template <class Class>
std::unique_ptr<Class> Clone(const Class& original) {
  return DowncastOwned<Class>(original.clone());
}
