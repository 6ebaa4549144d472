/*
 * Gives each test a freshly shown calculator with no errors and fails the test if any modal box
 * appeared.
 */
#include "common/form1testcase.h"

#include <QTest>

namespace tervox::ui::testing {

void Form1TestCase::init() {
    h = std::make_unique<Form1Harness>();
    QVERIFY(h->createShown());
    QVERIFY(h->messages.errors().isEmpty());
    m_guard.start();
}

void Form1TestCase::cleanup() {
    m_guard.stop();
    h.reset();
    // The failure message joins each closed box's title and text with bars.
    QVERIFY2(!m_guard.sawModal(), qPrintable(m_guard.seen().join(QStringLiteral(" | "))));
}

} // namespace tervox::ui::testing
