// Mech files for a test, made from an mkmek description: the one set-up of every test that
// needs a mek folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace qvn::test_support {

enum class Existing { Keep, Replace };

// Writes the files of description into folder, made when missing. A file already there is
// kept (and reported) or replaced. The failure names the description's mistake or the file
// that could not be written: ASSERT_TRUE(write_meks(...)).
::testing::AssertionResult write_meks(std::string_view description, const std::string& folder,
                                      Existing existing = Existing::Keep);

}  // namespace qvn::test_support
