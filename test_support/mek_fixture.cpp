// Mech files for a test, through the mech-file maker.
#include "test_support/mek_fixture.h"

#include "tools/mkmek/mkmek.h"

namespace qvn::test_support {

::testing::AssertionResult write_meks(std::string_view description, const std::string& folder,
                                      Existing existing) {
    // The description is parsed in full before the first write, so a mistake in it ends the call
    // with the folder untouched.
    const mkmek::ParseResult made = mkmek::parse_description(description);
    if (!made.ok()) return ::testing::AssertionFailure() << made.error;
    std::string error;
    // The two enums are separate types, so the choice is translated here.
    const auto mode = existing == Existing::Keep ? mkmek::Existing::Keep : mkmek::Existing::Replace;
    if (!mkmek::write_files(made.files, folder, mode, error)) {
        return ::testing::AssertionFailure() << error;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace qvn::test_support
