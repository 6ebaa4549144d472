#pragma once

#include "common/form1harness.h"
#include "common/modalboxguard.h"

#include <QObject>

#include <memory>

namespace tervox::ui::testing {

// The start and the end every test of a window over the calculator shares: the
// calculator shown afresh with no message, and after the test no modal box opened
// behind the test's back. A test class derives from it and writes only its tests.
class Form1TestCase : public QObject {
    Q_OBJECT
protected:
    std::unique_ptr<Form1Harness> h;
    ModalBoxGuard m_guard;

private slots:
    void init();
    void cleanup();
};

} // namespace tervox::ui::testing
