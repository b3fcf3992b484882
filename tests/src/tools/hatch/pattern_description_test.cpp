/*
 * Looks up hatch pattern descriptions in small files written to a scratch folder, covering both
 * the parsing of a header and the reuse of what was last read.
 */
#include "src/tools/hatch/pattern_description.h"

#include <gmock/gmock.h>

#include "tests/support/printers.h"
#include "tests/support/scratch_folder.h"

namespace {

TEST(PatternDescription, IsWhatFollowsTheFirstCommaOfTheLastHeader) {
  const ScratchFolder folder;
  const CString file = folder.Write(
      L"a.pat", " * WAVE ,   one, two, caf\\U+00E9  \r\n0,0,0,0,1\n*RING,old\n*RING,new\n*BARE\n");
  EXPECT_EQ(GetPatternDescription(L"wave", file), L"   one, two, caf\u00E9");
  EXPECT_EQ(GetPatternDescription(L"RING", file), L"new");
  EXPECT_EQ(GetPatternDescription(L"BARE", file), L"");
  EXPECT_EQ(GetPatternDescription(L"0", file), L"");
}

TEST(PatternDescription, RemembersTheLastFileThatCouldBeRead) {
  const ScratchFolder folder;
  const CString file = folder.Write(L"b.pat", "*RING,first");
  EXPECT_EQ(GetPatternDescription(L"RING", file), L"first");
  folder.Write(L"b.pat", "*RING,second");
  // The failed read of missing.pat does not displace the remembered file, so the next call still
  // gives "first". Only the path in another letter case makes it read the new text.
  EXPECT_EQ(GetPatternDescription(L"RING", folder.Path(L"missing.pat")), L"");
  EXPECT_EQ(GetPatternDescription(L"RING", file), L"first");
  EXPECT_EQ(GetPatternDescription(L"RING", folder.Path(L"B.PAT")), L"second");
}

}  // namespace
