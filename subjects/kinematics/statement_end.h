#pragma once

#include "toolkit/answers.h"
#include "toolkit/state.h"
#include "toolkit/writers.h"

namespace kinematics {

/// Ends a row's statement: the book reference with its paragraph end. An examination ticket
/// prints no reference but still ends the paragraph there, so that the variant's figure starts
/// below the statement instead of beside its last words.
inline void EndStatement(toolkit::Run& r, int page) {
  if (r.TicketMode) {
    toolkit::WriteLine(r, "\\par");
  } else {
    toolkit::WriteBookReference(r, page);
  }
}

}  // namespace kinematics
