// Remembers the answers to a slow question for a while. Any thread may ask; a question is put only
// once, because callers wait for one another.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string_view>

#include "platform/clock.h"
#include "platform/text/cstring.h"

template <class Value>
class ExpiringCache {
 public:
  // Beyond this many entries the stale ones go. Fresh ones stay, however many they are.
  static constexpr size_t kLimit = 50;

  explicit ExpiringCache(std::chrono::milliseconds expiry) : expiry_(expiry.count()) {}

  // The fresh answer for the key, else what `ask()` gives now. `ask` must not use this cache.
  template <class Question>
  Value Get(const CString& key, Question ask) {
    const std::scoped_lock guard(lock_);
    const uint64_t now = GetTickCount();
    const auto known = entries_.find(key);
    if (known != entries_.end() && IsFresh(known->second, now)) return known->second.value;
    const Value value = ask();
    entries_.insert_or_assign(key, Entry{now, value});
    if (entries_.size() > kLimit) Prune();
    return value;
  }

 private:
  struct Entry {
    uint64_t stored;
    Value value;
  };

  // In 64 bits, so that whatever was stored before the tick count wrapped is very old.
  bool IsFresh(const Entry& entry, uint64_t now) const { return now - entry.stored <= expiry_; }

  void Prune() {
    const uint64_t now = GetTickCount();
    std::erase_if(entries_, [&](const auto& entry) { return !IsFresh(entry.second, now); });
  }

  const uint64_t expiry_;
  std::mutex lock_;
  std::map<CString, Entry> entries_;
};
