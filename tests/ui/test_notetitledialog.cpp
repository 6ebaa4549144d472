// The calculation note's title page as the calculator's user fills it: the dialog the
// gear menu opens, its fields kept in the user's settings from one opening (and one
// start) to the next, and both note commands writing with what is kept.
#include "common/form1testcase.h"
#include "common/opendiagram.h"
#include "common/tervoxtestmain.h"
#include "note/titlepage.h"
#include "platform/usersettings.h"
#include "ui/indicatordiagramwindow.h"
#include "ui/notetitledialog.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;
using tervox::note::TitleField;
using tervox::note::TitlePage;
using tervox::ui::NoteTitleDialog;

namespace {

// A course project's title page as a student at a Russian university fills it; every
// field differs, so a value that lands in the wrong field shows.
TitlePage SamplePage() {
    TitlePage page;
    page[TitleField::Institution] = "Московский политехнический университет";
    page[TitleField::Discipline] = "Автомобильные двигатели";
    page[TitleField::Student] = "Иванов И.И.";
    page[TitleField::Group] = "191-721";
    page[TitleField::Supervisor] = "Петров П.П.";
    page[TitleField::Variant] = "17";
    page[TitleField::Prototype] = "ЯМЗ-236";
    return page;
}

QString Key(TitleField field) {
    return QString::fromUtf8(tervox::note::KeyOfTitleField(field).data());
}

// Types the text into the widget a character at a time, as a keyboard does; QTest's
// own keyClicks sends Latin-1 only.
void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class TestNoteTitleDialog : public tervox::ui::testing::Form1TestCase {
    Q_OBJECT
private slots:
    // Nothing kept is left behind for a later run of the tests.
    void cleanupTestCase() { QVERIFY(tervox::ui::StoreNoteTitle({})); }

    void fieldsTypedAreKeptAndShownWhenReopened();
    void cancelLeavesWhatWasKept();
    void eachFieldIsKeptAsOneLineAndABlankOneAsNone();
    void bothNoteCommandsWriteWithTheKeptTitlePage();

private:
    // Opens the dialog through the gear menu's entry, as a user does, once the one
    // opened before is gone; nullptr when it does not open.
    NoteTitleDialog* openDialog();
    // Whether no dialog is left: each one is deleted once closed, and the next opening
    // builds its own from what is kept.
    bool closed() {
        return QTest::qWaitFor([&] { return !h->form->findChild<NoteTitleDialog*>(); });
    }
    QLineEdit* field(NoteTitleDialog* dialog, TitleField f) {
        return dialog->findChild<QLineEdit*>(Key(f));
    }
};

NoteTitleDialog* TestNoteTitleDialog::openDialog() {
    if (!closed())
        return nullptr;
    QAction* entry = h->form->popupMenu()->findChild<QAction*>(u"NoteTitle1"_s);
    if (!entry || !entry->isEnabled())
        return nullptr;
    entry->trigger();
    auto* dialog = h->form->findChild<NoteTitleDialog*>();
    if (!dialog)
        return nullptr;
    m_guard.allow(dialog);
    if (!QTest::qWaitForWindowActive(dialog))
        return nullptr;
    return dialog;
}

void TestNoteTitleDialog::fieldsTypedAreKeptAndShownWhenReopened() {
    QVERIFY(tervox::ui::StoreNoteTitle({}));
    // Open before any run: the fields belong to the student, not to a run.
    NoteTitleDialog* dialog = openDialog();
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), u"Title page of the note"_s);
    // It holds the calculator until it is closed.
    QCOMPARE(dialog->windowModality(), Qt::WindowModal);

    // From the first field to the last with the keyboard alone, each with the label
    // that names it, then Enter.
    const TitlePage page = SamplePage();
    QTRY_COMPARE(QApplication::focusWidget(), field(dialog, TitleField::Institution));
    const QString labels[] = {u"&Institution:"_s,     u"&Discipline:"_s, u"&Student:"_s,
                              u"&Group:"_s,           u"S&upervisor:"_s, u"&Variant:"_s,
                              u"&Prototype engine:"_s};
    for (const auto& [f, key] : tervox::note::kTitleFieldKeys) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QCOMPARE(focus, field(dialog, f));
        QVERIFY(field(dialog, f)->text().isEmpty());
        bool labelled = false;
        for (QLabel* label : dialog->findChildren<QLabel*>())
            labelled = labelled || (label->buddy() == focus &&
                                    label->text() == labels[static_cast<std::size_t>(f)]);
        QVERIFY2(labelled, key.data());
        TypeText(focus, QString::fromStdString(page[f]));
        if (f != TitleField::Prototype)
            QTest::keyClick(focus, Qt::Key_Tab);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(closed());
    QVERIFY(h->messages.errors().isEmpty());

    // Kept under NoteTitle/<key>, as typed.
    QCOMPARE(tervox::ui::StoredNoteTitle().values, page.values);
    QCOMPARE(tervox::platform::UserSettings().value(u"NoteTitle/student"_s).toString(),
             u"Иванов И.И."_s);

    // Opened again, a new dialog shows what was kept.
    dialog = openDialog();
    QVERIFY(dialog);
    for (const auto& [f, key] : tervox::note::kTitleFieldKeys)
        QCOMPARE(field(dialog, f)->text(), QString::fromStdString(page[f]));
    dialog->reject();
    QVERIFY(closed());
}

void TestNoteTitleDialog::cancelLeavesWhatWasKept() {
    QVERIFY(tervox::ui::StoreNoteTitle(SamplePage()));
    NoteTitleDialog* dialog = openDialog();
    QVERIFY(dialog);
    QLineEdit* student = field(dialog, TitleField::Student);
    student->clear();
    TypeText(student, u"Сидоров С.С."_s);
    QLineEdit* variant = field(dialog, TitleField::Variant);
    variant->clear();
    QTest::keyClick(student, Qt::Key_Escape);
    QVERIFY(closed());
    QCOMPARE(tervox::ui::StoredNoteTitle().values, SamplePage().values);
}

void TestNoteTitleDialog::eachFieldIsKeptAsOneLineAndABlankOneAsNone() {
    QVERIFY(tervox::ui::StoreNoteTitle(SamplePage()));
    NoteTitleDialog* dialog = openDialog();
    QVERIFY(dialog);
    // Pasted text may bring line breaks and tabs; a title-page field is one line.
    field(dialog, TitleField::Institution)
        ->setText(u"  МГТУ\nим. Н.Э. Баумана\t"_s); // the blanks at the ends go
    field(dialog, TitleField::Group)->setText(u"   "_s);
    field(dialog, TitleField::Variant)->clear();
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(closed());

    TitlePage expected = SamplePage();
    expected[TitleField::Institution] = "МГТУ им. Н.Э. Баумана";
    expected[TitleField::Group] = "";
    expected[TitleField::Variant] = "";
    QCOMPARE(tervox::ui::StoredNoteTitle().values, expected.values);
    // An empty field leaves no entry behind.
    const QSettings settings = tervox::platform::UserSettings();
    QVERIFY(!settings.contains(u"NoteTitle/group"_s));
    QVERIFY(!settings.contains(u"NoteTitle/variant"_s));
    QVERIFY(settings.contains(u"NoteTitle/student"_s));
}

void TestNoteTitleDialog::bothNoteCommandsWriteWithTheKeptTitlePage() {
    QVERIFY(tervox::ui::StoreNoteTitle({}));
    QTemporaryDir dir;
    const QString path = dir.filePath(u"note.html"_s);
    h->form->setNotePathAsker([&](QWidget*) { return path; });
    std::optional<TitlePage> written;
    QStringList paths;
    h->form->setNoteWriter([&](const tervox::calc::CompletedRun&, tervox::text::Language,
                               const tervox::text::RegionalSettings&, const QString& to,
                               const TitlePage& titlePage) {
        written = titlePage;
        paths << to;
        return QString();
    });
    h->form->Button1Click();
    QAction* noteEntry = h->form->popupMenu()->findChild<QAction*>(u"CalculationNote1"_s);
    QVERIFY(noteEntry);

    // Nothing kept: an empty page, the note's plain title block.
    noteEntry->trigger();
    QVERIFY(written);
    QVERIFY(written->empty());

    // The fields kept through the dialog go to the next note of either command.
    NoteTitleDialog* dialog = openDialog();
    QVERIFY(dialog);
    const TitlePage page = SamplePage();
    for (const auto& [f, key] : tervox::note::kTitleFieldKeys)
        field(dialog, f)->setText(QString::fromStdString(page[f]));
    dialog->accept();
    QVERIFY(closed());

    written.reset();
    noteEntry->trigger();
    QVERIFY(written);
    QCOMPARE(written->values, page.values);

    written.reset();
    tervox::ui::IndicatorDiagramWindow* window =
        tervox::ui::testing::OpenIndicatorDiagram(*h->form);
    QVERIFY(window);
    window->findChild<QPushButton*>(u"SaveNote"_s)->click();
    QVERIFY(written);
    QCOMPARE(written->values, page.values);
    QCOMPARE(paths, (QStringList{path, path, path}));
    QVERIFY(h->messages.errors().isEmpty());
}

TERVOX_TEST_MAIN(TestNoteTitleDialog)
#include "test_notetitledialog.moc"
