// The message a window gives when a file operation failed.
#pragma once

#include <string>

#include "toolkit/desktop.h"

namespace qvn::app {

// An OK box with the exclamation icon.
inline void tell(toolkit::Desktop& desktop, const std::string& text, const std::string& title) {
    desktop.message_box(text, title, toolkit::kStyleOkExclamation);
}

}  // namespace qvn::app
