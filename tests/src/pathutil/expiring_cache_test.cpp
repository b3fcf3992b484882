#include "src/pathutil/expiring_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/text/format.h"

namespace {

using namespace std::chrono_literals;

TEST(ExpiringCache, PruningDropsStaleEntriesAndNeverFreshOnes) {
  using Cache = ExpiringCache<std::shared_ptr<int>>;
  Cache cache(60s);
  const auto held = std::make_shared<int>();
  const auto entries = [&] { return static_cast<size_t>(held.use_count() - 1); };
  for (size_t i = 0; i <= Cache::kLimit; ++i) cache.Get(Format(L"%d", i), [&] { return held; });
  EXPECT_EQ(entries(), Cache::kLimit + 1);

  AdvanceTickCount(61s);
  cache.Get(L"new", [&] { return held; });
  EXPECT_EQ(entries(), 1U);
}

TEST(ExpiringCache, EntryFromBeforeTheClockWrappedIsStale) {
  ExpiringCache<int> cache(60s);
  AdvanceTickCount(std::chrono::milliseconds(UINT32_MAX - GetTickCount()) - 10s);
  cache.Get(L"key", [] { return 1; });
  AdvanceTickCount(20s);
  EXPECT_EQ(cache.Get(L"key", [] { return 2; }), 2);
}

}  // namespace
