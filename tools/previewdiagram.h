#pragma once

#include "common/form1harness.h"
#include "common/opendiagram.h"
#include "ui/indicatordiagramwindow.h"

#include <QCoreApplication>
#include <QRadioButton>
#include <QString>
#include <QStringList>

#include <exception>

namespace tervox::tools {

// "--name VALUE" of a preview's command line: the value, taken out of args; empty
// when absent.
inline QString TakeOption(QStringList& args, const QString& name) {
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args.at(at + 1);
    args.remove(at, 2);
    return value;
}

// The command line after the program's name.
inline QStringList PreviewArguments() {
    QStringList args = QCoreApplication::arguments();
    args.removeFirst();
    return args;
}

// Shows the calculator as the window tests set it up, a gasoline engine where args
// ask for one with --gasoline (taken out of them).
inline void ShowCalculator(ui::testing::Form1Harness& harness, QStringList& args) {
    harness.createShown();
    if (args.removeAll(QStringLiteral("--gasoline")))
        harness.child<QRadioButton>(QStringLiteral("RadioButton1"))->setChecked(true);
}

// Presses the calculate button with the fields as they are (a run that stops leaves
// the window saying that none completed) and opens the indicator diagram at the top
// left of the screen; nullptr when it does not open.
inline ui::IndicatorDiagramWindow* RunAndOpenDiagram(ui::testing::Form1Harness& harness) {
    try {
        harness.form->Button1Click();
    } catch (const std::exception&) {
        // No completed run: the window says so.
    }
    auto* window = ui::testing::OpenIndicatorDiagram(*harness.form);
    if (window)
        window->move(10, 10);
    return window;
}

} // namespace tervox::tools
