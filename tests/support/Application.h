#pragma once
// The one application object of a test process: the runtime's own (the same
// input filter and set-up as the programs), created at the first call and
// never destroyed (Qt's globals may be gone before static objects are).

class QApplication;

namespace testutil {

QApplication& application();

} // namespace testutil
