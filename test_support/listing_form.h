// The main window's three hidden listings on a form of their own, over the fault double of
// the real file services: the world the tests of the file procedures run in.
#pragma once

#include "files/file_list.h"
#include "files/listings.h"
#include "files/posix_file_system.h"
#include "test_support/faulty_file_system.h"
#include "toolkit/form.h"
#include "toolkit/test_desktop.h"

namespace qvn::test_support {

struct ListingForm {
    toolkit::TestDesktop td;
    toolkit::Form form{td.desktop, "formmain"};
    files::PosixFileSystem real;
    FaultyFileSystem fs{real};
    files::Listings l{form.add<files::FileList>(nullptr, "filemy", fs),
                      form.add<files::FileList>(nullptr, "fileenemy", fs),
                      form.add<files::FileList>(nullptr, "File1", fs)};
};

}  // namespace qvn::test_support
