// Undoes something when the scope ends, however it ends.
#pragma once

#include <utility>

template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : action_(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { action_(); }

 private:
  Action action_;
};

// Gives a variable a value for the length of a scope.
template <class Value>
class [[nodiscard]] ScopedValue {
 public:
  template <class Other>
  ScopedValue(Value& variable, Other&& value)
      : variable_(variable), previous_(std::exchange(variable, std::forward<Other>(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { variable_ = std::move(previous_); }

 private:
  Value& variable_;
  Value previous_;
};
