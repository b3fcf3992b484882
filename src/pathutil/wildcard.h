// The wildcard language of the path library.
//
//   *  any run of characters      ?  any character      `x  x itself
//   #  a digit                    @  a letter           .   neither of the two
//   [a-z_]  one of a class        [~a-z_]  none of it   ~   at the very start: does not match
//   a run of spaces stands for at least as many
#pragma once

#include <string_view>

// Takes polynomial time whatever the pattern is.
bool MatchesWildcard(std::wstring_view text, std::wstring_view pattern, bool ignoreCase);

// The same for a list of patterns between commas, of which one must match.
bool MatchesAnyWildcard(std::wstring_view text, std::wstring_view patterns, bool ignoreCase);
