// CComObject turns a class that implements some interfaces into a COM object: it adds the
// reference count, the object's identity and aggregation.
//
//   class CCounter : public CComObjectRoot, public ICounter {
//    protected:
//     void* FindInterface(const IID& iid) { return FindAmong<ICounter>(this, iid); }
//   };
//   CComPtr<CCounter> counter = CComObject<CCounter>::Create();
#pragma once

#include "platform/com/unknown.h"

// How many COM objects exist in the process. One that is left at exit has leaked.
int LiveComObjectCount();

class CComObjectRoot {
 public:
  CComObjectRoot(const CComObjectRoot&) = delete;
  CComObjectRoot& operator=(const CComObjectRoot&) = delete;

  // The object's identity: the outer object's when it is aggregated.
  IUnknown* GetControllingUnknown() const { return controllingUnknown_; }

 protected:
  CComObjectRoot();
  ~CComObjectRoot();

  // Runs once the object is whole and has its identity. A class hides it with its own.
  void FinalConstruct() {}

  IUnknown* controllingUnknown_ = nullptr;
};

// An interface map: `object` as the first of the interfaces that has the id.
template <class... Interfaces, class Object>
void* FindAmong(Object* object, const IID& iid) {
  void* found = nullptr;
  static_cast<void>(
      ((iid == Interfaces::kIid && (found = static_cast<Interfaces*>(object))) || ...));
  return found;
}

template <class Class>
class CComObject final : public Class {
 public:
  template <class... Arguments>
  static CComPtr<CComObject> Create(Arguments&&... arguments) {
    return new CComObject(nullptr, std::forward<Arguments>(arguments)...);
  }

  // What a class factory does. An outer object must ask for IUnknown, and gets the inner one.
  static HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    if (outer && iid != IUnknown::kIid) return CLASS_E_NOAGGREGATION;
    const CComPtr<IUnknown> inner = &(new CComObject(outer))->inner_;
    return inner->QueryInterface(iid, object);
  }

  HRESULT QueryInterface(const IID& iid, void** object) override {
    return this->controllingUnknown_->QueryInterface(iid, object);
  }
  ULONG AddRef() override { return this->controllingUnknown_->AddRef(); }
  ULONG Release() override { return this->controllingUnknown_->Release(); }

 private:
  // The IUnknown that owns the object. A plain object is its own outer object.
  class InnerUnknown final : public IUnknown {
   public:
    explicit InnerUnknown(CComObject* owner) : owner_(owner) {}

    HRESULT QueryInterface(const IID& iid, void** object) override {
      if (!object) return E_POINTER;
      const bool identity = iid == IUnknown::kIid;
      *object = identity ? static_cast<IUnknown*>(this) : owner_->FindInterface(iid);
      if (!*object) return E_NOINTERFACE;
      (identity ? this : owner_->controllingUnknown_)->AddRef();
      return S_OK;
    }
    ULONG AddRef() override { return ++references_; }
    ULONG Release() override;

    // Keeps references that come and go during construction or destruction from ending the object.
    static constexpr ULONG kPinned = 1U << 30;
    ULONG references_ = kPinned;

   private:
    CComObject* owner_;
  };

  template <class... Arguments>
  explicit CComObject(IUnknown* outer, Arguments&&... arguments)
      : Class(std::forward<Arguments>(arguments)...) {
    this->controllingUnknown_ = outer ? outer : &inner_;
    this->FinalConstruct();
    inner_.references_ -= InnerUnknown::kPinned;
  }

  InnerUnknown inner_{this};
};

// Out of line, so that the compiler does not mistake a counted release for a use after free.
template <class Class>
[[gnu::noinline]] ULONG CComObject<Class>::InnerUnknown::Release() {
  if (--references_ > 0) return references_;
  references_ = kPinned;
  delete owner_;
  return 0;
}
